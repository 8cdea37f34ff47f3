// The table editor's cell box, rows and cells, preview and property copying, each as cells
// before and after what the author does in the window.
#include "document/preferences.h"
#include "foundation/line_break.h"
#include "platform/fonts.h"
#include "tables/cell_property_dlg.h"
#include "tables/table_defn_dlg.h"
#include "view/t_view.h"
#include "foundation/list_sorting.h"
#include "xml/kv_xml.h"
#include "xml/xml_node.h"

#include "table_windows_fixture.h"
#include "tests/support/control_input.h"
#include "tests/support/mouse_input.h"

#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Shared helpers for the suites below. It is not a test by itself: each suite adds testing::Test
// or TestWithParam beside it, so that plain and parameterised suites can use the same helpers.
class CellWindow : public TableWindowsFixture
{
protected:
    // The main window's start-up sets the line break of texts.
    CellWindow() { ViewConst::gCR = QStringLiteral("\r"); }

    TableDefnDlg &editor() { return windows.tableDefnDlg(); }
    // The table the editor is working on, there once Init has loaded one. Tests that stop before
    // the editor's OK look here; tests of what OK stores look at the document's table instead.
    TableRec &edited() { return *editor().fEditTable; }
    // This overload hides the fixture's click of the same name, hence the qualified call.
    void click(const char *name) { TableWindowsFixture::click(editor(), name); }
    // A press on the preview at (x, y) of its canvas.
    void clickPreview(int x, int y) { ControlInput::click(editor(), QStringLiteral("TableImage"), QPoint(x, y)); }
    // Table 1 with rows of the given cell texts; every cell 55 wide and every row 33 high, so
    // that a cell or row made afresh shows by its default width of 100 and height of 20.
    TableRec &tableOf(const std::vector<std::vector<QString>> &rows)
    {
        TableRec &t = addTable(1, "T");
        t.fRowCount = std::int32_t(rows.size());
        for (std::int32_t r = 1; r <= t.fRowCount; ++r) {
            // Rows and cells count from 1 in the table and from 0 in the vectors, so row 1 comes
            // from rows[0].
            const auto &cells = rows[std::size_t(r - 1)];
            t.Init(0, r, 1, 4);
            t.fRowRowHeight[r] = 33;
            t.fRowColumnCount[r] = std::int32_t(cells.size());
            for (std::int32_t c = 1; c <= t.fRowColumnCount[r]; ++c) {
                // The cell is set up before its width and text are assigned, so that the set-up's
                // defaults cannot overwrite them.
                t.InitCol(r, c);
                t.fRowColColumnWidth(r, c) = 55;
                t.fRowColText(r, c) = cells[std::size_t(c - 1)];
            }
        }
        return t;
    }
    std::vector<std::vector<QString>> textsOf(const TableRec &t)
    {
        // The reverse of tableOf. It reads only as far as the row and cell counts, so what is left
        // in storage behind a deleted cell does not show up in the result.
        std::vector<std::vector<QString>> rows;
        for (std::int32_t r = 1; r <= t.fRowCount; ++r) {
            rows.emplace_back();
            for (std::int32_t c = 1; c <= t.fRowColumnCount[r]; ++c)
                rows.back().push_back(t.fRowColText(r, c));
        }
        return rows;
    }
};

// --- The cell box: what a cell shows, and what it stores after the author's change. ---

struct CellCase
{
    std::string name;
    // This step and the next two may be {}, and the test then skips them.
    std::function<void(TableRec &)> stored;             // the cell (1, 1) before
    std::function<void(TableDefnDlg &)> shows;          // what the loaded controls show
    std::function<void(TableDefnDlg &)> edit;           // the author's change
    // Called without a check, so each case must supply it; an empty std::function would throw.
    std::function<void(const TableRec &)> storedAfter;  // the cell after OK
};

// Without this, a failing test would print the case as raw bytes instead of its name.
void PrintTo(const CellCase &c, std::ostream *os) { *os << c.name; }

class CellBox : public CellWindow, public testing::TestWithParam<CellCase>
{
};

TEST_P(CellBox, LoadsAndSaves)
{
    TableRec &t = addTable(1, "T");
    // The cell is changed before Init, because Init is what loads it into the controls. What they
    // show is checked next, before the author's edit can alter it.
    if (GetParam().stored)
        GetParam().stored(t);
    editor().Init(host, 1);
    if (GetParam().shows)
        GetParam().shows(editor());
    if (GetParam().edit)
        GetParam().edit(editor());
    click("OKBtn");
    // Read from the document's table after OK, so the case covers the whole way from stored value
    // through the controls and back.
    GetParam().storedAfter(t);
}

const QString kText = QStringLiteral("Text");

