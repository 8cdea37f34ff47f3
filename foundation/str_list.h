#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// A growable list of strings numbered from 1. Element 0 of the storage is never used;
// the capacity doubles past each new count. Items "*" and "@" are leader strings: markers
// a caller keeps in front of the item they belong to.
class StrList
{
public:
    // The most items Preallocate and SetCount make room for in one step, so a count
    // taken from a file cannot claim the whole memory. AddStr is not limited.
    static constexpr std::int32_t kMaxReserve = 1 << 20;

    std::int32_t fCount = 0;
    std::vector<QString> fStrArray; // elements 0 to fNumAllocated, or none
    std::int32_t fNumAllocated = 0;

    // Exchange sort; exact false ignores letter case. Equal items are never exchanged.
    void AlphabetizeStr(bool exact);
    // "" outside 1 to fCount.
    QString GetStr(std::int32_t i) const;
    void PutStr(std::int32_t i, const QString &s);
    void AddStr(const QString &s);
    // pos outside 1 to fCount + 1 is taken as the nearer end.
    void AddStrAt(const QString &s, std::int32_t pos);
    void MoveStr(std::int32_t from, std::int32_t to);
    void DelStr(std::int32_t i);
    // Cursors start at 1; each true call hands out one item and advances the cursor.
    bool EachStrDo(std::int32_t &cursor, QString &s) const;
    bool ReverseEachStrDo(std::int32_t &cursor, QString &s) const;
    std::int32_t CountStr() const;
    bool HasStr(const QString &s, bool exact) const;
    // As HasStr; index follows each item of s's length as it is tried.
    bool HasStrAt(const QString &s, bool exact, std::int32_t &index) const;
    // Appends the items of other (this list itself included); none: nothing.
    void CopyList(const StrList *other);
    void Clear();
    // Removes the leader strings that end at i and returns them in their order.
    QString RemoveLeaderStrs(std::int32_t i);
    // Inserts each character of s as an item at i, in the order of s.
    void AddLeaderStrs(const QString &s, std::int32_t i);
    // Position of the n-th item that is not a leader string; 0 when there is none.
    std::int32_t FindRealIndex(std::int32_t n) const;
    void Preallocate(std::int32_t n);
    void Document(std::int32_t n);
    void RenameNamespace(const QString &a, const QString &b);
    // First item equal to s exactly; -1 when there is none.
    std::int32_t IndexOf(const QString &s) const;
    // Items added by a larger n are empty.
    void SetCount(std::int32_t n);

private:
    void growTo(std::int32_t newCount);
    void resizeStorage(std::int32_t numAllocated);
};
