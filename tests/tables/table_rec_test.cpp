/*
 * Exercises a table record from three sides: the defaults that Init sets, the lookup of the cell
 * under a point, and the passage to and from the XML element. Rows, cells and child elements count
 * from 1, and Init called with row 0 and cell 0 leaves row 1 blank for the reader to fill. For the
 * round trip, writeTables turns records into text, readTable builds a new record from one element
 * of that text, and expectSameStored compares the two. The remaining element tests fix the exact
 * layout written, and how sparse, repeated, misplaced or oversized input is stored within the
 * record's fixed limits.
 */
#include "tables/table_rec.h"

#include "xml/kv_xml.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The values Init gives to the one cell it is called for. The indices go straight to the
// accessors, so the pair 0,0 works as well, which the reader-style Init test uses.
void expectDefaultCell(const TableRec &t, std::int32_t r, std::int32_t c)
{
    // Puts the cell's indices into every failure below; without it, the message would show only a
    // line of this shared helper and not which cell was wrong.
    SCOPED_TRACE(testing::Message() << "cell " << r << "," << c);
    // The geometry tests build on this width together with the row height of 20 that Init sets: a
    // default cell covers x from 0 to 99 and y from 0 to 19.
    EXPECT_EQ(t.fRowColColumnWidth(r, c), 100);
    EXPECT_FALSE(t.fRowColIsPicture(r, c));
    EXPECT_TRUE(t.fRowColImageStretch(r, c));
    EXPECT_EQ(t.fRowColText(r, c), "");
    EXPECT_FALSE(t.fRowColWrapLines(r, c));
    EXPECT_FALSE(t.fRowColBold(r, c));
    EXPECT_EQ(t.fRowColCellColor(r, c), "Background");
    EXPECT_EQ(t.fRowColTextColor(r, c), "Black");
    EXPECT_EQ(t.fRowColWindowsFont(r, c), "Times");
    EXPECT_EQ(t.fRowColWindowsSize(r, c), 10);
    EXPECT_EQ(t.fRowColMacintoshFont(r, c), "Times");
    EXPECT_EQ(t.fRowColMacintoshSize(r, c), 10);
    EXPECT_EQ(t.fRowColLinuxFont(r, c), "Times");
    EXPECT_EQ(t.fRowColLinuxSize(r, c), 10);
    EXPECT_EQ(t.fRowColHorizontalJustification(r, c), -2);
    EXPECT_EQ(t.fRowColVerticalJustification(r, c), -2);
    EXPECT_EQ(t.fRowColCellMarginTop(r, c), 0);
    EXPECT_EQ(t.fRowColCellMarginLeft(r, c), 0);
    EXPECT_EQ(t.fRowColCellMarginBottom(r, c), 0);
    EXPECT_EQ(t.fRowColCellMarginRight(r, c), 0);
    EXPECT_EQ(t.fRowColImageID(r, c), 0);
    EXPECT_EQ(t.fRowColActionID(r, c), 0);
}

