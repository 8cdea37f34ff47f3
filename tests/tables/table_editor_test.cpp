/*
 * Drives the table editor through its controls and checks both the controls and the record behind
 * them. Init loads a numbered table of the document into the working record fEditTable; control
 * changes and row or column buttons act on that record, and the document's table takes them over
 * on OK. Tests therefore look at edited() while the editor is in use and at the document's table
 * after OKBtn or CancelBtn. List indexes count from 0, rows and cells from 1.
 */
#include "tables/cell_property_dlg.h"
#include "tables/table_defn_dlg.h"

#include "table_windows_fixture.h"
#include "platform/text_fit.h"
#include "platform/window_grab.h"
#include "tests/support/control_input.h"

#include <gtest/gtest.h>

namespace {

class TableEditor : public testing::Test, public TableWindowsFixture
{
protected:
    TableDefnDlg &editor() { return windows.tableDefnDlg(); }
    // Looks up the working record at the moment of the call, so it is meant to be used after Init.
    TableRec &edited() { return *editor().fEditTable; }
    void click(const char *name) { TableWindowsFixture::click(editor(), name); }
};

// In this machine's fonts the label shows its whole text, and its row moves clear of it.
TEST_F(TableEditor, ColumnWidthLabelShowsWholeBesideItsField)
{
    const platform::StaticText &label = editor().ColumnWidthLabel;
    // The width the text needs is measured at run time, so the check holds for whatever fonts are
    // installed instead of fixed pixel numbers.
    EXPECT_LE(platform::textNeed(label).width(), label.width());
    EXPECT_LE(label.left() + label.width(), editor().ColumnWidth.left());
    EXPECT_LE(editor().PictureRadio.left() + editor().PictureRadio.width(), editor().Memo.left() + editor().Memo.width());
    // Saving a picture is optional and has no part in the result; the variable holds the folder to
    // write to.
    if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
        platform::grabWindow(editor()).save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/table_definition.png");
}

TEST_F(TableEditor, InitShowsTheFirstCellOfTheFirstRow)
{
    TableRec &t = addTable(1, "Example");
    // Raising a count does not set up what it counts, so the second cell and rows 2 and 3 are
    // initialised separately before the editor reads them.
    t.fRowCount = 3;
    t.fRowColumnCount[1] = 2;
    t.InitCol(1, 2);
    t.Init(0, 2, 1, 4);
    t.Init(0, 3, 1, 4);
    editor().Init(host, 1);
    EXPECT_EQ(editor().RowListBox.listCount(), 3);
    EXPECT_EQ(editor().ColumnListBox.listCount(), 2);
    EXPECT_EQ(editor().RowColGroupBox.caption(), "Row 1 Column 1 Properties");
    // Both deletions are possible because three rows and two cells leave something behind.
    EXPECT_TRUE(editor().DeleteRowBtn.isEnabled());
    EXPECT_TRUE(editor().DeleteColumnBtn.isEnabled());
    EXPECT_EQ(editor().ActionPopup.text(), "No Action");
    EXPECT_EQ(editor().WindowsSizeEdit.text(), "10");
}

TEST_F(TableEditor, MarginFieldsTakeTheLeadingNumber)
{
    addTable(1, "T");
    editor().Init(host, 1);
    // The record follows the field at once, without OK. Text after the number is dropped, so
    // "12px" gives 12; an empty field gives 0, and a minus sign is kept.
    editor().TopMargin.setText("12px");
    EXPECT_EQ(edited().fTopMargin, 12);
    editor().TopMargin.setText("");
    EXPECT_EQ(edited().fTopMargin, 0);
    editor().TopMargin.setText("-3");
    EXPECT_EQ(edited().fTopMargin, -3);
}

TEST_F(TableEditor, OkKeepsTheRecordObjectAndCancelLeavesTheTable)
{
    TableRec &t = addTable(1, "T");
    editor().Init(host, 1);
    editor().Memo.setText("edited");
    click("CancelBtn");
    // The edit reached the working record alone, so the document's cell is still empty after
    // Cancel.
    EXPECT_EQ(t.fRowColText(1, 1), "");
    editor().Init(host, 1);
    editor().Memo.setText("edited");
    click("OKBtn");
    // OK writes into the existing record instead of replacing it, so references to the table, such
    // as t here, stay valid.
    EXPECT_EQ(doc->fTable[1].get(), &t);
    EXPECT_EQ(t.fRowColText(1, 1), "edited");
}

TEST_F(TableEditor, ButtonsFollowTheRowAndCellLimits)
{
    TableRec &t = addTable(1, "T");
    // One short of both limits: the next row is the 100th and the next cell the 10th. The buttons
    // must still be on before that click and off after it, for adding and inserting alike.
    t.fRowCount = 99;
    t.fRowColumnCount[1] = 9;
    editor().Init(host, 1);
    EXPECT_TRUE(editor().AddRowBtn.isEnabled());
    EXPECT_TRUE(editor().AddColumnBtn.isEnabled());
    click("AddRowBtn");
    EXPECT_FALSE(editor().AddRowBtn.isEnabled());
    EXPECT_FALSE(editor().InsertRowBtn.isEnabled());
    // Adding a row selects the new one, so the test goes back to row 1, the row with nine cells.
    editor().RowListBox.setListIndex(0);
    click("AddColumnBtn");
    EXPECT_FALSE(editor().AddColumnBtn.isEnabled());
    EXPECT_FALSE(editor().InsertColumnBtn.isEnabled());
}

// A table keeps one row and a row one cell: Delete Row is off while one row is left, and
// Delete Column while the selected row has one cell.
TEST_F(TableEditor, TheLastRowAndTheLastCellOfARowCannotBeDeleted)
{
    addTable(1, "T");
    editor().Init(host, 1);
    editor().show();
    EXPECT_FALSE(editor().DeleteRowBtn.isEnabled());
    EXPECT_FALSE(editor().DeleteColumnBtn.isEnabled());
    click("AddRowBtn");
    EXPECT_TRUE(editor().DeleteRowBtn.isEnabled());
    EXPECT_FALSE(editor().DeleteColumnBtn.isEnabled()) << "the new row has one cell";
    click("AddColumnBtn");
    EXPECT_TRUE(editor().DeleteColumnBtn.isEnabled());
    // Index 0 is row 1. The buttons depend on the selected row's count, so they must change on
    // selection alone, without an edit.
    ASSERT_TRUE(ControlInput::clickRow(editor(), "RowListBox", 0));
    EXPECT_FALSE(editor().DeleteColumnBtn.isEnabled()) << "row 1 has one cell";
    ASSERT_TRUE(ControlInput::clickRow(editor(), "RowListBox", 1));
    EXPECT_TRUE(editor().DeleteColumnBtn.isEnabled());
    // Row 2 goes from two cells to one, which turns the button off again although the row itself
    // can still be deleted.
    click("DeleteColumnBtn");
    EXPECT_FALSE(editor().DeleteColumnBtn.isEnabled());
    click("DeleteRowBtn");
    EXPECT_FALSE(editor().DeleteRowBtn.isEnabled());
    EXPECT_EQ(edited().fRowCount, 1);
    EXPECT_EQ(edited().fRowColumnCount[1], 1);
    editor().hide();
}

TEST_F(TableEditor, VisitingACellChangesNothing)
{
    TableRec &t = addTable(1, "T");
    t.fRowColumnCount[1] = 2;
    t.InitCol(1, 2);
    // Cell 1 gets values that setting a control could easily replace: an unlisted font, an odd
    // size, an unusual colour, an empty colour and an action without a title. Loading a cell sets
    // the controls, and that must not be taken for an edit and written back.
    t.fRowColMacintoshFont(1, 1) = "No Such Family";
    t.fRowColMacintoshSize(1, 1) = 13;
    t.fRowColCellColor(1, 1) = "Mauve";
    t.fRowColTextColor(1, 1) = "";
    t.fRowColActionID(1, 1) = 7; // a free action slot
    t.fRowColText(1, 1) = QString::fromUtf8("\u2192 arrow \u4e2d");
    doc->fActionCount = 8;
    doc->fActionTitle[3] = "Home";
    doc->fActionTitle[8] = "home";
    editor().Init(host, 1);
    // Going to cell 2 and back loads cell 1 a second time, now over controls that held another
    // cell's values.
    editor().ColumnListBox.setListIndex(1);
    editor().ColumnListBox.setListIndex(0);
    click("OKBtn");
    EXPECT_EQ(t.fRowColMacintoshFont(1, 1), "No Such Family");
    EXPECT_EQ(t.fRowColMacintoshSize(1, 1), 13);
    EXPECT_EQ(t.fRowColCellColor(1, 1), "Mauve");
    EXPECT_EQ(t.fRowColTextColor(1, 1), "");
    EXPECT_EQ(t.fRowColActionID(1, 1), 7);
    EXPECT_EQ(t.fRowColText(1, 1), QString::fromUtf8("\u2192 arrow \u4e2d"));
}

TEST_F(TableEditor, ACellKeepsTheActionItNamesAmongEqualTitles)
{
    TableRec &t = addTable(1, "T");
    t.fRowColActionID(1, 1) = 3;
    doc->fActionCount = 8;
    doc->fActionTitle[3] = "Home";
    doc->fActionTitle[5] = "No Action";
    doc->fActionTitle[7] = "home";
    editor().Init(host, 1);
    // Action 7 has the same title apart from case, so finding the entry by title could pick the
    // wrong one; the number decides.
    EXPECT_EQ(editor().ActionPopup.listIndex(), 1);
    click("OKBtn");
    EXPECT_EQ(t.fRowColActionID(1, 1), 3);
    // Action 5 is titled "No Action", so a cell without an action must still come back as 0 and
    // not as 5.
    t.fRowColActionID(1, 1) = 0;
    editor().Init(host, 1);
    click("OKBtn");
    EXPECT_EQ(t.fRowColActionID(1, 1), 0);
}

TEST_F(TableEditor, RowsInsertedAndDeletedAsBeforeAndAfter)
{
    TableRec &t = addTable(1, "T");
    t.fRowColText(1, 1) = "A";
    editor().Init(host, 1);
    click("AddRowBtn");
    editor().Memo.setText("B");
    editor().RowListBox.setListIndex(0);
    // Inserting goes before the selected row: A, B becomes empty, A, B, and the new row 1 is
    // selected.
    click("InsertRowBtn");
    EXPECT_EQ(edited().fRowCount, 3);
    EXPECT_EQ(edited().fRowColText(1, 1), "");
    EXPECT_EQ(edited().fRowColText(2, 1), "A");
    EXPECT_EQ(edited().fRowColText(3, 1), "B");
    EXPECT_EQ(editor().fSelectedRow, 1);
    editor().RowListBox.setListIndex(2);
    click("DeleteRowBtn");
    EXPECT_EQ(edited().fRowCount, 2);
    // Row 3 was last, so the selection falls back to the new last row. Deleting row 1 then moves A
    // up from row 2 to row 1.
    EXPECT_EQ(editor().fSelectedRow, 2);
    editor().RowListBox.setListIndex(0);
    click("DeleteRowBtn");
    EXPECT_EQ(edited().fRowColText(1, 1), "A");
}

TEST_F(TableEditor, PropertyCopyingKeepsWhatIsExcluded)
{
    TableRec &t = addTable(1, "T");
    t.fRowColumnCount[1] = 2;
    t.InitCol(1, 2);
    t.fRowColText(1, 1) = "source";
    t.fRowColActionID(1, 1) = 4;
    t.fRowColColumnWidth(1, 1) = 77;
    editor().Init(host, 1);
    // The selected cell is the one that receives the properties; cell 1 is their source.
    editor().ColumnListBox.setListIndex(1);
    // The answer is stored under the window's title and runs while the click below is still in
    // progress, so it must be in place before that click.
    answers["Get Properties From"] = [&](platform::ModalRun &run) {
        windows.tableDefnDlg().cellPropertyDlg().ExcludeTextCheckBox.setValue(true);
        run.press("OKBtn");
    };
    click("CellPropertiesBtn");
    EXPECT_EQ(edited().fRowColColumnWidth(1, 2), 77);
    EXPECT_EQ(edited().fRowColActionID(1, 2), 4);
    EXPECT_EQ(edited().fRowColText(1, 2), "");
    // The tick is kept in the options, beyond the window it was set in.
    EXPECT_TRUE(options.CopyCellExcludeText);
}

} // namespace
