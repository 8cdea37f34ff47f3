/*
 * Stores identifiers in elements 1 to fNumID of a vector whose element 0 is only padding.
 * Additions make room through growTo before they write, and removals by value close the gaps in
 * place through compact. Capacity is tracked apart from the count and is not given back when
 * identifiers are removed.
 */
#include "foundation/id_list.h"

#include "platform/yield.h"

#include <algorithm>
#include <limits>
#include <utility>

void IDList::growTo(std::int32_t newCount)
{
    if (newCount <= fNumAllocated)
        return;
    // Doubling the needed count keeps reallocations rare: adding one at a time to a new list gives
    // capacities 2, 6, 14. The product is formed in 64 bits so it cannot overflow before the cap
    // applies.
    fNumAllocated = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t(newCount) * 2, std::numeric_limits<std::int32_t>::max()));
    fIDArray.resize(static_cast<std::size_t>(fNumAllocated) + 1);
}

template <typename Keep>
void IDList::compact(Keep keep)
{
    // write never passes read, so no identifier is overwritten before it has been looked at.
    std::int32_t write = 0;
    for (std::int32_t read = 1; read <= fNumID; ++read) {
        const std::int32_t value = fIDArray[read];
        if (keep(value))
            fIDArray[++write] = value;
        platform::yield();
    }
    fNumID = write;
}

bool IDList::IDInList(std::int32_t id) const
{
    for (std::int32_t i = 1; i <= fNumID; ++i) {
        platform::yield();
        if (fIDArray[i] == id)
            return true;
    }
    return false;
}

void IDList::AddID(std::int32_t id, bool allowDuplicates)
{
    if (!allowDuplicates && IDInList(id))
        return;
    growTo(fNumID + 1);
    fIDArray[++fNumID] = id;
}

void IDList::AddIDAt(std::int32_t id, std::int32_t pos)
{
    // Clamped against the old count: in a list of 3, position 9 becomes 4, a plain append.
    pos = std::clamp(pos, 1, fNumID + 1);
    growTo(fNumID + 1);
    ++fNumID;
    // Shifts from the end downwards; going upwards would copy one value over all the rest.
    for (std::int32_t k = fNumID; k > pos; --k) {
        fIDArray[k] = fIDArray[k - 1];
        platform::yield();
    }
    fIDArray[pos] = id;
}

void IDList::DeleteDoubleID(std::int32_t id)
{
    if (!IDInList(id))
        return;
    compact([id](std::int32_t value) { return value != id; });
}

void IDList::DeleteID(std::int32_t id)
{
    if (!IDInList(id))
        return;
    // Shared with the lambda by reference, so only the first match is dropped: removing 4 from 4,
    // 7, 4 leaves 7, 4.
    bool found = false;
    compact([id, &found](std::int32_t value) {
        if (value != id || found)
            return true;
        found = true;
        return false;
    });
}

void IDList::DoDeleteIDs(const IDList &other)
{
    // A list told to delete its own identifiers walks a copy of them.
    const std::vector<std::int32_t> ids(other.fIDArray.begin(),
                                        other.fIDArray.begin() + (other.fNumID > 0 ? other.fNumID + 1 : 0));
    // Starts at 1 because the copy includes the padding element.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        DeleteID(ids[i]);
        platform::yield();
    }
}

bool IDList::EachIDDo(std::int32_t &cursor, std::int32_t &id) const
{
    if (fNumID <= 0 || cursor < 1 || cursor > fNumID)
        return false;
    id = fIDArray[cursor];
    // Leaves the cursor on the next identifier, so the caller passes it back unchanged until the
    // result is false.
    ++cursor;
    return true;
}

std::int32_t IDList::CountIDs() const
{
    return fNumID;
}

std::int32_t IDList::GetIDAt(std::int32_t i) const
{
    return i >= 1 && i <= fNumID ? fIDArray[i] : 0;
}

void IDList::SwitchIDs(std::int32_t i, std::int32_t j)
{
    if (i >= 1 && i <= fNumID && j >= 1 && j <= fNumID)
        std::swap(fIDArray[i], fIDArray[j]);
}

void IDList::CopyList(const IDList *other)
{
    if (!other)
        return;
    // Read before growing: the other list may be this one.
    const std::int32_t added = other->fNumID;
    if (added <= 0)
        return;
    const std::int32_t oldCount = fNumID;
    growTo(oldCount + added);
    for (std::int32_t i = 1; i <= added; ++i) {
        // Both sides are indexed afresh because growing may have moved the storage. Appending 1, 2
        // to itself gives 1, 2, 1, 2.
        fIDArray[oldCount + i] = other->fIDArray[i];
        platform::yield();
    }
    fNumID = oldCount + added;
}

void IDList::PutIDAt(std::int32_t i, std::int32_t id)
{
    if (i >= 1 && i <= fNumID)
        fIDArray[i] = id;
}