// Every value that the element stores: the table's, and those of the rows and cells in use.
void expectSameStored(const TableRec &a, const TableRec &b)
{
    // The old version number is not compared, because the element has no place for it: a reader
    // receives it through Init. Slots beyond the counts are left out too, since Write skips them.
    EXPECT_EQ(a.fTitle, b.fTitle);
    EXPECT_EQ(a.fAlignment, b.fAlignment);
    EXPECT_EQ(a.fBackgroundColor, b.fBackgroundColor);
    EXPECT_EQ(a.fBorderColor, b.fBorderColor);
    EXPECT_EQ(a.fTopMargin, b.fTopMargin);
    EXPECT_EQ(a.fLeftMargin, b.fLeftMargin);
    EXPECT_EQ(a.fBottomMargin, b.fBottomMargin);
    EXPECT_EQ(a.fRightMargin, b.fRightMargin);
    // The loop below runs to the count of `a`, so unequal counts would compare rows that one
    // record does not use. ASSERT leaves only this helper; the calling test goes on after it.
    ASSERT_EQ(a.fRowCount, b.fRowCount);
    for (std::int32_t r = 1; r <= a.fRowCount; ++r) {
        EXPECT_EQ(a.fRowRowHeight[r], b.fRowRowHeight[r]) << "row " << r;
        // Stops the comparison at the first row whose cell counts differ, for the same reason as
        // with the row count; later rows are then not compared at all.
        ASSERT_EQ(a.fRowColumnCount[r], b.fRowColumnCount[r]) << "row " << r;
        for (std::int32_t c = 1; c <= a.fRowColumnCount[r]; ++c) {
            SCOPED_TRACE(testing::Message() << "cell " << r << "," << c);
            EXPECT_EQ(a.fRowColColumnWidth(r, c), b.fRowColColumnWidth(r, c));
            EXPECT_EQ(a.fRowColIsPicture(r, c), b.fRowColIsPicture(r, c));
            EXPECT_EQ(a.fRowColImageStretch(r, c), b.fRowColImageStretch(r, c));
            EXPECT_EQ(a.fRowColText(r, c), b.fRowColText(r, c));
            EXPECT_EQ(a.fRowColWrapLines(r, c), b.fRowColWrapLines(r, c));
            EXPECT_EQ(a.fRowColBold(r, c), b.fRowColBold(r, c));
            EXPECT_EQ(a.fRowColCellColor(r, c), b.fRowColCellColor(r, c));
            EXPECT_EQ(a.fRowColTextColor(r, c), b.fRowColTextColor(r, c));
            EXPECT_EQ(a.fRowColWindowsFont(r, c), b.fRowColWindowsFont(r, c));
            EXPECT_EQ(a.fRowColWindowsSize(r, c), b.fRowColWindowsSize(r, c));
            EXPECT_EQ(a.fRowColMacintoshFont(r, c), b.fRowColMacintoshFont(r, c));
            EXPECT_EQ(a.fRowColMacintoshSize(r, c), b.fRowColMacintoshSize(r, c));
            EXPECT_EQ(a.fRowColLinuxFont(r, c), b.fRowColLinuxFont(r, c));
            EXPECT_EQ(a.fRowColLinuxSize(r, c), b.fRowColLinuxSize(r, c));
            EXPECT_EQ(a.fRowColHorizontalJustification(r, c), b.fRowColHorizontalJustification(r, c));
            EXPECT_EQ(a.fRowColVerticalJustification(r, c), b.fRowColVerticalJustification(r, c));
            EXPECT_EQ(a.fRowColCellMarginTop(r, c), b.fRowColCellMarginTop(r, c));
            EXPECT_EQ(a.fRowColCellMarginLeft(r, c), b.fRowColCellMarginLeft(r, c));
            EXPECT_EQ(a.fRowColCellMarginBottom(r, c), b.fRowColCellMarginBottom(r, c));
            EXPECT_EQ(a.fRowColCellMarginRight(r, c), b.fRowColCellMarginRight(r, c));
            EXPECT_EQ(a.fRowColImageID(r, c), b.fRowColImageID(r, c));
            EXPECT_EQ(a.fRowColActionID(r, c), b.fRowColActionID(r, c));
        }
    }
}

// The table element as the document reader meets it: table n of the text's "Tables".
std::unique_ptr<TableRec> readTable(const QString &text, std::int32_t version, std::int32_t n = 1)
{
    // The root stands for the whole text, so its first child is the "Tables" element and that
    // element's child n is the table wanted. The position counts children of any name, starting at
    // 1.
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(text);
    // The conditional keeps a text without any element from being dereferenced; it ends in a null
    // reference, just as a missing table n is meant to.
    KvXMLRef element = root->childAt(1) ? root->childAt(1)->childAt(n) : nullptr;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in void
    // functions. The failure is recorded, and the caller still gets a non-null record holding what
    // Init gave it.
    EXPECT_TRUE(element) << text.toStdString();
    auto table = std::make_unique<TableRec>();
    // Row 0 and cell 0 give the table its own defaults but leave row 1 at zero. With 1, 1 here, a
    // file lacking a row height or cells would seem to have a height of 20 and one cell.
    table->Init(n, 0, 0, version);
    if (element)
        table->Read(*element);
    return table;
}

// Puts the records into one "Tables" element in the order given, so the first becomes child 1 for
// readTable, the second child 2. The pointers are dereferenced unchecked and must not be null.
QString writeTables(std::initializer_list<const TableRec *> tables)
{
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef element = root->CreateChildNode(0, TXMLNode::Element);
    // "Name" sets the element's tag and does not appear as an attribute: the expected text in the
    // layout test begins with <Tables Count="1">.
    element->SetAttribute("Name", "Tables");
    element->SetAttribute("Count", QString::number(tables.size()));
    for (const TableRec *t : tables)
        t->Write(*element);
    return root->WriteToString();
}

// The arguments are the table number, which ends up in the title, then the row and the cell to
// reset, then the version. A row and cell of 1 make the new table usable at once.
TEST(TableRecInit, NewTableHasOneDefaultCell)
{
    TableRec t;
    t.Init(5, 1, 1, 4);
    EXPECT_EQ(t.fTitle, "Untitled Table 5");
    EXPECT_EQ(t.fAlignment, -2);
    EXPECT_EQ(t.fBackgroundColor, "White");
    EXPECT_EQ(t.fBorderColor, "Black");
    EXPECT_EQ(t.fTopMargin + t.fLeftMargin + t.fBottomMargin + t.fRightMargin, 0);
    EXPECT_EQ(t.fRowCount, 1);
    EXPECT_EQ(t.fOldVersion, 4);
    EXPECT_EQ(t.fRowRowHeight[1], 20);
    EXPECT_EQ(t.fRowColumnCount[1], 1);
    expectDefaultCell(t, 1, 1);
}

