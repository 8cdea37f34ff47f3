/*
 * Checks that copying a table, a row or a cell carries the values in use and leaves the rest of
 * the target as it was. Tables come from tableOf, whose texts and action numbers give away the row
 * and column they were made for, so an expected value tells where a cell came from. The later part
 * crosses a list of cell values with a list of copies: a value is changed in cell (1, 2), the copy
 * is run, and the same value is read back from the cell it should have reached.
 */
#include "tables/table_rec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// A table whose rows hold the given cell counts, each cell's text "r.c".
TableRec tableOf(std::initializer_list<std::int32_t> cells)
{
    // Rows and cells count from 1, so r is raised before its first use. A later Init with 0 as its
    // first argument sets up one more row and must leave the rows already filled as they are. The
    // cell count is stored apart from the cells, and InitCol has to run on a cell before its
    // values are written. For {2, 1}, row 2 gets height 20, one cell "2.1" and action 201.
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
    // Set last, once r holds the number of rows made; an empty list leaves it 0.
    t.fRowCount = r;
    return t;
}

TEST(TableCopy, IntoNoneMakesARecordOfItsOwn)
{
    TableRec source = tableOf({2, 1});
    source.fTitle = QStringLiteral("Prices");
    // Given nullptr, Copy makes a new record that the caller owns, hence the unique_ptr.
    std::unique_ptr<TableRec> copy(source.Copy(nullptr));
    EXPECT_EQ(copy->fTitle, "Prices");
    EXPECT_EQ(copy->fOldVersion, 0);
    EXPECT_TRUE(copy->fPicture.isNull());
    EXPECT_EQ(copy->fRowColText(1, 2), "1.2");
    // Row 3 lies past the source's two rows, so the new record has no height there.
    EXPECT_EQ(copy->fRowRowHeight[3], 0);
    // Writing to the copy must not show in the source: the two share no cell storage that a write
    // could reach.
    copy->fRowColText(1, 1) = QStringLiteral("changed");
    EXPECT_EQ(source.fRowColText(1, 1), "1.1");
}

TEST(TableCopy, IntoALargerRecordKeepsItsIdentityAndWhatLiesBeyond)
{
    TableRec source = tableOf({1, 1});
    TableRec destination = tableOf({3, 3, 3, 3, 3});
    destination.fOldVersion = 2;
    // With a destination given, Copy fills that record and returns the same pointer, so nothing
    // new has to be freed.
    EXPECT_EQ(source.Copy(&destination), &destination);
    EXPECT_EQ(destination.fRowCount, 2);
    EXPECT_EQ(destination.fOldVersion, 2);
    EXPECT_EQ(destination.fRowColumnCount[1], 1);
    // Source row 1 has one cell, so cell 2 keeps the text the destination had. The lowered count
    // hides it from use but does not clear it.
    EXPECT_EQ(destination.fRowColText(1, 2), "1.2"); // beyond the source row's count
    EXPECT_EQ(destination.fRowColText(4, 1), "4.1"); // beyond the source's rows
}

TEST(TableCopy, OntoItselfChangesNothing)
{
    TableRec t = tableOf({2, 3});
    // Source and target are the same object here, so a copy that cleared its target first would
    // lose the cells it is about to read.
    EXPECT_EQ(t.Copy(&t), &t);
    EXPECT_EQ(t.fRowColText(2, 3), "2.3");
    t.CopyRow(2, 2);
    // The arguments are source row, target row, source column, target column: this is cell (1, 2)
    // onto itself.
    t.CopyCol(1, 1, 2, 2);
    EXPECT_EQ(t.fRowColumnCount[2], 3);
    EXPECT_EQ(t.fRowColText(1, 2), "1.2");
}

struct RowCase
{
    // Becomes part of the test's name, so it must be unique among the cases and hold no spaces.
    const char *name;
    std::int32_t from, to;
    std::int32_t count;      // the target row's count afterwards
    const char *cell2, *cell4; // its cells 2 and 4 afterwards
};

class CopyRow : public testing::TestWithParam<RowCase> {};

