#include "tables/table_rec.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A table whose rows hold the given cell counts, each cell's text "r.c".
TableRec tableOf(std::initializer_list<std::int32_t> cells)
{
    TableRec t;
    t.Init(1, 1, 1, 4);
    std::int32_t r = 0;
    for (std::int32_t count : cells) {
        ++r;
        t.Init(0, r, 1, 4);
        t.fRowRowHeight[r] = 10 * r;
        t.fRowColumnCount[r] = count;
        for (std::int32_t c = 1; c <= count; ++c) {
            t.InitCol(r, c);
            t.fRowColText(r, c) = QStringLiteral("%1.%2").arg(r).arg(c);
            t.fRowColActionID(r, c) = 100 * r + c;
        }
    }
    t.fRowCount = r;
    return t;
}

TEST(TableCopy, IntoNoneMakesARecordOfItsOwn)
{
    TableRec source = tableOf({2, 1});
    source.fTitle = QStringLiteral("Prices");
    std::unique_ptr<TableRec> copy(source.Copy(nullptr));
    EXPECT_EQ(copy->fTitle, "Prices");
    EXPECT_EQ(copy->fOldVersion, 0);
    EXPECT_TRUE(copy->fPicture.isNull());
    EXPECT_EQ(copy->fRowColText(1, 2), "1.2");
    EXPECT_EQ(copy->fRowRowHeight[3], 0);
    copy->fRowColText(1, 1) = QStringLiteral("changed");
    EXPECT_EQ(source.fRowColText(1, 1), "1.1");
}

TEST(TableCopy, IntoALargerRecordKeepsItsIdentityAndWhatLiesBeyond)
{
    TableRec source = tableOf({1, 1});
    TableRec destination = tableOf({3, 3, 3, 3, 3});
    destination.fOldVersion = 2;
    EXPECT_EQ(source.Copy(&destination), &destination);
    EXPECT_EQ(destination.fRowCount, 2);
    EXPECT_EQ(destination.fOldVersion, 2);
    EXPECT_EQ(destination.fRowColumnCount[1], 1);
    EXPECT_EQ(destination.fRowColText(1, 2), "1.2"); // beyond the source row's count
    EXPECT_EQ(destination.fRowColText(4, 1), "4.1"); // beyond the source's rows
}

TEST(TableCopy, OntoItselfChangesNothing)
{
    TableRec t = tableOf({2, 3});
    EXPECT_EQ(t.Copy(&t), &t);
    EXPECT_EQ(t.fRowColText(2, 3), "2.3");
    t.CopyRow(2, 2);
    t.CopyCol(1, 1, 2, 2);
    EXPECT_EQ(t.fRowColumnCount[2], 3);
    EXPECT_EQ(t.fRowColText(1, 2), "1.2");
}

struct RowCase
{
    const char *name;
    std::int32_t from, to;
    std::int32_t count;      // the target row's count afterwards
    const char *cell2, *cell4; // its cells 2 and 4 afterwards
};

class CopyRow : public testing::TestWithParam<RowCase> {};

TEST_P(CopyRow, TakesHeightCountAndCellsInUse)
{
    const RowCase &c = GetParam();
    TableRec t = tableOf({4, 2});
    t.CopyRow(c.from, c.to);
    EXPECT_EQ(t.fRowRowHeight[c.to], 10 * c.from);
    EXPECT_EQ(t.fRowColumnCount[c.to], c.count);
    EXPECT_EQ(t.fRowColText(c.to, 2), c.cell2);
    EXPECT_EQ(t.fRowColText(c.to, 4), c.cell4);
}

INSTANTIATE_TEST_SUITE_P(Rows, CopyRow,
                         testing::Values(RowCase{"ShorterOntoLonger", 2, 1, 2, "2.2", "1.4"},
                                         RowCase{"LongerOntoShorter", 1, 2, 4, "1.2", "1.4"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TableCopy, CopyColLeavesTheTargetRowsHeightAndCount)
{
    TableRec t = tableOf({2, 1, 1});
    t.CopyCol(1, 3, 2, 1);
    EXPECT_EQ(t.fRowColText(3, 1), "1.2");
    EXPECT_EQ(t.fRowColActionID(3, 1), 102);
    EXPECT_EQ(t.fRowColumnCount[3], 1);
    EXPECT_EQ(t.fRowRowHeight[3], 30);
}

} // namespace