// The same form of call that readTable makes. The defaults land in row 0, cell 0, where no counted
// row can show them.
TEST(TableRecInit, ReaderCallTouchesOnlyTheScratchRow)
{
    TableRec t;
    t.Init(7, 0, 0, 3);
    EXPECT_EQ(t.fTitle, "Untitled Table 7");
    // The row count is 1 even though row 1 has not been set up, so an element without "Rows" reads
    // as a table with one empty row.
    EXPECT_EQ(t.fRowCount, 1);
    EXPECT_EQ(t.fOldVersion, 3);
    // Row 1 keeps the zeros and empty strings of a new record instead of the defaults 20, 1, 100
    // and "Background". Whatever a file leaves out of a row therefore stays visibly blank.
    EXPECT_EQ(t.fRowRowHeight[1], 0);
    EXPECT_EQ(t.fRowColumnCount[1], 0);
    EXPECT_EQ(t.fRowColColumnWidth(1, 1), 0);
    EXPECT_EQ(t.fRowColCellColor(1, 1), "");
    EXPECT_EQ(t.fRowRowHeight[0], 20);
    EXPECT_EQ(t.fRowColumnCount[0], 1);
    expectDefaultCell(t, 0, 0);
}

// Number 0 means "this row only": title, colours, margins, alignment and row count survive, while
// the given row gets its default height, a cell count of 1 and one default cell.
TEST(TableRecInit, NumberZeroResetsOneRowAndKeepsTheTable)
{
    TableRec t;
    t.Init(2, 1, 1, 1);
    t.fTitle = "Kept";
    t.fAlignment = 1;
    t.fBackgroundColor = "Cyan";
    t.fBorderColor = "Red";
    t.fTopMargin = 3;
    t.fRightMargin = 9;
    t.fRowCount = 5;
    for (std::int32_t r = 1; r <= 5; ++r) {
        // A height of its own for each row, 41 to 45, lets the checks tell an untouched row from
        // one that was reset or overwritten by its neighbour.
        t.fRowRowHeight[r] = 40 + r;
        t.fRowColumnCount[r] = 4;
        for (std::int32_t c = 1; c <= 4; ++c) {
            t.fRowColColumnWidth(r, c) = 33;
            t.fRowColText(r, c) = "old";
        }
    }

    t.Init(0, 3, 1, 4);
    EXPECT_EQ(t.fTitle, "Kept");
    EXPECT_EQ(t.fAlignment, 1);
    EXPECT_EQ(t.fBackgroundColor, "Cyan");
    EXPECT_EQ(t.fBorderColor, "Red");
    EXPECT_EQ(t.fTopMargin, 3);
    EXPECT_EQ(t.fRightMargin, 9);
    EXPECT_EQ(t.fRowCount, 5);
    // The version is taken over even with number 0: it was 1 after the first Init and is 4 now,
    // unlike the table's other values.
    EXPECT_EQ(t.fOldVersion, 4);
    EXPECT_EQ(t.fRowRowHeight[3], 20);
    EXPECT_EQ(t.fRowColumnCount[3], 1);
    expectDefaultCell(t, 3, 1);
    // Cells 2 to 4 of the reset row keep their old contents, only hidden by the new count of 1.
    // Code that raises the count again has to call InitCol for the added cells, or the old width
    // 33 and text "old" come back.
    EXPECT_EQ(t.fRowColColumnWidth(3, 2), 33);
    EXPECT_EQ(t.fRowColText(3, 4), "old");
    EXPECT_EQ(t.fRowRowHeight[2], 42);
    EXPECT_EQ(t.fRowColumnCount[2], 4);

    // Another column: the count still becomes 1, and only the given cell is reset.
    t.Init(0, 4, 3, 4);
    // The reset cell 3 now lies beyond the count, while the cell that is counted, number 1, still
    // has its old values. Callers that need a clean row must therefore pass cell 1.
    EXPECT_EQ(t.fRowColumnCount[4], 1);
    expectDefaultCell(t, 4, 3);
    EXPECT_EQ(t.fRowColColumnWidth(4, 1), 33);
    EXPECT_EQ(t.fRowColText(4, 1), "old");
}