TEST_P(CopyRow, TakesHeightCountAndCellsInUse)
{
    const RowCase &c = GetParam();
    // Row 1 has four cells and row 2 has two. Copying 2 onto 1 replaces cells 1 and 2 and leaves
    // "1.4" in cell 4, past the new count of 2. Copying 1 onto 2 fills all four cells, so cell 4
    // reads "1.4" there as well.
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

// One value a cell stores: changed in a cell to differ from what any other cell holds, and
// read as text to compare.
struct CellField
{
    const char *name;
    std::function<void(TableRec &, std::int32_t, std::int32_t)> change;
    std::function<QString(const TableRec &, std::int32_t, std::int32_t)> read;
};

// The overloads of vary and shown cover the value types the grids hold; a grid of another type
// needs one of each. For a number, action 102 becomes 139, which differs from the 201 and 202 in
// row 2.
void vary(bool &value) { value = !value; }
void vary(std::int32_t &value) { value += 37; }
void vary(QString &value) { value += QStringLiteral("*"); }
QString shown(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString shown(std::int32_t value) { return QString::number(value); }
QString shown(const QString &value) { return value; }

template <class T>
CellField field(const char *name, CellGrid<T> TableRec::*grid)
{
    // The pointer to member is captured rather than a cell, so one entry works on whichever
    // record, row and column the test passes in.
    return {name, [grid](TableRec &t, std::int32_t r, std::int32_t c) { vary((t.*grid)(r, c)); },
            [grid](const TableRec &t, std::int32_t r, std::int32_t c) { return shown((t.*grid)(r, c)); }};
}

const CellField kCellFields[] = {
    field("ColumnWidth", &TableRec::fRowColColumnWidth),
    field("IsPicture", &TableRec::fRowColIsPicture),
    field("ImageStretch", &TableRec::fRowColImageStretch),
    field("Text", &TableRec::fRowColText),
    field("WrapLines", &TableRec::fRowColWrapLines),
    field("Bold", &TableRec::fRowColBold),
    field("CellColor", &TableRec::fRowColCellColor),
    field("TextColor", &TableRec::fRowColTextColor),
    field("WindowsFont", &TableRec::fRowColWindowsFont),
    field("WindowsSize", &TableRec::fRowColWindowsSize),
    field("MacintoshFont", &TableRec::fRowColMacintoshFont),
    field("MacintoshSize", &TableRec::fRowColMacintoshSize),
    field("LinuxFont", &TableRec::fRowColLinuxFont),
    field("LinuxSize", &TableRec::fRowColLinuxSize),
    field("HorizontalJustification", &TableRec::fRowColHorizontalJustification),
    field("VerticalJustification", &TableRec::fRowColVerticalJustification),
    field("CellMarginTop", &TableRec::fRowColCellMarginTop),
    field("CellMarginLeft", &TableRec::fRowColCellMarginLeft),
    field("CellMarginBottom", &TableRec::fRowColCellMarginBottom),
    field("CellMarginRight", &TableRec::fRowColCellMarginRight),
    field("ImageID", &TableRec::fRowColImageID),
    field("ActionID", &TableRec::fRowColActionID),
};
// When CellPropertyCount changes, the build stops until the list above has the same number of
// entries.
static_assert(std::size(kCellFields) == TableRec::CellPropertyCount, "every value a cell stores has a row");

// GoogleTest finds this through the type's namespace and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const CellField &f, std::ostream *os) { *os << f.name; }

// The three copies, each from cell (1, 2) of a table of two rows of two cells: into another
// such record, row 1 onto row 2, one cell onto cell (2, 1). The copy and the cell it fills.
struct CopyRoad
{
    const char *name;
    std::function<void(TableRec &source, TableRec &destination)> copy;
    // Tells the test where to look for the result: in the second record, or in the source itself.
    bool intoAnother;
    std::int32_t row, column;
};

void PrintTo(const CopyRoad &r, std::ostream *os) { *os << r.name; }

const CopyRoad kCopyRoads[] = {
    {"Copy", [](TableRec &s, TableRec &d) { s.Copy(&d); }, true, 1, 2},
    {"CopyRow", [](TableRec &s, TableRec &) { s.CopyRow(1, 2); }, false, 2, 2},
    {"CopyCol", [](TableRec &s, TableRec &) { s.CopyCol(1, 2, 2, 1); }, false, 2, 1},
};

class CellFieldCopy : public testing::TestWithParam<std::tuple<CellField, CopyRoad>>
{
};

TEST_P(CellFieldCopy, CarriesTheValue)
{
    const auto &[field, road] = GetParam();
    TableRec source = tableOf({2, 2});
    TableRec other = tableOf({2, 2});
    field.change(source, 1, 2);
    // A reference, not a copy: for CopyRow and CopyCol it names the source, so the read after the
    // copy sees the changed record.
    const TableRec &destination = road.intoAnother ? other : source;
    const QString value = field.read(source, 1, 2);
    // Guards the test against passing for nothing: if the target held the value beforehand, the
    // last check would prove no copying.
    ASSERT_NE(field.read(destination, road.row, road.column), value);
    road.copy(source, other);
    EXPECT_EQ(field.read(destination, road.row, road.column), value);
}

INSTANTIATE_TEST_SUITE_P(Tables, CellFieldCopy,
                         testing::Combine(testing::ValuesIn(kCellFields), testing::ValuesIn(kCopyRoads)),
                         [](const auto &info) {
                             // Gives names such as "CopyRow_Bold", so a failure tells both the
                             // copy and the value it lost.
                             return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
                         });

TEST(TableCopy, CopyColLeavesTheTargetRowsHeightAndCount)
{
    TableRec t = tableOf({2, 1, 1});
    // Cell (1, 2) goes onto cell (3, 1). The action arrives as 102, while row 3 keeps its own
    // count of 1 and height of 30, since those belong to the row.
    t.CopyCol(1, 3, 2, 1);
    EXPECT_EQ(t.fRowColText(3, 1), "1.2");
    EXPECT_EQ(t.fRowColActionID(3, 1), 102);
    EXPECT_EQ(t.fRowColumnCount[3], 1);
    EXPECT_EQ(t.fRowRowHeight[3], 30);
}

} // namespace