// Fields run in the order name, stored, shows, edit, storedAfter. In the memo a bar appears as a
// return, and on OK both a return and a typed bar are stored as a bar, so x\ry|z becomes x|y|z. A
// font size of 0 is shown as Default; Default in any letter case, or letters that are no number,
// is stored as 0. Action numbers such as 5000 or -3 come through an unedited OK unchanged.
const CellCase kCellCases[] = {
    {"NewTableDefaults", {},
     [](TableDefnDlg &e) {
         EXPECT_EQ(e.RowColGroupBox.caption(), "Row 1 Column 1 Properties");
         EXPECT_EQ(e.RowHeightEdit.text(), "20");
         EXPECT_EQ(e.ColumnWidth.text(), "100");
         EXPECT_EQ(e.ActionPopup.text(), "No Action");
         EXPECT_TRUE(e.TextRadio.value());
         EXPECT_FALSE(e.PictureRadio.value());
         EXPECT_FALSE(e.BoldCheckBox.value());
         EXPECT_FALSE(e.WrapCheckBox.value());
         EXPECT_EQ(e.TextColorPopup.text(), "Black");
         EXPECT_EQ(e.CellColorPopup.text(), "Background");
         EXPECT_TRUE(e.HLeftRadio.value());
         EXPECT_TRUE(e.VBottomRadio.value());
         EXPECT_EQ(e.MacintoshFontEdit.text(), "Times");
         EXPECT_EQ(e.MacintoshSizeEdit.text(), "10");
         EXPECT_EQ(e.WindowsFontEdit.text(), "Times");
         EXPECT_EQ(e.WindowsSizeEdit.text(), "10");
         for (auto *margin : {&e.CellTopEdit, &e.CellLeftEdit, &e.CellBottomEdit, &e.CellRightEdit})
             EXPECT_EQ(margin->text(), "0");
         EXPECT_EQ(e.Memo.text(), "");
         // The picture controls stay hidden while the cell holds text.
         EXPECT_FALSE(e.ImageBtn.isVisible());
         EXPECT_FALSE(e.ImageStretchCheckBox.isVisible());
     },
     {},
     [](const TableRec &t) {
         // A table initialised on its own gives the expected font, so the check holds whatever
         // font name Init stores.
         TableRec fresh;
         fresh.Init(1, 1, 1, 4);
         EXPECT_EQ(t.fRowColMacintoshFont(1, 1), fresh.fRowColMacintoshFont(1, 1));
         EXPECT_EQ(t.fRowColWindowsSize(1, 1), 10);
         // The code -2 is left when horizontal and bottom when vertical. 1 is centre on both axes,
         // while -1 is right horizontally but top vertically, so the two sets of codes cannot be
         // swapped.
         EXPECT_EQ(t.fRowColHorizontalJustification(1, 1), -2);
         EXPECT_EQ(t.fRowColVerticalJustification(1, 1), -2);
         EXPECT_EQ(t.fRowColCellColor(1, 1), "Background");
     }},
    {"BarShowsAsALineBreak", [](TableRec &t) { t.fRowColText(1, 1) = "a|b"; },
     [](TableDefnDlg &e) { EXPECT_EQ(e.Memo.text(), "a\rb"); }, {},
     [](const TableRec &t) { EXPECT_EQ(t.fRowColText(1, 1), "a|b"); }},
    {"TypedLineBreakStoresABar", {}, {},
     [](TableDefnDlg &e) { e.Memo.setText("x\ry|z"); },
     [](const TableRec &t) { EXPECT_EQ(t.fRowColText(1, 1), "x|y|z"); }},
    {"WindowsSizeDefaultInAnyCase", {}, {}, [](TableDefnDlg &e) { e.WindowsSizeEdit.setText("dEfAuLt"); },
     [](const TableRec &t) { EXPECT_EQ(t.fRowColWindowsSize(1, 1), 0); }},
    {"WindowsSizeOfLetters", {}, {}, [](TableDefnDlg &e) { e.WindowsSizeEdit.setText("big"); },
     [](const TableRec &t) { EXPECT_EQ(t.fRowColWindowsSize(1, 1), 0); }},
    {"WindowsSizeZeroShowsDefault", [](TableRec &t) { t.fRowColWindowsSize(1, 1) = 0; },
     [](TableDefnDlg &e) { EXPECT_EQ(e.WindowsSizeEdit.text(), "Default"); }, {},
     [](const TableRec &t) { EXPECT_EQ(t.fRowColWindowsSize(1, 1), 0); }},
    {"MacintoshSizeZeroShowsDefault", [](TableRec &t) { t.fRowColMacintoshSize(1, 1) = 0; },
     [](TableDefnDlg &e) { EXPECT_EQ(e.MacintoshSizeEdit.text(), "Default"); }, {},
     [](const TableRec &t) { EXPECT_EQ(t.fRowColMacintoshSize(1, 1), 0); }},
    {"JustificationCentreTop", {},
     {},
     [](TableDefnDlg &e) {
         e.HCenterRadio.setValue(true);
         e.VTopRadio.setValue(true);
     },
     [](const TableRec &t) {
         EXPECT_EQ(t.fRowColHorizontalJustification(1, 1), 1);
         EXPECT_EQ(t.fRowColVerticalJustification(1, 1), -1);
     }},
    {"JustificationRightCentre", {},
     {},
     [](TableDefnDlg &e) {
         e.HRightRadio.setValue(true);
         e.VCenterRadio.setValue(true);
     },
     [](const TableRec &t) {
         EXPECT_EQ(t.fRowColHorizontalJustification(1, 1), -1);
         EXPECT_EQ(t.fRowColVerticalJustification(1, 1), 1);
     }},
    {"StoredJustificationCodesShow",
     [](TableRec &t) {
         // The opposite direction: stored codes must select the right radio buttons, and an OK
         // without edits must write the same codes back.
         t.fRowColHorizontalJustification(1, 1) = 1;
         t.fRowColVerticalJustification(1, 1) = -1;
     },
     [](TableDefnDlg &e) {
         EXPECT_TRUE(e.HCenterRadio.value());
         EXPECT_FALSE(e.HLeftRadio.value());
         EXPECT_TRUE(e.VTopRadio.value());
         EXPECT_FALSE(e.VBottomRadio.value());
     },
     {},
     [](const TableRec &t) {
         EXPECT_EQ(t.fRowColHorizontalJustification(1, 1), 1);
         EXPECT_EQ(t.fRowColVerticalJustification(1, 1), -1);
     }},
    {"MacintoshFontCopiedIntoWindows", {}, {},
     [](TableDefnDlg &e) { e.MacintoshFontEdit.setListIndex(1); },
     [](const TableRec &t) {
         // Entry 0 of the font popup is Default, so the entry 1 chosen above is the first
         // installed family. Choosing a Macintosh font sets the Windows font as well.
         const QString first = platform::installedFontFamilies().value(0);
         EXPECT_EQ(t.fRowColMacintoshFont(1, 1), first);
         EXPECT_EQ(t.fRowColWindowsFont(1, 1), first);
     }},
    {"MacintoshDefaultFontCopiedIntoWindows", {}, {},
     [](TableDefnDlg &e) { e.MacintoshFontEdit.setListIndex(0); },
     [](const TableRec &t) {
         EXPECT_EQ(t.fRowColMacintoshFont(1, 1), "Default");
         EXPECT_EQ(t.fRowColWindowsFont(1, 1), "Default");
     }},
    {"MacintoshSizeCopiedIntoWindows", {}, {},
     [](TableDefnDlg &e) { e.MacintoshSizeEdit.setListIndex(ViewConst::IndexOfPopup(e.MacintoshSizeEdit, "12")); },
     [](const TableRec &t) {
         // Only the Macintosh size was chosen; the Windows size, 10 in a new cell, must follow it
         // to 12.
         EXPECT_EQ(t.fRowColMacintoshSize(1, 1), 12);
         EXPECT_EQ(t.fRowColWindowsSize(1, 1), 12);
     }},
    {"MacintoshDefaultSizeCopiedIntoWindows", {}, {},
     [](TableDefnDlg &e) { e.MacintoshSizeEdit.setListIndex(0); },
     [](const TableRec &t) {
         // Entry 0 is Default, which is stored as the number 0 for both systems.
         EXPECT_EQ(t.fRowColMacintoshSize(1, 1), 0);
         EXPECT_EQ(t.fRowColWindowsSize(1, 1), 0);
     }},
    {"TextCellToPictureKeepsTheText",
     [](TableRec &t) {
         // Each value differs from what a new cell has, so a property reset by the change to a
         // picture would be noticed.
         t.fRowColText(1, 1) = kText;
         t.fRowColBold(1, 1) = true;
         t.fRowColTextColor(1, 1) = "Red";
         t.fRowColImageID(1, 1) = 5;
     },
     {},
     [](TableDefnDlg &e) {
         e.PictureRadio.setValue(true);
         // Checked inside the edit, before OK: the controls must change over as soon as the radio
         // button does.
         EXPECT_TRUE(e.ImageBtn.isVisible());
         EXPECT_FALSE(e.Memo.isVisible());
     },
     [](const TableRec &t) {
         EXPECT_TRUE(t.fRowColIsPicture(1, 1));
         EXPECT_EQ(t.fRowColText(1, 1), kText);
         EXPECT_TRUE(t.fRowColBold(1, 1));
         EXPECT_EQ(t.fRowColTextColor(1, 1), "Red");
         EXPECT_EQ(t.fRowColImageID(1, 1), 5);
     }},
    {"PictureCellToTextAndBackKeepsBoth",
     [](TableRec &t) {
         t.fRowColIsPicture(1, 1) = true;
         t.fRowColImageID(1, 1) = 7;
         t.fRowColText(1, 1) = kText;
     },
     [](TableDefnDlg &e) { EXPECT_FALSE(e.Memo.isVisible()); },
     [](TableDefnDlg &e) {
         e.TextRadio.setValue(true);
         // The text was loaded although the memo was hidden, so turning to text brings it back.
         // Turning to a picture again must then lose neither the text nor the image number.
         EXPECT_EQ(e.Memo.text(), kText);
         e.PictureRadio.setValue(true);
     },
     [](const TableRec &t) {
         EXPECT_TRUE(t.fRowColIsPicture(1, 1));
         EXPECT_EQ(t.fRowColImageID(1, 1), 7);
         EXPECT_EQ(t.fRowColText(1, 1), kText);
     }},
    {"ActionPastTheSlotsKept", [](TableRec &t) { t.fRowColActionID(1, 1) = 5000; }, {}, {},
     [](const TableRec &t) { EXPECT_EQ(t.fRowColActionID(1, 1), 5000); }},
    {"NegativeActionKept", [](TableRec &t) { t.fRowColActionID(1, 1) = -3; }, {}, {},
     [](const TableRec &t) { EXPECT_EQ(t.fRowColActionID(1, 1), -3); }},
};