TEST(TableRecGeometry, PointFindsTheCellUnderIt)
{
    struct Case { const char *label; std::int32_t x, y, row, column; };
    TableRec one;
    one.Init(1, 1, 1, 4);
    // Edges are half-open. With a width of 100 and a height of 20, the point 99,19 is the last
    // inside; x = 100 or y = 20 already misses, so neighbouring cells never share a pixel.
    for (const Case &c : std::vector<Case>{{"top-left corner", 0, 0, 1, 1},
                                           {"last pixel inside", 99, 19, 1, 1},
                                           {"right edge", 100, 0, 0, 0},
                                           {"bottom edge", 0, 20, 0, 0},
                                           {"left of the table", -1, 5, 0, 0}}) {
        // -9 is neither a valid index nor the 0,0 of a miss, so these checks also prove that the
        // method writes both results when it finds nothing.
        std::int32_t row = -9, column = -9;
        one.TableRowColAtXY(c.x, c.y, row, column);
        EXPECT_EQ(row, c.row) << c.label;
        EXPECT_EQ(column, c.column) << c.label;
    }

    // Row 1 gets two cells and is 200 wide, row 2 gets one and is 100 wide. The lookup has to use
    // the cell count of the row it has found, not that of the first row.
    TableRec ragged;
    ragged.Init(1, 1, 1, 4);
    ragged.fRowCount = 2;
    ragged.fRowColumnCount[1] = 2;
    // The count alone does not prepare a cell: without this call, cell 2 would still have width 0
    // and the point at x = 150 would hit nothing.
    ragged.InitCol(1, 2);
    // Number 0 keeps the row count of 2 set above; a call with the table's number would put it
    // back to 1.
    ragged.Init(0, 2, 1, 4);
    TableRec margins;
    margins.Init(1, 1, 1, 4);
    margins.fLeftMargin = 10;
    margins.fTopMargin = 5;
    // The table is held by reference, so the records above must outlive the list of cases. They
    // are locals of the same test, declared before it.
    struct Case2 { const char *label; const TableRec &table; std::int32_t x, y, row, column; };
    // At y = 25 the point is in row 2, which covers 20 to 39; x = 150 is past its only cell,
    // though row 1 has a cell there. The margins move the origin to 10,5, so x = 9 misses although
    // y = 10 is within the row.
    for (const Case2 &c : std::vector<Case2>{{"second cell of row 1", ragged, 150, 5, 1, 2},
                                             {"past the end of row 2", ragged, 150, 25, 0, 0},
                                             {"row 2", ragged, 0, 25, 2, 1},
                                             {"in the left margin", margins, 9, 10, 0, 0},
                                             {"first pixel past the margins", margins, 10, 5, 1, 1}}) {
        std::int32_t row = -9, column = -9;
        c.table.TableRowColAtXY(c.x, c.y, row, column);
        EXPECT_EQ(row, c.row) << c.label;
        EXPECT_EQ(column, c.column) << c.label;
    }
}

TEST(TableRecGeometry, HugeWidthsDoNotWrapRoundToAPhantomCell)
{
    // Widths come from files unchecked; summed in 32 bits the third cell would start at
    // -1296 and catch a point left of the table.
    TableRec t;
    t.Init(1, 1, 1, 4);
    t.fRowColumnCount[1] = 3;
    t.fRowColColumnWidth(1, 1) = 2147483000;
    t.fRowColColumnWidth(1, 2) = 2147483000;
    t.fRowColColumnWidth(1, 3) = 10;
    std::int32_t row = -9, column = -9;
    // The wrapped third cell, 10 wide, would cover -1296 to -1287, which includes this point.
    // Summed without wrapping, it starts at 4294966000 and no 32-bit point reaches it.
    t.TableRowColAtXY(-1290, 0, row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0);
    // ... and the second cell, whose right edge lies past the 32-bit range, would be lost.
    t.TableRowColAtXY(2147483646, 0, row, column);
    // The second cell starts at 2147483000, so the point lies 646 pixels into it. Its right edge,
    // 4294966000, must be compared in a wider type for this to be a hit.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 2);
}

