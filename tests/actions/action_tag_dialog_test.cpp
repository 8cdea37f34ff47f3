/*
 * Drives the dialog that edits an action reference: a tag string goes into RunActionReference, a
 * queued step acts on the modal window while that call runs, and the string is compared with the
 * expected tag afterwards. One table covers what tags of different shapes show and write, the
 * other a trip from the dialog to the action list and back. Steps have to be queued before the
 * call or click that opens their window. Slot numbers count from 1 in the titles that each
 * fixture's SetUp installs.
 */
#include "action_authoring_fixture.h"

#include "actions/action_defn_dlg.h"
#include "actions/action_dlg.h"
#include "actions/action_list_dlg.h"
#include "tests/doubles/recording_action_list_opener.h"
#include "tests/support/control_input.h"

#include <ostream>

namespace {

ActionDefnDlg &dialogOf(platform::ModalRun &run) { return ActionAuthoring::windowOf<ActionDefnDlg>(run); }

// Slots 1..12 in use but for 4; slots 6 and 7 hold titles equal ignoring case.
const QStringList kTitles{"One", "Two", "Three", "", "Five", "Same", "SAME", "Eight", "Nine", "Ten", "Eleven", "Twelve"};

struct TagCase
{
    const char *name;
    QString in;
    QString shownText;
    std::int32_t shownSlot; // selected on opening, 0 for none
    const char *typed;      // null: the text as shown
    std::int32_t chosen;    // -1: the selection as shown; 0: none
    bool ok;
    // The caller's string after the call; after Cancel it has to equal the text passed in.
    QString out;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the bytes of the struct.
void PrintTo(const TagCase &c, std::ostream *os) { *os << c.name; }

class ActionTagDialog : public ActionAuthoring, public ::testing::WithParamInterface<TagCase>
{
protected:
    void SetUp() override
    {
        ActionAuthoring::SetUp();
        setTitles(kTitles);
    }
    // Initialised while the fixture is constructed, before SetUp runs, so doc has to point to a
    // document as soon as the base class is built.
    RecordingActionListOpener opener{*doc};
};

TEST_P(ActionTagDialog, ReadsAndWritesTheTag)
{
    const TagCase &c = GetParam();
    // The parameter is stored by the suite and outlives the modal run, so the step may hold it by
    // reference.
    queue({[&c](platform::ModalRun &run) {
        ActionDefnDlg &dialog = dialogOf(run);
        EXPECT_EQ(dialog.TextEdit.text(), c.shownText);
        EXPECT_EQ(dialog.selectedSlot(), c.shownSlot);
        // Null is not the same as typing the shown text again: the row with a line break depends
        // on a field that nobody has edited.
        if (c.typed)
            dialog.TextEdit.setText(QString::fromUtf8(c.typed));
        // Zero passes this test and clears the selection; -1 keeps what the dialog preselected.
        // NoneChosenWritesZero opens on slot 5, selects 0 and expects "Go//0".
        if (c.chosen >= 0)
            dialog.selectSlot(c.chosen);
        run.press(c.ok ? QStringLiteral("OKBtn") : QStringLiteral("CancelBtn"));
    }});
    // RunActionReference changes its argument in place, so it gets a copy of the const case.
    QString s = c.in;
    EXPECT_EQ(RunActionReference(*doc, opener, s), c.ok);
    EXPECT_EQ(s, c.out);
}

// A number selects a slot only if that slot has a title: 12 is kept, while 4 (free), 13 (after the
// last title), 5000 and -6 select nothing and are written as 0. Reading drops a third field, yet
// typed text is written without escaping, so "a//b" with slot 2 becomes "a//b//2".
INSTANTIATE_TEST_SUITE_P(
    Rows, ActionTagDialog,
    ::testing::Values(
        TagCase{"EmptyText", "", "", 0, nullptr, -1, true, "//0"},
        TagCase{"NoSeparatorThenChosen", "Next", "Next", 0, nullptr, 3, true, "Next//3"},
        TagCase{"WordAndNumber", "Go//12", "Go", 12, nullptr, -1, true, "Go//12"},
        TagCase{"LettersAfterTheSeparator", "Go//x5", "Go", 0, nullptr, -1, true, "Go//0"},
        TagCase{"NothingAfterTheSeparator", "Go//", "Go", 0, nullptr, -1, true, "Go//0"},
        TagCase{"ThreeFieldsDropTheThird", "Go//5//more", "Go", 5, nullptr, -1, true, "Go//5"},
        TagCase{"TypedSeparatorWrittenAsTyped", "Go//1", "Go", 1, "a//b", 2, true, "a//b//2"},
        TagCase{"FreeSlotSelectsNothing", "Go//4", "Go", 0, nullptr, -1, true, "Go//0"},
        TagCase{"AfterTheCountSelectsNothing", "Go//13", "Go", 0, nullptr, -1, true, "Go//0"},
        TagCase{"AboveTheSlotsSelectsNothing", "Go//5000", "Go", 0, nullptr, -1, true, "Go//0"},
        TagCase{"NegativeSelectsNothing", "Go//-6", "Go", 0, nullptr, -1, true, "Go//0"},
        // Equal titles are two actions: each tag keeps its own.
        TagCase{"EqualTitlesTheEarlier", "Go//6", "Go", 6, nullptr, -1, true, "Go//6"},
        TagCase{"EqualTitlesTheLater", "Go//7", "Go", 7, nullptr, -1, true, "Go//7"},
        TagCase{"NoneChosenWritesZero", "Go//5", "Go", 5, nullptr, 0, true, "Go//0"},
        TagCase{"CancelLeavesTheText", "Go//5", "Go", 5, "changed", 2, false, "Go//5"},
        // A tag made from a selection of two lines keeps the break the field shows as a blank.
        TagCase{"LineBreakKeptWhenUnedited", "line one\rline two//2", "line one\rline two", 2, nullptr, -1, true,
                "line one\rline two//2"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ActionAuthoring, TagDialogWindow)
{
    RecordingActionListOpener opener(*doc);
    // Constructed directly and never run modally, so its fixed properties can be read without a
    // queued step.
    ActionDefnDlg dialog(*doc, opener);
    EXPECT_EQ(dialog.title(), "Action Definition");
    EXPECT_EQ(dialog.width(), 444);
    EXPECT_EQ(dialog.height(), 120);
    EXPECT_EQ(dialog.defaultButton(), &dialog.OKBtn);
    EXPECT_EQ(dialog.cancelButton(), &dialog.CancelBtn);
    EXPECT_EQ(dialog.ActionListBtn.caption(), "Action List");
}

// A visit to the action list: the row chosen there (added, renamed or picked) is the row
// selected afterwards; the typed text stays.
struct VisitCase
{
    const char *name;
    QString in;
    std::vector<ActionAuthoring::Step> visit; // the list's steps and those of windows it opens
    QString visited;                          // "title slot" handed to the list
    QStringList rows;                         // the pop-up afterwards
    // A slot number, not a row of the pop-up, because free slots have no row: "Four" is slot 4 but
    // row 2, counted from 0.
    std::int32_t selected;
    QString out;
};

void PrintTo(const VisitCase &c, std::ostream *os) { *os << c.name; }

class ActionListVisit : public ActionAuthoring, public ::testing::WithParamInterface<VisitCase>
{
protected:
    void SetUp() override
    {
        ActionAuthoring::SetUp();
        // Slot 3 is free, so an added action lands there and not after "Four". Slots 1 and 2
        // differ only in letter case, so a lookup by title that ignored case could not tell them
        // apart.
        setTitles({"Same", "same", "", "Four"});
    }
    RecordingActionListOpener opener{*doc};
};

// Makes a step for the action list: it runs act, presses the button and, unless that was DoneBtn,
// presses DoneBtn to leave. The captures are copies because the step runs after this function has
// returned; button is copied as a pointer only, so pass a string literal.
ActionAuthoring::Step listDo(std::function<void(ActionListDlg &)> act, const char *button)
{
    return [act, button](platform::ModalRun &run) {
        ActionListDlg &list = ActionAuthoring::windowOf<ActionListDlg>(run);
        // Rows that need no preparation pass {}, and calling an empty std::function would throw.
        if (act)
            act(list);
        // AddBtn and EditBtn open the editor, whose own step runs inside this press; DoneBtn is
        // reached once that window has closed.
        EXPECT_TRUE(run.press(QString::fromLatin1(button))) << button;
        if (QString::fromLatin1(button) != QLatin1String("DoneBtn"))
            run.press(QStringLiteral("DoneBtn"));
    };
}

ActionAuthoring::Step editTitle(const char *title)
{
    return [title](platform::ModalRun &run) {
        ActionAuthoring::windowOf<ActionDlg>(run).TitleEdit.setText(QString::fromLatin1(title));
        run.press(QStringLiteral("OKBtn"));
    };
}

TEST_P(ActionListVisit, SelectsTheActionChosenThere)
{
    const VisitCase &c = GetParam();
    // The dialog's step runs the visit from inside: the list's steps follow it in the queue.
    queue({[&c](platform::ModalRun &run) {
        ActionDefnDlg &dialog = dialogOf(run);
        // Differs from the "x" in the tag, so the check after the visit shows that the visit did
        // not reload the field.
        dialog.TextEdit.setText("typed");
        // Returns only when the list and the windows opened from it have closed, so the checks
        // below see the dialog after the visit.
        EXPECT_TRUE(ControlInput::click(dialog, QStringLiteral("ActionListBtn")));
        QStringList rows;
        for (int row = 0; row < dialog.ActionPopup.listCount(); ++row)
            rows << dialog.ActionPopup.list(row);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(dialog.selectedSlot(), c.selected);
        EXPECT_EQ(dialog.TextEdit.text(), "typed");
        run.press(QStringLiteral("OKBtn"));
    }});
    for (const Step &step : c.visit)
        queue({step});
    QString s = c.in;
    EXPECT_TRUE(RunActionReference(*doc, opener, s));
    EXPECT_EQ(s, c.out);
    // Stops the test here if no visit was recorded, since the next line reads the first entry.
    ASSERT_EQ(opener.visits.size(), 1u);
    EXPECT_EQ(opener.visits[0], c.visited);
}

// AddedThere opens on slot 4 and hands "Four 4" to the list; the new title fills slot 3, gets its
// row before "Four", and the tag becomes "typed//3". Selecting nothing in the list keeps slot 2,
// but deleting slot 2, confirmed by the extra "Yes" step, leaves no selection and writes 0.
INSTANTIATE_TEST_SUITE_P(
    Visits, ActionListVisit,
    ::testing::Values(
        VisitCase{"AddedThere", "x//4", {listDo({}, "AddBtn"), editTitle("Added")}, "Four 4", {"Same", "same", "Added", "Four"}, 3, "typed//3"},
        VisitCase{"RenamedThere", "x//2",
                  {listDo({}, "EditBtn"), editTitle("Renamed")}, "same 2", {"Same", "Renamed", "Four"}, 2, "typed//2"},
        VisitCase{"PickedThere", "x//4", {listDo([](ActionListDlg &l) { l.List.setListIndex(0); }, "DoneBtn")},
                  "Four 4", {"Same", "same", "Four"}, 1, "typed//1"},
        VisitCase{"NoneSelectedThereKeepsTheRowBefore", "x//2",
                  {listDo([](ActionListDlg &l) { l.List.setListIndex(-1); }, "DoneBtn")}, "same 2", {"Same", "same", "Four"}, 2,
                  "typed//2"},
        VisitCase{"DeletedThereSelectsNothing", "x//2", {listDo({}, "DeleteBtn"), press("Yes")}, "same 2",
                  {"Same", "Four"}, 0, "typed//0"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
