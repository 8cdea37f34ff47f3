#pragma once

#include <cstdint>
#include <vector>

// A growable list of identifiers numbered from 1, grown as StrList is.
class IDList
{
public:
    std::int32_t fNumID = 0;
    std::vector<std::int32_t> fIDArray; // elements 0 to fNumAllocated, or none
    std::int32_t fNumAllocated = 0;

    bool IDInList(std::int32_t id) const;
    // With allowDuplicates false an id already in the list is not added again.
    void AddID(std::int32_t id, bool allowDuplicates);
    // pos outside 1 to fNumID + 1 is taken as the nearer end; no duplicate check.
    void AddIDAt(std::int32_t id, std::int32_t pos);
    // Removes every occurrence of id.
    void DeleteDoubleID(std::int32_t id);
    // Removes the first occurrence of id.
    void DeleteID(std::int32_t id);
    // One occurrence removed per occurrence in other.
    void DoDeleteIDs(const IDList &other);
    // Cursor starts at 1, as StrList::EachStrDo.
    bool EachIDDo(std::int32_t &cursor, std::int32_t &id) const;
    std::int32_t CountIDs() const;
    // 0 outside 1 to fNumID.
    std::int32_t GetIDAt(std::int32_t i) const;
    void SwitchIDs(std::int32_t i, std::int32_t j);
    // Appends the identifiers of other (this list itself included); none: nothing.
    void CopyList(const IDList *other);
    void PutIDAt(std::int32_t i, std::int32_t id);

private:
    void growTo(std::int32_t newCount);
    // Keeps the identifiers that keep() accepts, in order.
    template <typename Keep>
    void compact(Keep keep);
};