TEST(TableElement, WriteGivesTheElementLayout)
{
    TableRec t;
    t.Init(1, 1, 1, 4);
    // Title and cell text are written as hex, four digits for each UTF-16 unit with the low byte
    // first: "A" is 0x0041 and gives 4100, "b" gives 6200.
    t.fTitle = "Ab";
    t.fBackgroundColor = "Off White";
    t.fBorderColor = "Dark Gray";
    // The four table margins differ from one another, as do the four cell margins further down, so
    // two fields swapped in Write would change the text.
    t.fTopMargin = 5;
    t.fLeftMargin = 6;
    t.fBottomMargin = 7;
    t.fRightMargin = 8;
    t.fAlignment = -1;
    t.fRowCount = 2;
    t.fRowRowHeight[1] = 21;
    t.fRowColColumnWidth(1, 1) = 120;
    t.fRowColIsPicture(1, 1) = true;
    t.fRowColImageStretch(1, 1) = false;
    t.fRowColText(1, 1) = "x|y";
    t.fRowColWrapLines(1, 1) = true;
    t.fRowColBold(1, 1) = true;
    t.fRowColCellColor(1, 1) = "Light Red";
    t.fRowColTextColor(1, 1) = "Blue";
    t.fRowColWindowsFont(1, 1) = "Arial";
    t.fRowColWindowsSize(1, 1) = 11;
    t.fRowColMacintoshFont(1, 1) = "Default";
    t.fRowColMacintoshSize(1, 1) = 0;
    t.fRowColLinuxFont(1, 1) = "Sans";
    t.fRowColLinuxSize(1, 1) = 13;
    t.fRowColHorizontalJustification(1, 1) = 1;
    t.fRowColVerticalJustification(1, 1) = -1;
    t.fRowColCellMarginTop(1, 1) = 1;
    t.fRowColCellMarginLeft(1, 1) = 2;
    t.fRowColCellMarginBottom(1, 1) = 3;
    t.fRowColCellMarginRight(1, 1) = 4;
    t.fRowColImageID(1, 1) = 7;
    t.fRowColActionID(1, 1) = 9;
    t.fRowRowHeight[2] = 0; // a row without cells
    t.fRowColumnCount[2] = 0;
    t.fRowColumnCount[3] = 4; // beyond the row count: not written
    t.fRowColText(1, 2) = "beyond the cell count: not written";

    // Fixes order, indentation and line ends to the character: lines end in a carriage return, and
    // the text also starts with one. Colours and fonts stay plain while "x|y" becomes
    // 78007C007900. The row without cells still writes its "Columns", closed in one tag with a
    // Count of 0.
    EXPECT_EQ(writeTables({&t}),
              "\r<Tables Count=\"1\">\r"
              "\r<Table>\r"
              "\t<Title>41006200</Title>\r"
              "\t<BackgroundColor>Off White</BackgroundColor>\r"
              "\t<BorderColor>Dark Gray</BorderColor>\r"
              "\t<TopMargin>5</TopMargin>\r"
              "\t<LeftMargin>6</LeftMargin>\r"
              "\t<BottomMargin>7</BottomMargin>\r"
              "\t<RightMargin>8</RightMargin>\r"
              "\t<Alignment>-1</Alignment>\r"
              "\t<Rows Count=\"2\">\r"
              "\t\t<Row>\r"
              "\t\t\t<RowHeight>21</RowHeight>\r"
              "\t\t\t<Columns Count=\"1\">\r"
              "\t\t\t\t<Column>\r"
              "\t\t\t\t\t<ColumnWidth>120</ColumnWidth>\r"
              "\t\t\t\t\t<IsPicture>true</IsPicture>\r"
              "\t\t\t\t\t<ImageStretch>false</ImageStretch>\r"
              "\t\t\t\t\t<Text>78007C007900</Text>\r"
              "\t\t\t\t\t<WrapLines>true</WrapLines>\r"
              "\t\t\t\t\t<Bold>true</Bold>\r"
              "\t\t\t\t\t<CellColor>Light Red</CellColor>\r"
              "\t\t\t\t\t<TextColor>Blue</TextColor>\r"
              "\t\t\t\t\t<WindowsFont>Arial</WindowsFont>\r"
              "\t\t\t\t\t<WindowsSize>11</WindowsSize>\r"
              "\t\t\t\t\t<MacintoshFont>Default</MacintoshFont>\r"
              "\t\t\t\t\t<MacintoshSize>0</MacintoshSize>\r"
              "\t\t\t\t\t<LinuxFont>Sans</LinuxFont>\r"
              "\t\t\t\t\t<LinuxSize>13</LinuxSize>\r"
              "\t\t\t\t\t<HorizontalJustification>1</HorizontalJustification>\r"
              "\t\t\t\t\t<VerticalJustification>-1</VerticalJustification>\r"
              "\t\t\t\t\t<CellMarginTop>1</CellMarginTop>\r"
              "\t\t\t\t\t<CellMarginLeft>2</CellMarginLeft>\r"
              "\t\t\t\t\t<CellMarginBottom>3</CellMarginBottom>\r"
              "\t\t\t\t\t<CellMarginRight>4</CellMarginRight>\r"
              "\t\t\t\t\t<ImageID>7</ImageID>\r"
              "\t\t\t\t\t<ActionID>9</ActionID>\r"
              "\t\t\t\t</Column>\r"
              "\t\t\t</Columns>\r"
              "\t\t</Row>\r"
              "\t\t<Row>\r"
              "\t\t\t<RowHeight>0</RowHeight>\r"
              "\t\t\t<Columns Count=\"0\"/>\r"
              "\t\t</Row>\r"
              "\t</Rows>\r"
              "</Table>\r"
              "</Tables>\r");
}