INSTANTIATE_TEST_SUITE_P(Tables, CellBox, testing::ValuesIn(kCellCases),
                         [](const auto &info) { return info.param.name; });

// --- Rows and cells: the cell texts before and after, and the cell selected afterwards. ---

struct RowCellCase
{
    std::string name;
    std::vector<std::vector<QString>> before;
    // Both count from 1, as in the table; the list boxes count from 0.
    std::int32_t row, cell; // selected first
    std::vector<const char *> clicks; // the buttons clicked, in order
    std::vector<std::vector<QString>> after; // "" marks a row or cell made afresh
    // Also from 1, and compared with both the editor's fields and its list boxes.
    std::int32_t selectedRow, selectedCell;
};

void PrintTo(const RowCellCase &c, std::ostream *os) { *os << c.name; }

class RowsAndCells : public CellWindow, public testing::TestWithParam<RowCellCase>
{
};

TEST_P(RowsAndCells, ChangeTheTableAndTheSelection)
{
    const RowCellCase &c = GetParam();
    tableOf(c.before);
    editor().Init(host, 1);
    // The row is chosen before the cell, because the cell list holds only the cells of the
    // selected row.
    editor().RowListBox.setListIndex(c.row - 1);
    editor().ColumnListBox.setListIndex(c.cell - 1);
    for (const char *button : c.clicks)
        click(button);
    // No OK is clicked, so the result is read from the table being edited.
    EXPECT_EQ(textsOf(edited()), c.after);
    for (std::int32_t r = 1; r <= edited().fRowCount; ++r) {
        for (std::int32_t k = 1; k <= edited().fRowColumnCount[r]; ++k) {
            // The texts in the cases' starting tables are all non-empty, so an empty one can only
            // be a new cell. Its width must be 100: a deleted cell brought back with just its text
            // cleared would still be 55 wide.
            if (edited().fRowColText(r, k).isEmpty()) {
                EXPECT_EQ(edited().fRowColColumnWidth(r, k), 100) << "cell " << r << "," << k << " not afresh";
                EXPECT_EQ(edited().fRowColCellColor(r, k), "Background");
            }
        }
        // A row whose one cell is empty is a new row, so its height must be 20 and not 33. A row
        // such as A plus an empty cell is an old row that gained a cell, and its height is not
        // checked.
        if (edited().fRowColumnCount[r] == 1 && edited().fRowColText(r, 1).isEmpty()) {
            EXPECT_EQ(edited().fRowRowHeight[r], 20) << "row " << r << " not afresh";
        }
    }
    EXPECT_EQ(editor().fSelectedRow, c.selectedRow);
    EXPECT_EQ(editor().fSelectedCol, c.selectedCell);
    // The lists must agree with the selection fields, and their lengths with the table, so a list
    // not refilled after a click is noticed.
    EXPECT_EQ(editor().RowListBox.listIndex(), c.selectedRow - 1);
    EXPECT_EQ(editor().ColumnListBox.listIndex(), c.selectedCell - 1);
    EXPECT_EQ(editor().RowListBox.listCount(), edited().fRowCount);
    EXPECT_EQ(editor().ColumnListBox.listCount(), edited().fRowColumnCount[c.selectedRow]);
}

