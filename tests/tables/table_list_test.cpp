/*
 * Runs the table list and the table reference window against a document whose tables sit in
 * numbered slots, some without a record and some with an empty title, which marks a deleted table.
 * The answers map says what to do when a window of a given title opens, so it must be filled
 * before the click that opens the window; windows opened from within an answer are answered in
 * turn. The checks then read the document's slots, the table count and the number or text handed
 * back. Slots count from 1, list rows from 0.
 */
#include "tables/table_defn_dlg.h"
#include "tables/table_list_dlg.h"
#include "tables/table_ref_dlg.h"

#include "table_windows_fixture.h"

#include <gtest/gtest.h>

namespace {

class TableList : public testing::Test, public TableWindowsFixture
{
protected:
    TableListDlg &list() { return windows.tableListDlg(); }
    // Opens the list on table `number`, lets `inside` act, and closes it with Done.
    std::int32_t open(std::int32_t number, const std::function<void()> &inside = {})
    {
        return runTableList(number, inside);
    }
    void click(const char *name) { TableWindowsFixture::click(list(), name); }
};

TEST_F(TableList, AddTakesTheFirstFreeSlotThenOneAfterTheLast)
{
    addTable(1, "One");
    addTable(2, "");           // deleted
    doc->fTableCount = 4;      // slot 3 holds no record, slot 4 neither
    // The same answer serves all four Add clicks below, as it stays in the map after use.
    answers["Table Definition"] = press("OKBtn");
    open(0, [&] {
        click("AddBtn");
        click("AddBtn");
        click("AddBtn");
        click("AddBtn");
    });
    // The four clicks fill slots 2, 3, 4 and 5 in that order. A deleted table and a missing record
    // both count as free, and the count rises from 4 to 5 only with the last click, when no slot
    // within it is left.
    EXPECT_EQ(doc->fTable[2]->fTitle, "Untitled Table 2");
    ASSERT_TRUE(doc->fTable[3]);
    EXPECT_EQ(doc->fTable[3]->fTitle, "Untitled Table 3");
    EXPECT_EQ(doc->fTable[4]->fTitle, "Untitled Table 4");
    EXPECT_EQ(doc->fTable[5]->fTitle, "Untitled Table 5");
    EXPECT_EQ(doc->fTableCount, 5);
}

TEST_F(TableList, ASlotWithoutARecordIsNeverListed)
{
    // Slot 2 lies within the count but has no record, so the list must skip it without reading a
    // title. Row 1 of the list is then table 3: a row index cannot be used as a table number.
    addTable(1, "One");
    doc->fTableCount = 3;
    addTable(3, "Three");
    open(0, [&] {
        ASSERT_EQ(list().List.listCount(), 2);
        EXPECT_EQ(list().List.list(1), "Three");
    });
}

TEST_F(TableList, TablesOfEqualTitlesAreEachThemselves)
{
    // Tables 2 and 5 differ in title by case alone. Selecting or deleting by title could hit table
    // 5, so the number has to be carried with the row.
    for (std::int32_t n : {1, 3, 4})
        addTable(n, "Other");
    addTable(2, "Prices");
    addTable(5, "prices");
    answers["Confirmation"] = press("Yes");
    open(2, [&] {
        EXPECT_EQ(list().SelectedID(), 2);
        click("DeleteBtn");
    });
    // Deleting empties the title; the record stays in its slot, which is free for the next table.
    EXPECT_EQ(doc->fTable[2]->fTitle, "");
    EXPECT_EQ(doc->fTable[5]->fTitle, "prices");

    // Slot 2 is taken again, so slots 1 to 5 are all in use and the copy goes to slot 6.
    addTable(2, "Prices");
    answers["Table Definition"] = press("OKBtn");
    open(2, [&] { click("CopyBtn"); });
    ASSERT_TRUE(doc->fTable[6]);
    EXPECT_EQ(doc->fTable[6]->fTitle, "Copy of Prices");
}

TEST_F(TableList, DeleteAskedNoKeepsTheTable)
{
    addTable(1, "One");
    // The question's opening words are checked before it is declined, so the test also fails if
    // another confirmation comes up.
    answers["Confirmation"] = [](platform::ModalRun &run) {
        EXPECT_TRUE(run.text().startsWith("TABLE DELETE.  Any existing references"));
        run.press("No");
    };
    open(1, [&] { click("DeleteBtn"); });
    EXPECT_EQ(doc->fTable[1]->fTitle, "One");
}

TEST_F(TableList, CopyCarriesEveryRowAndCell)
{
    TableRec &t = addTable(1, "Source");
    t.fRowCount = 2;
    // The zero as first argument sets up row 2 and leaves the title "Source" in place, which the
    // copy's title depends on.
    t.Init(0, 2, 1, 4);
    t.fRowColumnCount[2] = 2;
    t.InitCol(2, 2);
    t.fRowColText(2, 2) = "last";
    answers["Table Definition"] = press("CancelBtn");
    open(1, [&] { click("CopyBtn"); });
    EXPECT_EQ(doc->fTable[2]->fTitle, "Copy of Source");
    // Cell (2, 2) is the last cell of the last row, so a copy that stopped one row or one cell
    // short would miss it.
    EXPECT_EQ(doc->fTable[2]->fRowColText(2, 2), "last");
}

TEST_F(TableList, EditWithOkTakesTheTitleAndCancelNothing)
{
    addTable(1, "Old");
    // First round: the new title is typed but cancelled, and the document keeps "Old".
    answers["Table Definition"] = [&](platform::ModalRun &run) {
        windows.tableDefnDlg().TitleEdit.setText("New");
        run.press("CancelBtn");
    };
    open(1, [&] { click("EditBtn"); });
    EXPECT_EQ(doc->fTable[1]->fTitle, "Old");
    answers["Table Definition"] = [&](platform::ModalRun &run) {
        windows.tableDefnDlg().TitleEdit.setText("New");
        run.press("OKBtn");
    };
    QString title;
    // Called directly instead of through open, because the title handed back is wanted as well as
    // the number.
    const std::int32_t number = runTableList(
        1,
        [&] {
            click("EditBtn");
            // The row must show the new title while the list is still open, not just the next time
            // it is filled.
            EXPECT_EQ(list().List.list(0), "New");
        },
        &title);
    EXPECT_EQ(title, "New");
    EXPECT_EQ(number, 1);
}

// A double click on a row edits its table, as Edit does.
TEST_F(TableList, DoubleClickOnARowEditsItsTable)
{
    addTable(1, "One");
    addTable(2, "Two");
    answers["Table Definition"] = [&](platform::ModalRun &run) {
        EXPECT_EQ(windows.tableDefnDlg().TitleEdit.text(), "Two");
        windows.tableDefnDlg().TitleEdit.setText("Second");
        run.press("OKBtn");
    };
    open(1, [&] {
        // Row 1 is table 2, while the list was opened on table 1: the double click has to select
        // its row before editing, or the wrong table would open.
        ASSERT_TRUE(ControlInput::doubleClickRow(list(), "List", 1));
        EXPECT_EQ(list().List.list(1), "Second");
    });
    // The editor opens exactly once, from within the list; a second entry here would mean the
    // double click was handled twice.
    EXPECT_EQ(shown, (QStringList{"Table List", "Table Definition"}));
    EXPECT_EQ(doc->fTable[2]->fTitle, "Second");
    EXPECT_EQ(doc->fTable[1]->fTitle, "One");
}

TEST_F(TableList, AllSlotsInUseSaySoAndChangeNothing)
{
    for (std::int32_t n = 1; n <= HelpDocument::MaxTables; ++n) {
        doc->fTable[n] = std::make_unique<TableRec>();
        // The title is what makes a slot count as used; with an empty one, Add would find slot 1
        // free.
        doc->fTable[n]->fTitle = "T";
    }
    doc->fTableCount = HelpDocument::MaxTables;
    QString notice;
    answers["Information Message"] = [&](platform::ModalRun &run) {
        // The text is kept for the check after the list has closed, and the notice must be pressed
        // away for the list to go on.
        notice = run.text();
        run.press("OK");
    };
    open(1, [&] { click("AddBtn"); });
    EXPECT_EQ(notice, "TOO MANY TABLES.  The document holds at most 1000 tables.");
    EXPECT_EQ(doc->fTableCount, HelpDocument::MaxTables);
    EXPECT_FALSE(shown.contains("Table Definition"));
}

TEST_F(TableList, CopyTakesTheFirstFreeSlot)
{
    addTable(1, "Source").fRowColText(1, 1) = "cell";
    addTable(3, "Third");
    doc->fTableCount = 3; // slot 2 holds no record
    open(1, [&] { click("CopyBtn"); });
    ASSERT_TRUE(doc->fTable[2]);
    EXPECT_EQ(doc->fTable[2]->fTitle, "Copy of Source");
    EXPECT_EQ(doc->fTable[2]->fRowColText(1, 1), "cell");
    // The copy fills slot 2, which already lies within the count, so the count stays 3.
    EXPECT_EQ(doc->fTableCount, 3);
}

TEST_F(TableList, CopyWithAllSlotsInUseSaysSoAndChangesNothing)
{
    for (std::int32_t n = 1; n <= HelpDocument::MaxTables; ++n) {
        doc->fTable[n] = std::make_unique<TableRec>();
        // Init with a table number also gives the title "Untitled Table n". The slots thus differ
        // from each other, and the loop at the end can tell if any one was overwritten.
        doc->fTable[n]->Init(n, 1, 1, 4);
    }
    doc->fTableCount = HelpDocument::MaxTables;
    QString notice;
    answers["Information Message"] = [&](platform::ModalRun &run) {
        notice = run.text();
        run.press("OK");
    };
    open(1, [&] { click("CopyBtn"); });
    EXPECT_EQ(notice, "TOO MANY TABLES.  The document holds at most 1000 tables.");
    EXPECT_EQ(doc->fTableCount, HelpDocument::MaxTables);
    for (std::int32_t n = 1; n <= HelpDocument::MaxTables; ++n)
        ASSERT_EQ(doc->fTable[n]->fTitle, "Untitled Table " + QString::number(n));
}

struct ReferenceCase
{
    const char *name;
    const char *given;
    const char *preselected; // the popup's text
    const char *result;      // after OK without a change
};

class TableReference : public testing::TestWithParam<ReferenceCase>, public TableWindowsFixture {};

TEST_P(TableReference, PreselectsByNumberAndGivesTheRowsNumber)
{
    const ReferenceCase &c = GetParam();
    // Tables 1, 2 and 5 can be chosen; slot 3 is deleted, slot 4 has no record and 6 is past the
    // end. Numbers that name no usable table, an empty text and "-1" leave the popup without a
    // choice, and OK then gives "0".
    addTable(1, "One");
    addTable(2, "Same");
    addTable(3, "");
    addTable(5, "same");
    QString preselected;
    answers["Table Reference"] = [&](platform::ModalRun &run) {
        // Read while the window is open and before OK, so it shows what was preselected and not
        // what came of pressing the button.
        preselected = windows.tableRefDlg().TablePopup.text();
        run.press("OKBtn");
    };
    QString s = c.given;
    // The text goes in as the present reference and comes back changed through the same variable.
    EXPECT_TRUE(windows.DoTableReference(s));
    EXPECT_EQ(preselected, c.preselected);
    EXPECT_EQ(s, c.result);
}

INSTANTIATE_TEST_SUITE_P(Numbers, TableReference,
                         testing::Values(ReferenceCase{"ATable", "1", "One", "1"},
                                         ReferenceCase{"EqualTitlesLower", "2", "Same", "2"},
                                         ReferenceCase{"EqualTitlesHigher", "5", "same", "5"},
                                         ReferenceCase{"FreeSlot", "3", "", "0"},
                                         ReferenceCase{"NoRecord", "4", "", "0"},
                                         ReferenceCase{"OutOfRange", "6", "", "0"},
                                         ReferenceCase{"Empty", "", "", "0"},
                                         ReferenceCase{"Negative", "-1", "", "0"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TableReferenceDialog, CancelLeavesTheTextAndAVisitToTheListOffersTheNewTable)
{
    // The fixture is used as a plain object here, which gives the same document and windows
    // without a test class.
    TableWindowsFixture f;
    f.addTable(1, "One");
    f.answers["Table Reference"] = press("CancelBtn");
    QString s = "1";
    EXPECT_FALSE(f.windows.DoTableReference(s));
    // Cancel returns false and leaves the text alone; the second half starts from that same "1".
    EXPECT_EQ(s, "1");

    f.answers["Table Definition"] = press("OKBtn");
    f.answers["Table List"] = [&](platform::ModalRun &run) {
        f.click(f.windows.tableListDlg(), "AddBtn");
        run.press("DoneBtn");
    };
    f.answers["Table Reference"] = [&](platform::ModalRun &run) {
        // This press returns after the whole visit is over: the list opens, Add opens the editor,
        // OK and Done close them. The popup read next must already offer the new table and have it
        // selected, though table 1 was the choice before.
        run.press("TableListBtn");
        EXPECT_EQ(f.windows.tableRefDlg().TablePopup.text(), "Untitled Table 2");
        run.press("OKBtn");
    };
    EXPECT_TRUE(f.windows.DoTableReference(s));
    EXPECT_EQ(s, "2");
}

} // namespace
