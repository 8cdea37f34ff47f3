/*
 * Keeps an ordered list of strings in slots 1 to fCount of a larger vector, with slot 0 left empty
 * so that positions can be used as indexes directly. Additions first make sure of the capacity,
 * then shift or fill slots, while removals close the gap and keep the capacity. Positions outside
 * the list are ignored or clamped, depending on the method. Long loops yield as they go.
 */
#include "foundation/str_list.h"

#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

bool isLeader(const QString &s)
{
    return s == u"*" || s == u"@";
}

bool sameText(const QString &a, const QString &b, bool exact)
{
    return exact ? a == b : platform::equalsIgnoringCase(a, b);
}

} // namespace

// A count of 5 that does not fit gives capacity 10, so repeated additions seldom move the storage.
// The doubling is done in 64 bits and capped at the 32-bit limit.
void StrList::growTo(std::int32_t newCount)
{
    if (newCount <= fNumAllocated)
        return;
    const std::int64_t doubled = std::int64_t(newCount) * 2;
    resizeStorage(static_cast<std::int32_t>(
        std::min<std::int64_t>(doubled, std::numeric_limits<std::int32_t>::max())));
}

void StrList::resizeStorage(std::int32_t numAllocated)
{
    fNumAllocated = numAllocated;
    // One element more than the capacity, because slot 0 is unused.
    fStrArray.resize(static_cast<std::size_t>(numAllocated) + 1);
}

// Slot i collects the smallest item of the rest, so it is final after each inner pass. Items that
// compare equal can still change their relative order: ignoring case, "B", "b", "a" becomes "a",
// "b", "B", because "B" is exchanged with "a".
void StrList::AlphabetizeStr(bool exact)
{
    const std::int32_t n = fCount;
    for (std::int32_t i = 1; i <= n; ++i) {
        for (std::int32_t j = i + 1; j <= n; ++j) {
            QString &a = fStrArray[i];
            QString &b = fStrArray[j];
            const int order = exact ? platform::compareExact(b, a) : platform::compareIgnoringCase(b, a);
            if (order < 0)
                std::swap(a, b);
            platform::yield();
        }
        platform::yield();
    }
}

QString StrList::GetStr(std::int32_t i) const
{
    return i >= 1 && i <= fCount ? fStrArray[i] : QString();
}

void StrList::PutStr(std::int32_t i, const QString &s)
{
    if (i >= 1 && i <= fCount)
        fStrArray[i] = s;
}

void StrList::AddStr(const QString &s)
{
    growTo(fCount + 1);
    ++fCount;
    fStrArray[fCount] = s;
}

void StrList::AddStrAt(const QString &s, std::int32_t pos)
{
    pos = std::clamp(pos, 1, fCount + 1);
    growTo(fCount + 1);
    ++fCount;
    // Shifts from the end down, so no item is overwritten before it has moved.
    for (std::int32_t k = fCount; k > pos; --k) {
        fStrArray[k] = std::move(fStrArray[k - 1]);
        platform::yield();
    }
    fStrArray[pos] = s;
}

// `to` is the item's final position: moving 1 to 3 in a, b, c, d gives b, c, a, d. The items
// between shift one slot towards the gap.
void StrList::MoveStr(std::int32_t from, std::int32_t to)
{
    if (from < 1 || from > fCount || to < 1 || to > fCount || from == to)
        return;
    QString moving = std::move(fStrArray[from]);
    if (to < from) {
        for (std::int32_t k = from; k > to; --k) {
            fStrArray[k] = std::move(fStrArray[k - 1]);
            platform::yield();
        }
    } else {
        for (std::int32_t k = from; k < to; ++k) {
            fStrArray[k] = std::move(fStrArray[k + 1]);
            platform::yield();
        }
    }
    fStrArray[to] = std::move(moving);
}

void StrList::DelStr(std::int32_t i)
{
    if (i < 1 || i > fCount)
        return;
    for (std::int32_t k = i; k < fCount; ++k) {
        fStrArray[k] = std::move(fStrArray[k + 1]);
        platform::yield();
    }
    // The last slot is now outside the list; clearing it drops its text.
    fStrArray[fCount].clear();
    --fCount;
}

bool StrList::EachStrDo(std::int32_t &cursor, QString &s) const
{
    if (fCount <= 0 || cursor < 1 || cursor > fCount)
        return false;
    s = fStrArray[cursor];
    ++cursor;
    return true;
}

bool StrList::ReverseEachStrDo(std::int32_t &cursor, QString &s) const
{
    if (fCount <= 0 || cursor < 1 || cursor > fCount)
        return false;
    // Cursor 1 of 3 items reads slot 3, cursor 3 reads slot 1.
    s = fStrArray[fCount - cursor + 1];
    ++cursor;
    return true;
}

