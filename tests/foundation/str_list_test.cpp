/*
 * Exercises StrList, a growing list of strings whose positions count from 1. Lists are built with
 * listOf and read back whole with itemsOf, and most tests run a table of cases through one
 * operation and compare the items left. Positions outside the list are harmless throughout: reads
 * give the empty string, and edits either do nothing or, for inserts, go to the nearer end. The
 * tests also look at fNumAllocated and fStrArray, so the growth and reservation rules are fixed
 * here as well as the contents.
 */
#include "foundation/str_list.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

// Adds one item at a time, so the capacity follows the growth rule of AddStr: three items leave
// fNumAllocated at 6, which later checks rely on.
StrList listOf(const QStringList &items)
{
    StrList list;
    for (const QString &s : items)
        list.AddStr(s);
    return list;
}

// The cursor must start at 1. EachStrDo hands out the item and moves the cursor on, and returns
// false once the cursor is past the last item.
QStringList itemsOf(const StrList &list)
{
    QStringList items;
    std::int32_t cursor = 1;
    QString s;
    while (list.EachStrDo(cursor, s))
        items << s;
    return items;
}

} // namespace

// Walking an empty list must write to neither the cursor nor the string, hence the marker text
// that has to survive both calls.
TEST(StrListTest, NewListIsEmpty)
{
    StrList list;
    EXPECT_EQ(list.CountStr(), 0);
    EXPECT_EQ(list.fNumAllocated, 0);
    EXPECT_TRUE(list.fStrArray.empty());
    EXPECT_EQ(list.GetStr(1), QString());
    std::int32_t cursor = 1;
    QString s = "untouched";
    EXPECT_FALSE(list.EachStrDo(cursor, s));
    EXPECT_FALSE(list.ReverseEachStrDo(cursor, s));
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(s, "untouched");
}

TEST(StrListTest, CapacityDoublesPastEachNewCount)
{
    StrList list;
    // Storage grows only when the new count no longer fits, and then to twice that count: item 1
    // gives 2, item 3 gives 6, item 7 gives 14.
    const std::vector<std::int32_t> expected = {2, 2, 6, 6, 6, 6, 14, 14};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        list.AddStr(QString::number(i + 1));
        EXPECT_EQ(list.fNumAllocated, expected[i]) << "after item " << i + 1;
        // The storage holds at least one element more than the capacity, so that a position equal
        // to fNumAllocated is still inside it.
        EXPECT_GE(list.fStrArray.size(), std::size_t(list.fNumAllocated) + 1);
    }

    // CopyList grows once, to twice the new count.
    StrList three = listOf({"a", "b", "c"});
    three.CopyList(&list);
    // 3 + 8 items are 11, which gives 22. Adding the eight one by one would have stopped at 14, so
    // the figure proves a single growth.
    EXPECT_EQ(three.CountStr(), 11);
    EXPECT_EQ(three.fNumAllocated, 22);
}

// The edit runs on a fresh list made from before, so no case depends on an earlier one.
struct EditCase
{
    const char *name;
    QStringList before;
    std::function<void(StrList &)> edit;
    QStringList after;
};