// Deleting keeps the selected position if something moves up into it, otherwise it steps back:
// deleting row 2 of 3 leaves row 2 selected, deleting row 3 of 3 selects row 2. The selected cell
// goes back to 1 when a row is deleted. Inserting puts the new row or cell before the selected one
// and selects it; adding puts it at the end. The delete-then-add cases make sure that the deleted
// contents do not come back.
const RowCellCase kRowCellCases[] = {
    {"InsertAtRow1", {{"A"}, {"B"}}, 1, 1, {"InsertRowBtn"}, {{""}, {"A"}, {"B"}}, 1, 1},
    {"DeleteTheLastRow", {{"A"}, {"B"}, {"C"}}, 3, 1, {"DeleteRowBtn"}, {{"A"}, {"B"}}, 2, 1},
    {"DeleteAMiddleRow", {{"A"}, {"B", "B2"}, {"C"}}, 2, 2, {"DeleteRowBtn"}, {{"A"}, {"C"}}, 2, 1},
    {"DeleteCell1OfThree", {{"A", "B", "C"}}, 1, 1, {"DeleteColumnBtn"}, {{"B", "C"}}, 1, 1},
    {"DeleteTheLastCell", {{"A", "B", "C"}}, 1, 3, {"DeleteColumnBtn"}, {{"A", "B"}}, 1, 2},
    {"ReAddedRowIsFresh", {{"A"}, {"B", "B2"}}, 2, 2, {"DeleteRowBtn", "AddRowBtn"}, {{"A"}, {""}}, 2, 1},
    {"ReAddedCellIsFresh", {{"A", "B"}}, 1, 2, {"DeleteColumnBtn", "AddColumnBtn"}, {{"A", ""}}, 1, 2},
    {"InsertedCellIsFresh", {{"A", "B"}}, 1, 2, {"InsertColumnBtn"}, {{"A", "", "B"}}, 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Tables, RowsAndCells, testing::ValuesIn(kRowCellCases),
                         [](const auto &info) { return info.param.name; });

// --- The preview: canvas and scroll bars fitted to the picture's size. ---

struct PreviewCase
{
    std::string name;
    std::int32_t pictureWidth, pictureHeight;
    std::int32_t canvasWidth, canvasHeight;
    bool horizontal;
    // Compared only when the horizontal bar is expected to show; otherwise the zeros in the table
    // are fillers. The vertical pair works the same way.
    std::int32_t hMaximum, hPage;
    bool vertical;
    std::int32_t vMaximum, vPage;
};

void PrintTo(const PreviewCase &c, std::ostream *os) { *os << c.name; }

class PreviewGeometry : public CellWindow, public testing::TestWithParam<PreviewCase>
{
};

TEST_P(PreviewGeometry, FitsTheCanvasAndBarsToThePicture)
{
    const PreviewCase &c = GetParam();
    TableRec &t = addTable(1, "T");
    // The picture is one pixel wider and higher than the grid.
    t.fRowColColumnWidth(1, 1) = c.pictureWidth - 1;
    // The new table has one row with one cell, so these two sizes alone decide the size of the
    // picture.
    t.fRowRowHeight[1] = c.pictureHeight - 1;
    editor().Init(host, 1);
    TableDefnDlg &e = editor();
    EXPECT_EQ(e.TableImage.width(), c.canvasWidth);
    EXPECT_EQ(e.TableImage.height(), c.canvasHeight);
    // The bars sit against the canvas and move with it: a canvas 80 high puts the horizontal bar
    // at 487, one 524 wide puts the vertical bar at 544.
    EXPECT_EQ(e.HorizontalScrollBar.top(), 407 + c.canvasHeight);
    EXPECT_EQ(e.HorizontalScrollBar.width(), c.canvasWidth);
    EXPECT_EQ(e.VerticalScrollBar.left(), 20 + c.canvasWidth);
    EXPECT_EQ(e.VerticalScrollBar.height(), c.canvasHeight);
    EXPECT_EQ(e.HorizontalScrollBar.isVisible(), c.horizontal);
    EXPECT_EQ(e.VerticalScrollBar.isVisible(), c.vertical);
    if (c.horizontal) {
        EXPECT_EQ(e.HorizontalScrollBar.maximum(), c.hMaximum);
        EXPECT_EQ(e.HorizontalScrollBar.pageStep(), c.hPage);
    }
    if (c.vertical) {
        EXPECT_EQ(e.VerticalScrollBar.maximum(), c.vMaximum);
        EXPECT_EQ(e.VerticalScrollBar.pageStep(), c.vPage);
    }
}

// The canvas takes the picture's size up to 524 by 123. A bar appears from the first pixel beyond
// that, with the hidden rest as its maximum and the canvas as its page: 525 - 524 = 1 across, 400
// - 123 = 277 down.
const PreviewCase kPreviewCases[] = {
    {"Small300x80", 300, 80, 300, 80, false, 0, 0, false, 0, 0},
    {"Wide524", 524, 80, 524, 80, false, 0, 0, false, 0, 0},
    {"Wide525", 525, 80, 524, 80, true, 1, 524, false, 0, 0},
    {"High400", 300, 400, 300, 123, false, 0, 0, true, 277, 123},
};

INSTANTIATE_TEST_SUITE_P(Tables, PreviewGeometry, testing::ValuesIn(kPreviewCases),
                         [](const auto &info) { return info.param.name; });

class PreviewClicks : public CellWindow, public testing::Test
{
protected:
    // Row 1: cells of 50, 50 and 500 (wider than the canvas); row 2: one cell of 100.
    void open()
    {
        TableRec &t = addTable(1, "T");
        // The new table's first row gets two more cells, and all three are set up before their
        // widths are assigned.
        t.fRowColumnCount[1] = 3;
        for (std::int32_t c = 1; c <= 3; ++c)
            t.InitCol(1, c);
        t.fRowColColumnWidth(1, 1) = 50;
        t.fRowColColumnWidth(1, 2) = 50;
        t.fRowColColumnWidth(1, 3) = 500;
        t.fRowCount = 2;
        t.Init(0, 2, 1, 4);
        editor().Init(host, 1);
    }
};

// The wheel turned sideways over the preview moves its horizontal bar, and a click is taken
// where the picture has moved to.
TEST_F(PreviewClicks, TheHorizontalBarMovesTheClickIntoThePicture)
{
    open();
    editor().show();
    // Cell 3 is selected first, so that finding cell 2 selected later can only come from the
    // click.
    editor().ColumnListBox.setListIndex(2);
    ASSERT_TRUE(editor().HorizontalScrollBar.isVisible());
    ASSERT_TRUE(ControlInput::turnWheel(editor(), QStringLiteral("TableImage"), QPoint(20, 5), 1, Qt::Horizontal));
    // One notch is three lines of 20 pixels; the picture is 600 wide, the canvas 524.
    EXPECT_EQ(editor().HorizontalScrollBar.value(), 60);
    // The bar's 60 is added to the 10 clicked, and cell 2 covers 50 to 99. Without the scroll
    // offset the same click would hit cell 1.
    clickPreview(10, 5); // picture x 70: cell 2
    EXPECT_EQ(editor().fSelectedRow, 1);
    EXPECT_EQ(editor().fSelectedCol, 2);
    EXPECT_EQ(editor().ColumnListBox.listIndex(), 1);
    editor().hide();
}

TEST_F(PreviewClicks, BesideAShortRowSelectsNothing)
{
    open();
    // A selection other than the first cell shows that the click left it alone, rather than
    // falling back to cell 1.
    editor().ColumnListBox.setListIndex(2);
    clickPreview(300, 30); // row 2 ends at x 100
    EXPECT_EQ(editor().fSelectedRow, 1);
    EXPECT_EQ(editor().fSelectedCol, 3);
    // The list of dialogs opened so far: the click opened none.
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(PreviewClicks, ADoubleClickTakesPropertiesForTheClickedCell)
{
    open();
    std::int32_t targetRow = 0;
    std::int32_t targetCell = 0;
    // The answer runs while the dialog with this title is open. It notes which cell is selected at
    // that moment, since that is the cell that would receive the properties, and then cancels to
    // end the dialog.
    answers["Get Properties From"] = [&](platform::ModalRun &run) {
        targetRow = editor().fSelectedRow;
        targetCell = editor().fSelectedCol;
        run.press("CancelBtn");
    };
    clickPreview(70, 5);
    EXPECT_TRUE(shown.isEmpty()) << "a single press opens nothing";
    // The second press at the same point completes the double click; x 70 lies in cell 2, which
    // starts at 50.
    clickPreview(70, 5);
    EXPECT_EQ(shown, QStringList{"Get Properties From"});
    EXPECT_EQ(targetRow, 1);
    EXPECT_EQ(targetCell, 2);
}

// The wheel over a preview taller than its canvas scrolls it: the preview shows the rows
// further down, and a click selects the row it shows there.
TEST_F(PreviewClicks, TheWheelScrollsThePreviewDown)
{
    TableRec &t = tableOf({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}); // 5 rows of 33: 166 high
    // Rows 1 and 2 get different colours, so that a pixel tells which row is at the top of the
    // canvas.
    t.fRowColCellColor(1, 1) = "Red";
    t.fRowColCellColor(2, 1) = "Blue";
    editor().Init(host, 1);
    editor().show();
    ASSERT_TRUE(editor().VerticalScrollBar.isVisible());
    const auto topColour = [this] {
        // Reads the widget as painted, 2 pixels below its top edge. Unscrolled that is row 1;
        // scrolled by 43 it is picture y 45, inside row 2, which covers 33 to 65. This checks that
        // the image moved, not just the bar's value.
        return QColor(editor().TableImage.widget()->grab().toImage().pixel(20, 2));
    };
    EXPECT_EQ(topColour(), QColor(Qt::red));
    ASSERT_TRUE(ControlInput::turnWheel(editor(), QStringLiteral("TableImage"), QPoint(20, 20), 1));
    // One notch is three lines of 20 pixels, as far as the bar reaches: 166 - 123 = 43.
    EXPECT_EQ(editor().VerticalScrollBar.value(), 43);
    EXPECT_EQ(topColour(), QColor(Qt::blue)) << "row 2 at the top";
    // 60 + 43 = 103, and row 4 covers 99 to 131. Unscrolled, the click would select row 2.
    clickPreview(20, 60); // picture y 103: row 4
    EXPECT_EQ(editor().fSelectedRow, 4);
    EXPECT_EQ(editor().RowListBox.listIndex(), 3);
    editor().hide();
}

// --- Visiting cells: a click in the preview or on the list, then OK. ---

class CellVisits : public CellWindow, public testing::Test
{
protected:
    // The cast is unchecked: it relies on the list box being built on a QTreeWidget.
    QTreeWidget *columnList() { return static_cast<QTreeWidget *>(editor().ColumnListBox.widget()); }
    void clickColumnRow(int row)
    {
        // Item rectangles are given in viewport coordinates, so the click has to go to the
        // viewport and not to the tree widget. Rows count from 0 here.
        QWidget *viewport = columnList()->viewport();
        clickAt(viewport, columnList()->visualItemRect(columnList()->topLevelItem(row)).center());
    }
};

// The memo shows a line feed or a return of a cell's text as the line break that "|" is;
// a cell the author did not edit keeps its text as stored, byte for byte.
TEST_F(CellVisits, KeepTheTextsOfCellsLeftUnedited)
{
    // A line feed, a return, and a bar together with both: the memo shows them alike, so a text
    // written back from the memo would come out with bars in their place.
    const std::vector<std::vector<QString>> stored{{"a\nb", "c\rd", "e|f\r\ng"}};
    tableOf(stored);
    editor().Init(host, 1);
    editor().show();
    // Cells are 55 wide, so x 80 falls in cell 2 and x 140 in cell 3. Moving from cell to cell
    // gives the editor its chance to store the one being left, and none of these visits may
    // rewrite a text.
    clickAt(editor().TableImage.widget(), QPoint(80, 5)); // the second cell
    EXPECT_EQ(editor().fSelectedCol, 2);
    clickAt(editor().TableImage.widget(), QPoint(140, 5));
    EXPECT_EQ(editor().fSelectedCol, 3);
    clickColumnRow(0);
    EXPECT_EQ(editor().fSelectedCol, 1);
    click("OKBtn");
    // Checked in the document's table, after both the visits and OK have had their chance to
    // write.
    EXPECT_EQ(textsOf(*doc->fTable[1]), stored);
}

// --- Taking another cell's properties. ---

class PropertyCopying : public CellWindow, public testing::Test
{
protected:
    CellPropertyDlg &dialog() { return editor().cellPropertyDlg(); }
    // Rows of 3, 1 and 2 cells, each cell's text naming it; cell (1, 2) is edited.
    void open()
    {
        tableOf({{"11", "12", "13"}, {"21"}, {"31", "32"}});
        // Numbers match the cell texts: cell (3, 2) has text 32, action 32 and image 32. After a
        // copy, each property tells by itself which cell it came from. The loop also fills
        // positions without a cell, such as (2, 3).
        for (std::int32_t r = 1; r <= 3; ++r) {
            for (std::int32_t c = 1; c <= 3; ++c) {
                doc->fTable[1]->fRowColActionID(r, c) = r * 10 + c;
                doc->fTable[1]->fRowColImageID(r, c) = r * 10 + c;
            }
        }
        // Init follows the assignments so that the editor loads them; list index 1 then selects
        // cell (1, 2), the target of the copying tests.
        editor().Init(host, 1);
        editor().ColumnListBox.setListIndex(1);
    }
};

TEST_F(PropertyCopying, ListsEveryCellAndCopiesByPosition)
{
    open();
    QStringList listed;
    answers["Get Properties From"] = [&](platform::ModalRun &run) {
        for (int i = 0; i < dialog().RowColListBox.listCount(); ++i)
            listed << dialog().RowColListBox.list(i);
        EXPECT_EQ(dialog().RowColListBox.listIndex(), 0);
        // Entries follow the real cells, not a grid of equal rows: three of row 1 and one of row 2
        // come first, so index 4 is row 3, column 1. Counting three cells to a row would land on
        // row 2, column 2, which does not exist.
        dialog().RowColListBox.setListIndex(4);
        run.press("OKBtn");
    };
    click("CellPropertiesBtn");
    EXPECT_EQ(listed, (QStringList{"Row 1 Column 1", "Row 1 Column 2", "Row 1 Column 3", "Row 2 Column 1",
                                   "Row 3 Column 1", "Row 3 Column 2"}));
    EXPECT_EQ(edited().fRowColText(1, 2), "31");
    EXPECT_EQ(edited().fRowColActionID(1, 2), 31);
    // The controls must be loaded again after the copy, or the memo would go on showing 12.
    EXPECT_EQ(editor().Memo.text(), "31");
}

// A double click on a row of the picker takes that cell's properties, as OK does.
TEST_F(PropertyCopying, DoubleClickOnARowTakesThatCell)
{
    open();
    answers["Get Properties From"] = [&](platform::ModalRun &) {
        // Nothing presses a button in this answer, so the double click itself has to end the
        // dialog, as checked below.
        ASSERT_TRUE(ControlInput::doubleClickRow(dialog(), "RowColListBox", 4));
    };
    click("CellPropertiesBtn");
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(edited().fRowColText(1, 2), "31");
    EXPECT_EQ(edited().fRowColActionID(1, 2), 31);
    EXPECT_EQ(editor().Memo.text(), "31");
}

struct ExclusionCase
{
    std::string name;
    // True means that the edited cell keeps its own value of that property.
    bool action, text, picture;
};

void PrintTo(const ExclusionCase &c, std::ostream *os) { *os << c.name; }

// PropertyCopying is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PropertyExclusions : public PropertyCopying, public testing::WithParamInterface<ExclusionCase>
{
};

TEST_P(PropertyExclusions, KeepOnlyWhatIsExcluded)
{
    const ExclusionCase &c = GetParam();
    open();
    answers["Get Properties From"] = [&](platform::ModalRun &run) {
        dialog().ExcludeActionCheckBox.setValue(c.action);
        dialog().ExcludeTextCheckBox.setValue(c.text);
        dialog().ExcludePictureCheckBox.setValue(c.picture);
        // Index 5 is row 3, column 2, so a copied property reads 32 and an excluded one stays 12.
        dialog().RowColListBox.setListIndex(5);
        run.press("OKBtn");
    };
    click("CellPropertiesBtn");
    EXPECT_EQ(edited().fRowColActionID(1, 2), c.action ? 12 : 32);
    EXPECT_EQ(edited().fRowColText(1, 2), c.text ? "12" : "32");
    EXPECT_EQ(edited().fRowColImageID(1, 2), c.picture ? 12 : 32);
    // OK also puts the three choices into the preferences.
    EXPECT_EQ(options.CopyCellExcludeAction, c.action);
    EXPECT_EQ(options.CopyCellExcludeText, c.text);
    EXPECT_EQ(options.CopyCellExcludePicture, c.picture);
}

// One exclusion at a time shows that each box holds back its own property and no other.
const ExclusionCase kExclusionCases[] = {
    {"Nothing", false, false, false},
    {"Action", true, false, false},
    {"Text", false, true, false},
    {"Picture", false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Tables, PropertyExclusions, testing::ValuesIn(kExclusionCases),
                         [](const auto &info) { return info.param.name; });

TEST_F(PropertyCopying, CancelLeavesTheCellAndThePreferences)
{
    open();
    // The two preferences start out opposite and the dialog flips both, so a cancelled choice that
    // was stored would show in either direction.
    options.CopyCellExcludeText = true;
    answers["Get Properties From"] = [&](platform::ModalRun &run) {
        dialog().ExcludeActionCheckBox.setValue(true);
        dialog().ExcludeTextCheckBox.setValue(false);
        dialog().RowColListBox.setListIndex(5);
        run.press("CancelBtn");
    };
    click("CellPropertiesBtn");
    EXPECT_EQ(edited().fRowColText(1, 2), "12");
    EXPECT_EQ(edited().fRowColActionID(1, 2), 12);
    EXPECT_FALSE(options.CopyCellExcludeAction);
    EXPECT_TRUE(options.CopyCellExcludeText);

    // Opened a second time, the boxes must be set from the preferences again, not left as they
    // were when the first dialog was cancelled.
    bool opensAsBefore = false;
    answers["Get Properties From"] = [&](platform::ModalRun &run) {
        opensAsBefore = !dialog().ExcludeActionCheckBox.value() && dialog().ExcludeTextCheckBox.value();
        run.press("CancelBtn");
    };
    click("CellPropertiesBtn");
    EXPECT_TRUE(opensAsBefore);
}

TEST_F(PropertyCopying, ThePreferencesReachThePreferencesFileForTheNextRun)
{
    open();
    answers["Get Properties From"] = [&](platform::ModalRun &run) {
        dialog().ExcludePictureCheckBox.setValue(true);
        dialog().ExcludeActionCheckBox.setValue(true);
        run.press("OKBtn");
    };
    click("CellPropertiesBtn");
    TXMLNode root;
    // The options are written to an XML tree and read back into a new AppOptions, so only what the
    // tree holds can reach the second object.
    OptionsToTree(options, root);
    AppOptions nextRun;
    OptionsFromTree(root, nextRun);
    EXPECT_TRUE(nextRun.CopyCellExcludeAction);
    // The one choice left off must come back off, which would reveal two exclusions stored under
    // the same name.
    EXPECT_FALSE(nextRun.CopyCellExcludeText);
    EXPECT_TRUE(nextRun.CopyCellExcludePicture);
}

} // namespace