// Whatever the counts cover has to survive writing and reading, at the smallest and largest sizes
// and with characters that need escaping or two UTF-16 units.
TEST(TableElement, WrittenTablesReadBackUnchanged)
{
    struct Case
    {
        const char *label;
        QString title;
        QString text;
        std::int32_t rows;
        std::int32_t cells; // 0: every row its own count
    };
    // The ragged case has 12 rows so that its cell counts pass through the whole range of 1 to 10
    // and start again; the largest case fills the 100 rows of 10 cells that a record can hold.
    const std::vector<Case> cases = {
        {"non-ASCII and markup", "Größe & <Maß> €", "日本語|a<b&c|😀", 2, 3},
        {"free slot", "", "", 1, 1},
        {"no rows", "Empty", "", 0, 1},
        {"ragged rows", "Ragged", "cell", 12, 0},
        {"largest table", "Full", "ü", 100, 10},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.label);
        TableRec t;
        t.Init(3, 1, 1, 4);
        t.fTitle = k.title;
        t.fAlignment = 1;
        t.fBackgroundColor = "Light Yellow";
        t.fBorderColor = "Green";
        t.fTopMargin = -4;
        t.fLeftMargin = 11;
        t.fBottomMargin = 12;
        t.fRightMargin = 13;
        t.fRowCount = k.rows;
        for (std::int32_t r = 1; r <= k.rows; ++r) {
            t.fRowRowHeight[r] = 10 + r;
            // With 0 cells given, row 1 gets 2 cells, row 9 gets 10, row 10 gets 1 and row 12 gets
            // 3; the result never leaves the range 1 to 10.
            t.fRowColumnCount[r] = k.cells ? k.cells : 1 + r % 10;
            for (std::int32_t c = 1; c <= t.fRowColumnCount[r]; ++c) {
                // Unique per cell, because c stays below 100: row 2, cell 3 gives 203. A value
                // that lands in another cell or another field is then noticed.
                const std::int32_t n = 100 * r + c;
                t.fRowColColumnWidth(r, c) = n;
                // Different divisors keep the four flags from moving together. For n = 203, the
                // first three remainders are 1, 2 and 3, so those flags are true, while 203 % 7 is
                // 0 and bold is false.
                t.fRowColIsPicture(r, c) = n % 2;
                t.fRowColImageStretch(r, c) = n % 3;
                t.fRowColText(r, c) = k.text + QString::number(n);
                t.fRowColWrapLines(r, c) = n % 5;
                t.fRowColBold(r, c) = n % 7;
                t.fRowColCellColor(r, c) = "Purple";
                t.fRowColTextColor(r, c) = "Brown";
                t.fRowColWindowsFont(r, c) = "W" + QString::number(n);
                t.fRowColWindowsSize(r, c) = n + 1;
                t.fRowColMacintoshFont(r, c) = "M" + QString::number(n);
                t.fRowColMacintoshSize(r, c) = n + 2;
                t.fRowColLinuxFont(r, c) = "L" + QString::number(n);
                t.fRowColLinuxSize(r, c) = n + 3;
                t.fRowColHorizontalJustification(r, c) = -1;
                t.fRowColVerticalJustification(r, c) = 1;
                t.fRowColCellMarginTop(r, c) = n + 4;
                t.fRowColCellMarginLeft(r, c) = n + 5;
                t.fRowColCellMarginBottom(r, c) = n + 6;
                t.fRowColCellMarginRight(r, c) = -n;
                t.fRowColImageID(r, c) = n + 7;
                t.fRowColActionID(r, c) = n + 8;
            }
        }
        // Written first, so that the table under test is child 2. A reader that always took the
        // first table would return this one and fail the comparison.
        TableRec other;
        other.Init(4, 1, 1, 4);
        // Version 4 is needed here, since Write encodes the texts as hex and a reader told version
        // 3 would leave them that way.
        const std::unique_ptr<TableRec> read = readTable(writeTables({&other, &t}), 4, 2);
        expectSameStored(t, *read);
    }
}

