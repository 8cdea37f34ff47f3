/*
 * Checks a list of 32-bit ids whose positions count from 1, covering edits, growth and reading. A
 * table of named cases builds a list from plain ids, applies one edit to it and reads the result
 * back through the list's own iteration, so that ids, order and count are all compared. A second
 * test adds seven ids and follows the allocated room, then reads at positions outside the list.
 */
#include "foundation/id_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

using Ids = std::vector<std::int32_t>;

IDList listOf(const Ids &ids)
{
    IDList list;
    // Passing true admits repeats, so a start such as 5, 7, 5 arrives whole; with false the second
    // 5 would be dropped.
    for (std::int32_t id : ids)
        list.AddID(id, true);
    return list;
}

Ids idsOf(const IDList &list)
{
    Ids ids;
    // The cursor starts at 1, the first position; EachIDDo moves it on and fills id until it
    // returns false past the last entry.
    std::int32_t cursor = 1;
    std::int32_t id = 0;
    while (list.EachIDDo(cursor, id))
        ids.push_back(id);
    return ids;
}

} // namespace

struct IDEditCase
{
    const char *name;
    Ids before;
    std::function<void(IDList &)> edit;
    Ids after;
};

TEST(IDListTest, EditsFollowTheDuplicateAndPositionRules)
{
    // Positions outside the list are clamped when inserting (50 on two ids appends, -50 goes in
    // front) but ignored by SwitchIDs and PutIDAt. DoDeleteIDs removes one occurrence per id
    // given: 5, 5 taken from 5, 7, 5, 5 leaves 7, 5.
    const std::vector<IDEditCase> cases = {
        {"no duplicates", {}, [](IDList &l) { l.AddID(5, false); l.AddID(5, false); }, {5}},
        {"duplicates allowed", {}, [](IDList &l) { l.AddID(5, true); l.AddID(5, true); }, {5, 5}},
        {"delete first occurrence", {5, 7, 5}, [](IDList &l) { l.DeleteID(5); }, {7, 5}},
        {"delete every occurrence", {5, 7, 5}, [](IDList &l) { l.DeleteDoubleID(5); }, {7}},
        {"delete a missing id", {5, 7, 5}, [](IDList &l) { l.DeleteID(9); l.DeleteDoubleID(9); }, {5, 7, 5}},
        {"delete one per occurrence", {5, 7, 5, 5}, [](IDList &l) { l.DoDeleteIDs(listOf({5, 5})); }, {7, 5}},
        {"delete its own ids", {5, 7, 5}, [](IDList &l) { l.DoDeleteIDs(l); }, {}},
        {"insert into an empty list", {}, [](IDList &l) { l.AddIDAt(4, 3); }, {4}},
        {"insert in front", {1, 2}, [](IDList &l) { l.AddIDAt(9, 1); }, {9, 1, 2}},
        {"insert in the middle", {1, 2}, [](IDList &l) { l.AddIDAt(9, 2); }, {1, 9, 2}},
        {"insert after the last", {1, 2}, [](IDList &l) { l.AddIDAt(9, 3); }, {1, 2, 9}},
        {"insert far past the end", {1, 2}, [](IDList &l) { l.AddIDAt(9, 50); }, {1, 2, 9}},
        {"insert before the front", {1, 2}, [](IDList &l) { l.AddIDAt(9, -50); }, {9, 1, 2}},
        {"insert a duplicate", {1}, [](IDList &l) { l.AddIDAt(1, 1); }, {1, 1}},
        {"switch", {1, 2, 3}, [](IDList &l) { l.SwitchIDs(1, 3); }, {3, 2, 1}},
        {"switch out of range", {1, 2}, [](IDList &l) { l.SwitchIDs(0, 1); l.SwitchIDs(1, 3); }, {1, 2}},
        {"put", {1, 2}, [](IDList &l) { l.PutIDAt(2, -8); }, {1, -8}},
        {"put out of range", {1, 2}, [](IDList &l) { l.PutIDAt(0, 9); l.PutIDAt(3, 9); }, {1, 2}},
        {"copy onto itself", {1, 2}, [](IDList &l) { l.CopyList(&l); }, {1, 2, 1, 2}},
        {"copy of no list", {1}, [](IDList &l) { l.CopyList(nullptr); }, {1}},
        {"zero and negative ids", {}, [](IDList &l) { l.AddID(0, false); l.AddID(-1, false); l.AddID(0, false); }, {0, -1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        IDList list = listOf(c.before);
        c.edit(list);
        EXPECT_EQ(idsOf(list), c.after);
        EXPECT_EQ(list.CountIDs(), static_cast<std::int32_t>(c.after.size()));
        EXPECT_LE(list.fNumID, list.fNumAllocated);
    }
}

TEST(IDListTest, GrowsAndReadsLikeTheStringList)
{
    IDList list;
    EXPECT_EQ(list.CountIDs(), 0);
    EXPECT_TRUE(list.fIDArray.empty());
    // Room is added only when the list is full, by 2, then 4, then 8: the third id lifts it from 2
    // to 6, the seventh from 6 to 14.
    const std::vector<std::int32_t> capacities = {2, 2, 6, 6, 6, 6, 14};
    for (std::size_t i = 0; i < capacities.size(); ++i) {
        list.AddID(static_cast<std::int32_t>(10 * (i + 1)), false);
        EXPECT_EQ(list.fNumAllocated, capacities[i]) << "after id " << i + 1;
    }
    EXPECT_TRUE(list.IDInList(70));
    EXPECT_FALSE(list.IDInList(0));
    EXPECT_EQ(list.GetIDAt(1), 10);
    EXPECT_EQ(list.GetIDAt(7), 70);
    // With seven ids, 8 is the first position past the end. A bad position reads as 0, which is
    // also a valid id, so 0 alone does not prove that an entry is missing.
    for (std::int32_t bad : {0, 8, -1, std::numeric_limits<std::int32_t>::min()})
        EXPECT_EQ(list.GetIDAt(bad), 0) << bad;

    std::int32_t cursor = 8;
    std::int32_t id = 42;
    EXPECT_FALSE(list.EachIDDo(cursor, id));
    cursor = 0;
    // A cursor below 1 ends the iteration too, and a refused step leaves both cursor and id as
    // they were.
    EXPECT_FALSE(list.EachIDDo(cursor, id));
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(id, 42);
}