std::int32_t StrList::CountStr() const
{
    return fCount;
}

bool StrList::HasStr(const QString &s, bool exact) const
{
    std::int32_t index = 0;
    return HasStrAt(s, exact, index);
}

bool StrList::HasStrAt(const QString &s, bool exact, std::int32_t &index) const
{
    for (std::int32_t i = 1; i <= fCount; ++i) {
        platform::yield();
        const QString &item = fStrArray[i];
        // Items of another length are skipped without comparing, even when case is ignored.
        if (item.size() != s.size())
            continue;
        // Set before the comparison, so a failed search changes it too: looking for "cow" in
        // "cat", "horse", "dog" returns false with index 3. With no item of that length it stays
        // as it was.
        index = i;
        if (sameText(item, s, exact))
            return true;
    }
    return false;
}

void StrList::CopyList(const StrList *other)
{
    if (!other)
        return;
    // Read before growing: the other list may be this one.
    const std::int32_t added = other->fCount;
    if (added <= 0)
        return;
    const std::int32_t oldCount = fCount;
    growTo(oldCount + added);
    // Bound to the vector itself, so it stays valid after the growth. When a list is appended to
    // itself, the slots read end at the old count and the slots written start after it.
    const std::vector<QString> &source = other->fStrArray;
    for (std::int32_t i = 1; i <= added; ++i) {
        fStrArray[oldCount + i] = source[i];
        platform::yield();
    }
    fCount = oldCount + added;
}

void StrList::Clear()
{
    fCount = 0;
    fNumAllocated = 0;
    fStrArray.clear();
    fStrArray.shrink_to_fit();
}

// Walks back from i until an item is not a leader. With "*", "@", "x" and i = 2 it returns "*@"
// and leaves "x"; if item i is no leader, nothing is removed.
QString StrList::RemoveLeaderStrs(std::int32_t i)
{
    QString leaders;
    if (i < 1 || i > fCount)
        return leaders;
    while (i >= 1 && isLeader(fStrArray[i])) {
        platform::yield();
        leaders.prepend(fStrArray[i]);
        DelStr(i);
        --i;
    }
    return leaders;
}

void StrList::AddLeaderStrs(const QString &s, std::int32_t i)
{
    // Whole characters, so a surrogate pair stays one item.
    qsizetype end = s.size();
    // Runs from the last character to the first, each inserted at the same position and pushing
    // the later ones back: "*@" at 1 inserts "@", then "*". This gives the order of s for i up to
    // fCount + 1.
    while (end > 0) {
        qsizetype start = end - 1;
        if (start > 0 && s.at(start).isLowSurrogate() && s.at(start - 1).isHighSurrogate())
            --start;
        AddStrAt(s.mid(start, end - start), i);
        platform::yield();
        end = start;
    }
}

// For "*", "a", "@", "b" and n = 2 the result is 4. An n below 1 matches nothing and gives 0.
std::int32_t StrList::FindRealIndex(std::int32_t n) const
{
    std::int32_t cursor = 1;
    std::int32_t items = 0;
    std::int32_t realItems = 0;
    QString s;
    while (EachStrDo(cursor, s)) {
        platform::yield();
        ++items;
        if (!isLeader(s)) {
            ++realItems;
            if (realItems == n)
                return items;
        }
    }
    return 0;
}

void StrList::Preallocate(std::int32_t n)
{
    n = std::min(n, std::max(fCount, kMaxReserve));
    // Sets the capacity to exactly n, without doubling. That may lower a larger capacity, but
    // never below the items held.
    if (fCount < n)
        resizeStorage(n);
}

void StrList::Document([[maybe_unused]] std::int32_t n)
{
}

void StrList::RenameNamespace([[maybe_unused]] const QString &a, [[maybe_unused]] const QString &b)
{
}

std::int32_t StrList::IndexOf(const QString &s) const
{
    for (std::int32_t i = 1; i <= fCount; ++i) {
        platform::yield();
        const QString &item = fStrArray[i];
        if (item.size() == s.size() && item == s)
            return i;
    }
    return -1;
}

void StrList::SetCount(std::int32_t n)
{
    n = std::clamp(n, 0, std::max(fCount, kMaxReserve));
    Preallocate(n);
    // Slots past the count may still hold texts from before an earlier, smaller SetCount, so they
    // are emptied before they join the list.
    for (std::int32_t k = fCount + 1; k <= n; ++k)
        fStrArray[k].clear();
    fCount = n;
}