TEST(StrListTest, EditsMoveTheItemsAround)
{
    // MoveStr's second number is the place where the item ends up: moving 2 to 3 in a, b, c, d
    // gives a, c, b, d. AddStrAt pulls a position of -4 to the front and 99 to the back, while
    // MoveStr, DelStr and PutStr ignore positions outside the list. CopyList appends, and a list
    // copied onto itself takes only the items it had at the start, so a, b becomes a, b, a, b.
    const std::vector<EditCase> cases = {
        {"move front to back", {"a", "b", "c"}, [](StrList &l) { l.MoveStr(1, 3); }, {"b", "c", "a"}},
        {"move back to front", {"a", "b", "c"}, [](StrList &l) { l.MoveStr(3, 1); }, {"c", "a", "b"}},
        {"move in the middle", {"a", "b", "c", "d"}, [](StrList &l) { l.MoveStr(2, 3); }, {"a", "c", "b", "d"}},
        {"move onto itself", {"a", "b", "c"}, [](StrList &l) { l.MoveStr(2, 2); }, {"a", "b", "c"}},
        {"move from 0", {"a", "b", "c"}, [](StrList &l) { l.MoveStr(0, 2); }, {"a", "b", "c"}},
        {"move past the end", {"a", "b", "c"}, [](StrList &l) { l.MoveStr(1, 4); }, {"a", "b", "c"}},
        {"insert after the last", {"a", "b"}, [](StrList &l) { l.AddStrAt("x", 3); }, {"a", "b", "x"}},
        {"insert in front", {"a", "b"}, [](StrList &l) { l.AddStrAt("x", 1); }, {"x", "a", "b"}},
        {"insert in the middle", {"a", "b"}, [](StrList &l) { l.AddStrAt("x", 2); }, {"a", "x", "b"}},
        {"insert into an empty list", {}, [](StrList &l) { l.AddStrAt("x", 1); }, {"x"}},
        {"insert before the front", {"a", "b"}, [](StrList &l) { l.AddStrAt("x", -4); }, {"x", "a", "b"}},
        {"insert far past the end", {"a", "b"}, [](StrList &l) { l.AddStrAt("x", 99); }, {"a", "b", "x"}},
        {"delete the last", {"a", "b", "c"}, [](StrList &l) { l.DelStr(3); }, {"a", "b"}},
        {"delete the first", {"a", "b", "c"}, [](StrList &l) { l.DelStr(1); }, {"b", "c"}},
        {"delete 0", {"a", "b"}, [](StrList &l) { l.DelStr(0); }, {"a", "b"}},
        {"delete past the end", {"a", "b"}, [](StrList &l) { l.DelStr(3); }, {"a", "b"}},
        {"put", {"a", "b"}, [](StrList &l) { l.PutStr(2, "x"); }, {"a", "x"}},
        {"put at 0 and past the end", {"a", "b"}, [](StrList &l) { l.PutStr(0, "x"); l.PutStr(3, "y"); }, {"a", "b"}},
        {"duplicates are kept", {"a"}, [](StrList &l) { l.AddStr("a"); l.AddStrAt("a", 1); }, {"a", "a", "a"}},
        {"copy onto itself", {"a", "b"}, [](StrList &l) { l.CopyList(&l); }, {"a", "b", "a", "b"}},
        {"copy of no list", {"a"}, [](StrList &l) { l.CopyList(nullptr); }, {"a"}},
        {"copy of another", {"a"}, [](StrList &l) { const StrList o = listOf({"b", "c"}); l.CopyList(&o); }, {"a", "b", "c"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StrList list = listOf(c.before);
        c.edit(list);
        EXPECT_EQ(itemsOf(list), c.after);
        EXPECT_EQ(list.CountStr(), c.after.size());
        // Whatever the edit, the count may not exceed the capacity.
        EXPECT_LE(list.fCount, list.fNumAllocated);
    }
}

TEST(StrListTest, OutOfRangeReadsGiveTheEmptyString)
{
    const StrList list = listOf({"a", "b"});
    // The two extreme integers are there to catch an index calculation that overflows before the
    // range is checked.
    for (std::int32_t i : {0, -1, 3, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()})
        EXPECT_EQ(list.GetStr(i), QString()) << i;
    EXPECT_EQ(list.GetStr(2), "b");
}

// The flag exact chooses case-sensitive order; without it, letters differing only in case count as
// equal.
struct SortCase
{
    QStringList items;
    bool exact;
    QStringList sorted;
};

TEST(StrListTest, AlphabetizeStrSortsByTheChosenCaseRule)
{
    // Items equal but for case do not keep their input order reliably: b, a, A gives a before A,
    // yet Beta, beta, alpha gives beta before Beta. The expected lists hold the sort to this, so a
    // stable sort in its place would fail. In exact order capitals come before small letters,
    // which puts Beta ahead of alpha.
    const std::vector<SortCase> cases = {
        {{"a", "B"}, false, {"a", "B"}},
        {{"a", "B"}, true, {"B", "a"}},
        {{"b", "a", "A"}, false, {"a", "A", "b"}},
        {{"Beta", "beta", "alpha"}, false, {"alpha", "beta", "Beta"}},
        {{"Beta", "beta", "alpha"}, true, {"Beta", "alpha", "beta"}},
        {{"10", "9", "1"}, false, {"1", "10", "9"}}, // texts, not numbers
        {{"zebra", "Apple", "mango", "apple", "Zebra"}, false, {"Apple", "apple", "mango", "zebra", "Zebra"}},
        {{"only"}, false, {"only"}},
        {{}, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.items.join(",").toStdString() + (c.exact ? " exact" : ""));
        StrList list = listOf(c.items);
        list.AlphabetizeStr(c.exact);
        EXPECT_EQ(itemsOf(list), c.sorted);
    }
}

struct SearchCase
{
    const char *name;
    QStringList items;
    QString find;
    bool exact;
    bool found;
    std::int32_t index;   // HasStrAt's index afterwards, starting from 77
    // IndexOf takes no case flag and compares exactly, so looking for ABC in a list holding abc
    // gives -1 even where HasStr succeeds.
    std::int32_t indexOf; // IndexOf
};

TEST(StrListTest, SearchesCompareOnlyItemsOfTheSameLength)
{
    // HasStrAt writes the position of every item it tries, match or not, and it tries only those
    // as long as the search text. Looking for zz in ab, cd, efg therefore fails with index 2,
    // while a search that meets no item of its length leaves the index alone.
    const std::vector<SearchCase> cases = {
        {"ignoring case", {"abc"}, "ABC", false, true, 1, -1},
        {"exactly", {"abc"}, "ABC", true, false, 1, -1},
        {"exact match", {"x", "abc"}, "abc", true, true, 2, 2},
        {"first match wins", {"ab", "AB", "ab"}, "ab", false, true, 1, 1},
        {"exact skips the other case", {"ab", "AB"}, "AB", true, true, 2, 2},
        {"no item of that length", {"a", "abc"}, "ab", false, false, 77, -1},
        {"miss leaves the last tried", {"ab", "cd", "efg"}, "zz", false, false, 2, -1},
        {"empty list", {}, "a", false, false, 77, -1},
        {"empty item", {"a", ""}, "", true, true, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const StrList list = listOf(c.items);
        EXPECT_EQ(list.HasStr(c.find, c.exact), c.found);
        // 77 is no position in these short lists, so finding it afterwards proves that nothing was
        // written.
        std::int32_t index = 77;
        EXPECT_EQ(list.HasStrAt(c.find, c.exact, index), c.found);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(list.IndexOf(c.find), c.indexOf);
    }
}

TEST(StrListTest, CursorsWalkForwardsAndBackwards)
{
    const StrList list = listOf({"a", "b", "c"});
    EXPECT_EQ(itemsOf(list), QStringList({"a", "b", "c"}));

    QStringList backwards;
    // Going backwards the cursor still starts at 1 and counts up; it numbers steps from the end.
    // With three items, step 1 is position 3 and step 3 is position 1, and the walk ends with the
    // cursor at 4.
    std::int32_t cursor = 1;
    QString s;
    while (list.ReverseEachStrDo(cursor, s))
        backwards << s;
    EXPECT_EQ(backwards, QStringList({"c", "b", "a"}));
    EXPECT_EQ(cursor, 4);

    // A cursor the caller let slip out of range ends the walk rather than reading past it.
    for (std::int32_t bad : {0, -5, 4}) {
        // 4 is one past the last item, the value a finished walk leaves, so asking again after the
        // end must also be harmless.
        cursor = bad;
        s = "kept";
        EXPECT_FALSE(list.EachStrDo(cursor, s)) << bad;
        EXPECT_FALSE(list.ReverseEachStrDo(cursor, s)) << bad;
        EXPECT_EQ(cursor, bad);
        EXPECT_EQ(s, "kept");
    }
}

// The position at is where the run of leaders ends, removed is the run joined into one text, and
// left is what remains in the list.
struct LeaderCase
{
    const char *name;
    QStringList items;
    std::int32_t at;
    QString removed;
    QStringList left;
};

TEST(StrListTest, LeaderStringsComeOffAndGoBack)
{
    // A leader is an item that is exactly * or @. Removal starts at the given position and goes
    // back while it meets leaders, but the text is returned in list order: x, *, @, y at 3 gives
    // *@. A leader beyond an ordinary item stays, and ** is an ordinary item.
    const std::vector<LeaderCase> cases = {
        {"run of two", {"x", "*", "@", "y"}, 3, "*@", {"x", "y"}},
        {"run at the front", {"@", "*", "y"}, 2, "@*", {"y"}},
        {"only the run ending at i", {"*", "x", "*", "y"}, 3, "*", {"*", "x", "y"}},
        {"not a leader", {"x", "*", "y"}, 3, "", {"x", "*", "y"}},
        {"leader look-alike", {"x", "**", "y"}, 2, "", {"x", "**", "y"}},
        {"out of range", {"*"}, 2, "", {"*"}},
        {"0", {"*"}, 0, "", {"*"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StrList list = listOf(c.items);
        EXPECT_EQ(list.RemoveLeaderStrs(c.at), c.removed);
        EXPECT_EQ(itemsOf(list), c.left);
        if (!c.removed.isEmpty()) {
            // Each character removed was one item, so the run began at at - size + 1. For *@ taken
            // at 3 that is 3 - 2 + 1 = 2, and inserting there restores the list.
            list.AddLeaderStrs(c.removed, c.at - c.removed.size() + 1);
            EXPECT_EQ(itemsOf(list), c.items);
        }
    }
}

TEST(StrListTest, FindRealIndexSkipsLeaderStrings)
{
    const StrList list = listOf({"x", "*", "@", "y"});
    // The second ordinary item, y, sits at position 4 behind two leaders. Asking for a third, or
    // for 0 or less, gives 0, which is no position.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{1, 1}, {2, 4}, {3, 0}, {0, 0}, {-1, 0}};
    for (const auto &[n, position] : cases)
        EXPECT_EQ(list.FindRealIndex(n), position) << n;
}

TEST(StrListTest, SetCountAndPreallocateReserveRoom)
{
    StrList list = listOf({"a", "b", "c"});
    list.Preallocate(2); // fewer than the items: nothing
    EXPECT_EQ(list.fNumAllocated, 6);
    list.Preallocate(40);
    EXPECT_EQ(list.fNumAllocated, 40);
    EXPECT_EQ(itemsOf(list), QStringList({"a", "b", "c"}));

    // Items that a larger count brings back are empty, whatever the storage held.
    list.DelStr(3);
    list.SetCount(1);
    list.SetCount(4);
    EXPECT_EQ(itemsOf(list), QStringList({"a", "", "", ""}));
    // The capacity is now down from 40 to exactly the new count, without doubling. SetCount(0)
    // then keeps those 4 places, whereas Clear gives up the storage too.
    EXPECT_EQ(list.fNumAllocated, 4);

    list.SetCount(0);
    EXPECT_EQ(list.CountStr(), 0);
    EXPECT_EQ(list.fNumAllocated, 4);
    list.SetCount(-3);
    EXPECT_EQ(list.CountStr(), 0);

    list.Clear();
    EXPECT_EQ(list.CountStr(), 0);
    EXPECT_EQ(list.fNumAllocated, 0);
    EXPECT_TRUE(list.fStrArray.empty());
    // A cleared list has no storage at all, so this add has to start from nothing, as in a new
    // list.
    list.AddStr("again");
    EXPECT_EQ(itemsOf(list), QStringList({"again"}));
}

// A count read from a file must not claim the whole memory.
TEST(StrListTest, ReservationsAreBounded)
{
    constexpr std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    StrList list;
    list.Preallocate(huge);
    EXPECT_EQ(list.fNumAllocated, StrList::kMaxReserve);
    // The request is cut to kMaxReserve rather than refused, so a caller must not assume that the
    // count it asked for is the count it got.
    list.SetCount(huge);
    EXPECT_EQ(list.CountStr(), StrList::kMaxReserve);
    // The last position must lie inside the storage and read as an empty item.
    EXPECT_EQ(list.GetStr(StrList::kMaxReserve), QString());
}