TEST(TableElement, ReadMatchesNamesAndKeepsNumbering)
{
    struct Case
    {
        const char *label;
        std::int32_t version;
        QString element;
        // Gets the finished record; each case checks just the values its element is about.
        std::function<void(const TableRec &)> check;
    };
    const std::vector<Case> cases = {
        {"version 3 keeps texts as stored", 3,
         "<Table><Title><![CDATA[a < b]]></Title><Rows Count=\"1\"><Row><Columns Count=\"1\"><Column>"
         "<Text>41004200</Text></Column></Columns></Row></Rows></Table>",
         [](const TableRec &t) {
             // Below version 4 the text is taken literally, even where it would decode as hex:
             // "41004200" stays eight digits.
             EXPECT_EQ(t.fTitle, "a < b");
             EXPECT_EQ(t.fRowColText(1, 1), "41004200");
         }},
        {"version 4 decodes texts but never colour or font names", 4,
         "<Table><Title>E900</Title><BorderColor>4100</BorderColor><Rows Count=\"1\"><Row><Columns Count=\"1\">"
         "<Column><Text>41004200</Text><CellColor>4100</CellColor><MacintoshFont>4100</MacintoshFont>"
         "</Column></Columns></Row></Rows></Table>",
         [](const TableRec &t) {
             // E900 is the unit 0x00E9, low byte first. The colour and font values further down
             // look like hex as well but must come back as "4100", since Write never encodes them.
             EXPECT_EQ(t.fTitle, "é");
             EXPECT_EQ(t.fRowColText(1, 1), "AB");
             EXPECT_EQ(t.fBorderColor, "4100");
             EXPECT_EQ(t.fRowColCellColor(1, 1), "4100");
             EXPECT_EQ(t.fRowColMacintoshFont(1, 1), "4100");
         }},
        {"names in any letter case", 4,
         "<table><title>4100</title><ROWS count=\"1\"><row><rowheight>7</rowheight><COLUMNS COUNT=\"1\">"
         "<column><TEXT>4200</TEXT><bold>TRUE</bold></column></COLUMNS></row></ROWS></table>",
         [](const TableRec &t) {
             // Matching ignores case for element names, for the Count attribute and for the value
             // of a flag, here "TRUE".
             EXPECT_EQ(t.fTitle, "A");
             EXPECT_EQ(t.fRowCount, 1);
             EXPECT_EQ(t.fRowRowHeight[1], 7);
             EXPECT_EQ(t.fRowColumnCount[1], 1);
             EXPECT_EQ(t.fRowColText(1, 1), "B");
             EXPECT_TRUE(t.fRowColBold(1, 1));
         }},
        {"no title and no rows: a free slot with one empty row", 4, "<Table><Alignment>1</Alignment></Table>",
         [](const TableRec &t) {
             // A missing title clears the "Untitled Table 1" that Init set, while a missing
             // background colour keeps the default. An empty title is what marks the slot as free.
             EXPECT_EQ(t.fTitle, "");
             EXPECT_EQ(t.fAlignment, 1);
             EXPECT_EQ(t.fBackgroundColor, "White");
             EXPECT_EQ(t.fRowCount, 1);
             EXPECT_EQ(t.fRowRowHeight[1], 0);
             EXPECT_EQ(t.fRowColumnCount[1], 0);
         }},
        {"fewer rows than the count", 4,
         "<Table><Rows Count=\"3\"><Row><RowHeight>5</RowHeight></Row><Row><RowHeight>6</RowHeight></Row>"
         "</Rows></Table>",
         [](const TableRec &t) {
             // The Count attribute decides the number of rows, not the elements found; row 3 has
             // no element and keeps the zeros from Init.
             EXPECT_EQ(t.fRowCount, 3);
             EXPECT_EQ(t.fRowRowHeight[2], 6);
             EXPECT_EQ(t.fRowRowHeight[3], 0);
             EXPECT_EQ(t.fRowColumnCount[1], 0); // no "Columns"
             EXPECT_EQ(t.fRowColumnCount[3], 0);
         }},
        {"more rows than the count fill the next rows", 4,
         "<Table><Rows Count=\"1\"><Row><RowHeight>5</RowHeight></Row><Row><RowHeight>6</RowHeight></Row>"
         "</Rows></Table>",
         [](const TableRec &t) {
             // The second row is stored in slot 2 but stays outside the count, so Write would not
             // bring it back out.
             EXPECT_EQ(t.fRowCount, 1);
             EXPECT_EQ(t.fRowRowHeight[2], 6);
         }},
        {"other children do not shift rows or cells; the later value stays", 4,
         "<Table><Rows Count=\"2\"><Row><Columns Count=\"2\"><Column><ColumnWidth>1</ColumnWidth></Column>"
         "<Note>x</Note><Column><ColumnWidth>2</ColumnWidth><ColumnWidth>3</ColumnWidth></Column>"
         "</Columns></Row><Other/><Row><RowHeight>9</RowHeight><Junk>1</Junk></Row></Rows></Table>",
         [](const TableRec &t) {
             // Only "Row" and "Column" children advance the position: the "Note" between the cells
             // and the "Other" between the rows take no number. Of the two widths in the second
             // cell, the later one, 3, wins.
             EXPECT_EQ(t.fRowColColumnWidth(1, 1), 1);
             EXPECT_EQ(t.fRowColColumnWidth(1, 2), 3);
             EXPECT_EQ(t.fRowRowHeight[2], 9);
         }},
        {"a second Rows starts again at row 1", 4,
         "<Table><Rows Count=\"2\"><Row><RowHeight>5</RowHeight></Row><Row><RowHeight>6</RowHeight></Row></Rows>"
         "<Rows Count=\"1\"><Row><RowHeight>8</RowHeight></Row></Rows></Table>",
         [](const TableRec &t) {
             // The second "Rows" replaces the count and starts filling at row 1 again but clears
             // nothing, so row 2 keeps the 6 from the first list.
             EXPECT_EQ(t.fRowCount, 1);
             EXPECT_EQ(t.fRowRowHeight[1], 8);
             EXPECT_EQ(t.fRowRowHeight[2], 6);
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.label);
        k.check(*readTable("<Tables Count=\"1\">" + k.element + "</Tables>", k.version));
    }
}

TEST(TableElement, CountsAndPositionsFromAFileStayWithinTheTable)
{
    struct Case
    {
        // Counts are kept as text so that a case can hold what no integer can: words, nothing at
        // all, or a number beyond 32 bits.
        const char *rowCount;
        std::int32_t rowElements;
        const char *cellCount;
        std::int32_t cellElements;
        std::int32_t expectRows;
        std::int32_t expectCells;
    };
    // Too large a count is cut to 100 rows or 10 cells, including 2147483648, which would turn
    // negative if it wrapped in 32 bits. Negative, empty or non-numeric counts become 0. The
    // number of elements varies separately, so surplus elements are tested as well.
    const std::vector<Case> cases = {
        {"1000", 105, "50", 12, 100, 10},
        {"99999999999", 101, "2147483648", 11, 100, 10},
        {"-4", 2, "-1", 2, 0, 0},
        {"abc", 1, "", 1, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.rowCount << " rows, " << k.cellCount << " cells");
        QString text = QString("<Tables><Table><Rows Count=\"%1\">").arg(k.rowCount);
        for (std::int32_t r = 1; r <= k.rowElements; ++r) {
            text += QString("<Row><RowHeight>%1</RowHeight><Columns Count=\"%2\">").arg(r).arg(k.cellCount);
            for (std::int32_t c = 1; c <= k.cellElements; ++c)
                text += QString("<Column><ColumnWidth>%1</ColumnWidth></Column>").arg(c);
            text += "</Columns></Row>";
        }
        text += "</Rows></Table></Tables>";

        const std::unique_ptr<TableRec> t = readTable(text, 4);
        EXPECT_EQ(t->fRowCount, k.expectRows);
        EXPECT_EQ(t->fRowColumnCount[1], k.expectCells);
        // With 105 row elements the last one that fits is row 100, and its height must be 100: a
        // value of 105 would mean that surplus rows were written over it. With a count of 0 the
        // elements are stored all the same, so row 2 of the "-4" case has height 2.
        const std::int32_t lastRow = std::min(k.rowElements, TableRec::MaxRows);
        const std::int32_t lastCell = std::min(k.cellElements, TableRec::MaxColumns);
        EXPECT_EQ(t->fRowRowHeight[lastRow], lastRow);
        EXPECT_EQ(t->fRowColColumnWidth(lastRow, lastCell), lastCell);
    }
}

TEST(TableElement, WriteHoldsCountsToTheTable)
{
    TableRec t;
    t.Init(1, 1, 1, 4);
    // Both counts exceed the record's 100 rows and 10 cells. Write has to limit them itself, as
    // the fields are open and nothing checks an assignment.
    t.fRowCount = 150;
    t.fRowColumnCount[1] = 20;
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    t.Write(*root);
    // Eight elements come before "Rows": the title, two colours, four margins and the alignment.
    // Within a row, "Columns" is child 2, after the height. Adding an element to the layout moves
    // these positions.
    const KvXMLRef rows = root->childAt(1)->childAt(9);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->GetAttribute("Count"), "100");
    EXPECT_EQ(rows->childCount(), 100);
    const KvXMLRef columns = rows->childAt(1)->childAt(2);
    EXPECT_EQ(columns->GetAttribute("Count"), "10");
    EXPECT_EQ(columns->childCount(), 10);

    t.fRowCount = -3;
    // A fresh root, because Write appends: with the old one, child 1 would still be the table of
    // 100 rows. The negative count has to come out as 0.
    root = KvXML::create(TXMLNode::DocumentRoot);
    t.Write(*root);
    EXPECT_EQ(root->childAt(1)->childAt(9)->GetAttribute("Count"), "0");
    EXPECT_EQ(root->childAt(1)->childAt(9)->childCount(), 0);
}

} // namespace
