/*
 * Drives the action list window, and the editor and boxes it opens, through RunActionList and then
 * looks at the document's slots. Each modal run takes one step from the queue, and the step is
 * removed before it is carried out, so a window opened from within a step is answered by the next
 * one. Steps therefore stand in the order in which the windows open, and whatever happens in one
 * window must be joined into a single step. Further tests follow a field's text from the document
 * into the editor and back, and through a saved file.
 */
#include "action_authoring_fixture.h"

#include "actions/action_dlg.h"
#include "actions/action_list_dlg.h"
#include "document/echo_document_host.h"
#include "tests/support/control_input.h"

#include <array>
#include <ostream>
#include <vector>

namespace {

// Throws if the run is for another window. The responder catches this, fails the test and cancels
// the run, so a wrong order of steps does not leave a window waiting.
ActionListDlg &listOf(platform::ModalRun &run) { return ActionAuthoring::windowOf<ActionListDlg>(run); }
ActionDlg &editorOf(platform::ModalRun &run) { return ActionAuthoring::windowOf<ActionDlg>(run); }

// Selects exactly these rows of the list.
ActionAuthoring::Step selectRows(std::vector<int> rows)
{
    // The rows are captured by value, because the step runs long after this function has returned.
    return [rows](platform::ModalRun &run) {
        ActionListDlg &list = listOf(run);
        // The list may open with a row already selected by the title handed in. That selection is
        // cleared first, since setSelected adds to what is there.
        list.List.setListIndex(-1);
        for (const int row : rows)
            list.List.setSelected(row, true);
    };
}

ActionAuthoring::Step doubleClickRow(int row)
{
    return [row](platform::ModalRun &run) {
        EXPECT_TRUE(ControlInput::doubleClickRow(listOf(run), QStringLiteral("List"), row));
    };
}

// Joins two actions into the one step that a run is given. When the first opens another window,
// that window takes the next queued step and closes before the second action starts. So pressing
// Add and then Done needs just one list step, with the editor's step behind it.
ActionAuthoring::Step both(ActionAuthoring::Step a, ActionAuthoring::Step b)
{
    return [a, b](platform::ModalRun &run) {
        a(run);
        b(run);
    };
}

// Keeps the pointer and not a copy of the text, so it has to be given a string literal or
// something else that lives until the step has run.
ActionAuthoring::Step retitle(const char *title)
{
    return [title](platform::ModalRun &run) {
        editorOf(run).TitleEdit.setText(QString::fromUtf8(title));
        EXPECT_TRUE(run.press(QStringLiteral("OKBtn")));
    };
}

// Compared as a whole with the box's text, so the double spaces count.
constexpr char kDeleteText[] = "ACTION DELETE.  Any existing references to this action will be undefined.  "
                               "Are you sure you want to delete this action?";

// A list step is one run of the list window: what the author does in it, then Done. Steps
// of the windows it opens follow it in the queue, in the order they open.
struct ListCase
{
    const char *name;
    // Titles of slots 1 and up; an empty string is a free slot. Rows of the list count from 0, so
    // in a list without gaps row 1 is slot 2.
    QStringList before;
    std::vector<ActionAuthoring::Step> list; // the list's own actions, in order, before Done
    // One step for each window that the list's actions open. Too few fails as an unexpected run,
    // too many as runs not seen when the fixture is torn down.
    std::vector<ActionAuthoring::Step> nested;
    QStringList after;
    // Run titles in the order of opening, the list itself first; a confirmation also carries its
    // text.
    QStringList seen;
};

void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

class ActionListWindow : public ActionAuthoring, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(ActionListWindow, ChangesTheSlots)
{
    const ListCase &c = GetParam();
    setTitles(c.before);
    // Copied so that the queued step owns its actions and does not depend on the row.
    const std::vector<Step> actions = c.list;
    queue({[actions](platform::ModalRun &run) {
        for (const Step &action : actions)
            action(run);
        EXPECT_TRUE(run.press(QStringLiteral("DoneBtn")));
    }});
    // Queued behind the list's step, because these windows open while that step is still running.
    for (const Step &step : c.nested)
        queue({step});
    QString title;
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);
    // titles() reads up to the document's count, so this checks the trimming of free slots at the
    // end as well as the titles.
    EXPECT_EQ(titles(), c.after);
    EXPECT_EQ(seen, c.seen);
}

const QString kList = QStringLiteral("Action List");
const QString kEditor = QStringLiteral("Action");
// Built the way the fixture records a box: its title, a colon and a blank, then its text.
const QString kAsked = QStringLiteral("Confirmation: ") + QString::fromLatin1(kDeleteText);

// Deleting frees a slot without moving the others: with A to E, deleting B leaves "" in slot 2,
// and D stays number 4. Done then drops free slots at the end, so deleting D and E leaves a count
// of 3. A new action takes the lowest free slot and its number, as in Untitled-3, and stays when
// its editor is cancelled. In the last row the title is cleared and the same row edited again,
// which must still reach slot 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, ActionListWindow,
    ::testing::Values(
        ListCase{"AddToAnEmptyDocument", {}, {press("AddBtn")}, {press("OKBtn")}, {"Untitled-1"}, {kList, kEditor}},
        ListCase{"AddTakesTheLowestFreeSlotCancelKeepsIt",
                 {"A", "B", "", "D", "E"},
                 {press("AddBtn")},
                 {press("CancelBtn")},
                 {"A", "B", "Untitled-3", "D", "E"},
                 {kList, kEditor}},
        ListCase{"AddThenRetitle", {"A"}, {press("AddBtn")}, {retitle("New")}, {"A", "New"}, {kList, kEditor}},
        ListCase{"EditOK", {"A", "B"}, {selectRows({1}), press("EditBtn")}, {retitle("Bee")}, {"A", "Bee"}, {kList, kEditor}},
        ListCase{"DoubleClickOnARowEditsIt",
                 {"A", "B"},
                 {doubleClickRow(1)},
                 {retitle("Bee")},
                 {"A", "Bee"},
                 {kList, kEditor}},
        ListCase{"EditCancel",
                 {"A", "B"},
                 {selectRows({1}), press("EditBtn")},
                 {both([](platform::ModalRun &run) { editorOf(run).TitleEdit.setText("Changed"); }, press("CancelBtn"))},
                 {"A", "B"},
                 {kList, kEditor}},
        ListCase{"SeveralSelectedEditsTheFirst",
                 {"A", "B", "C"},
                 {selectRows({1, 2}), press("EditBtn")},
                 {retitle("Bee")},
                 {"A", "Bee", "C"},
                 {kList, kEditor}},
        ListCase{"DeleteOneKeepsTheNumbers",
                 {"A", "B", "C", "D", "E"},
                 {selectRows({1}), press("DeleteBtn")},
                 {press("Yes")},
                 {"A", "", "C", "D", "E"},
                 {kList, kAsked}},
        ListCase{"DeleteAnsweredNo",
                 {"A", "B"},
                 {selectRows({0, 1}), press("DeleteBtn")},
                 {press("No")},
                 {"A", "B"},
                 {kList, kAsked}},
        ListCase{"DeleteTheLastTwoDoneTrims",
                 {"A", "B", "C", "D", "E"},
                 {selectRows({3, 4}), press("DeleteBtn")},
                 {press("Yes")},
                 {"A", "B", "C"},
                 {kList, kAsked}},
        ListCase{"DoneWithEveryTitleEmpty", {"", ""}, {}, {}, {}, {kList}},
        // Rows stand for their own slots, also where titles are equal ignoring case.
        ListCase{"EqualTitlesDeleteTheSecondRowOnly",
                 {"Same", "B", "same"},
                 {selectRows({2}), press("DeleteBtn")},
                 {press("Yes")},
                 {"Same", "B"},
                 {kList, kAsked}},
        ListCase{"EqualTitlesEditTheSecondRow",
                 {"Same", "same"},
                 {selectRows({1}), press("EditBtn")},
                 {retitle("Other")},
                 {"Same", "Other"},
                 {kList, kEditor}},
        ListCase{"EqualTitlesDeleteBoth",
                 {"Same", "same"},
                 {selectRows({0, 1}), press("DeleteBtn")},
                 {press("Yes")},
                 {},
                 {kList, kAsked}},
        ListCase{"ClearedTitleRowStillStandsForItsSlot",
                 {"A", "B", ""},
                 {selectRows({1}), press("EditBtn"), press("EditBtn")},
                 {retitle(""), retitle("Back")},
                 {"A", "Back"},
                 {kList, kEditor, kEditor}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ActionAuthoring, NothingSelectedDisablesEditAndDelete)
{
    setTitles({"A"});
    queue({[](platform::ModalRun &run) {
        ActionListDlg &list = listOf(run);
        EXPECT_EQ(list.title(), "Action List");
        EXPECT_EQ(list.width(), 528);
        EXPECT_EQ(list.height(), 348);
        EXPECT_EQ(list.defaultButton(), &list.DoneBtn);
        EXPECT_FALSE(list.EditBtn.isEnabled());
        EXPECT_FALSE(list.DeleteBtn.isEnabled());
        // No further step is queued, so a window opened by this double click would fail the test.
        EXPECT_TRUE(ControlInput::doubleClickBelowRows(list, QStringLiteral("List"))); // nothing opens
        list.List.setListIndex(0);
        EXPECT_TRUE(list.EditBtn.isEnabled());
        EXPECT_TRUE(list.DeleteBtn.isEnabled());
        run.press(QStringLiteral("DoneBtn"));
    }});
    // Matches no action, so the list opens with nothing selected. The row chosen in the step then
    // replaces it, together with the slot number.
    QString title = QStringLiteral("missing");
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);
    EXPECT_EQ(title, "A");
    EXPECT_EQ(slot, 1);
}

// The title handed in selects the last row of that title; closed without a selection, the
// title comes back unchanged.
TEST_F(ActionAuthoring, TheTitleHandedInIsSelectedAndComesBackAsChosen)
{
    // Two titles that are equal ignoring case, so that SAME fits both slot 1 and slot 3.
    setTitles({"Same", "B", "same"});
    // One step for each of the two calls below. SelectedID gives a slot number: 3 for the last
    // match in the first run, 0 for no selection in the second. Selecting row 1 then makes B and
    // slot 2 the result.
    queue({[](platform::ModalRun &run) {
               EXPECT_EQ(listOf(run).SelectedID(), 3);
               listOf(run).List.setListIndex(1);
               run.press(QStringLiteral("DoneBtn"));
           },
           [](platform::ModalRun &run) {
               EXPECT_EQ(listOf(run).SelectedID(), 0);
               run.press(QStringLiteral("DoneBtn"));
           }});
    QString title = QStringLiteral("SAME");
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);
    EXPECT_EQ(title, "B");
    EXPECT_EQ(slot, 2);
    QString none = QStringLiteral("nothing of that title");
    std::int32_t noSlot = 0;
    RunActionList(*doc, none, noSlot);
    EXPECT_EQ(none, "nothing of that title");
    EXPECT_EQ(noSlot, 0);
}

TEST_F(ActionAuthoring, AddWithEveryOneOfTheThousandSlotsInUseOnlyTellsWhy)
{
    // Fills the slots from 1 to MaxAction with titles of their own, so there is no free one and a
    // changed slot would show.
    QStringList all;
    for (int n = 1; n <= ActionSlots::MaxAction; ++n)
        all << QStringLiteral("A%1").arg(n);
    setTitles(all);
    // Add opens the box in place of the editor. The box takes the second step, and after it the
    // list is still open for Done.
    queue({both(press("AddBtn"), press("DoneBtn")), press("OK")});
    QString title;
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);
    EXPECT_EQ(titles(), all);
    // The box's title ends in Message, which makes the fixture record its text too.
    EXPECT_EQ(seen, (QStringList{kList, "Information Message: TOO MANY ACTIONS.  The document holds at most 1000 actions."}));
}

// Field 1 of each variant as the editor shows it and as OK stores it back, per kind: only a
// Message turns "|" into line breaks and back; any other kind keeps its text up to a typed
// line break, and a "|" it holds stays.
struct Field1Case
{
    const char *name;
    std::int32_t kind;
    // Put into field 1 of both variants, so each row tests the Mac and the Windows side together.
    QString stored;
    QString shown;
    QString typed; // null: OK without a change
    // What both variants must hold after OK. With nothing typed it equals the stored text in these
    // rows.
    QString storedAfter;
};

void PrintTo(const Field1Case &c, std::ostream *os) { *os << c.name; }

class Field1Conversion : public ActionAuthoring, public ::testing::WithParamInterface<Field1Case>
{
};

TEST_P(Field1Conversion, OnOpeningAndOnOK)
{
    // The same kind goes to both variants as well, so the rows use kinds that have a button on
    // either tab.
    const Field1Case &c = GetParam();
    setTitles({"A"});
    doc->fActionMacOSXAction[1] = c.kind;
    doc->fActionWindowsAction[1] = c.kind;
    doc->fActionMacOSXEdit1[1] = c.stored;
    doc->fActionWindowsEdit1[1] = c.stored;
    // The list's step selects the row, presses Edit and then Done. The second step answers the
    // editor that opens between those two presses.
    queue({both(selectRows({0}), both(press("EditBtn"), press("DoneBtn"))), [&c](platform::ModalRun &run) {
               ActionDlg &editor = editorOf(run);
               EXPECT_EQ(editor.MacOSXEdit1.text(), c.shown);
               EXPECT_EQ(editor.WindowsEdit1.text(), c.shown);
               // Tests for null and not for empty, so a row could also type an empty text.
               if (!c.typed.isNull()) {
                   editor.MacOSXEdit1.setText(c.typed);
                   editor.WindowsEdit1.setText(c.typed);
               }
               run.press(QStringLiteral("OKBtn"));
           }});
    QString title;
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);
    EXPECT_EQ(doc->fActionMacOSXEdit1[1], c.storedAfter);
    EXPECT_EQ(doc->fActionWindowsEdit1[1], c.storedAfter);
    // Opening and accepting the editor must not alter the kind, whatever happens to the text.
    EXPECT_EQ(doc->fActionMacOSXAction[1], c.kind);
    EXPECT_EQ(doc->fActionWindowsAction[1], c.kind);
}

// The line break of the editor's fields, character 13. It is joined into the expected texts below.
const QString CR = QString(QChar(13));

// For a Message, one|two is shown as two lines and joined again on OK. The row beyond Mac Roman
// includes a character that takes two UTF-16 units, which must survive both directions. For the
// other kinds a typed break ends the text: c|d followed by a break and e is stored as c|d, its bar
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Field1Conversion,
    ::testing::Values(
        Field1Case{"MessageLinesJoinedByBars", ActionKind::Message, "one|two", "one" + CR + "two", QString(), "one|two"},
        Field1Case{"MessageTypedLines", ActionKind::Message, "", "", "x" + CR + "y", "x|y"},
        Field1Case{"MessageBeyondMacRoman", ActionKind::Message, QString::fromUtf8("\u00fc|\u2192|\U0001F600"),
                   QString::fromUtf8("\u00fc") + CR + QString::fromUtf8("\u2192") + CR + QString::fromUtf8("\U0001F600"),
                   QString(), QString::fromUtf8("\u00fc|\u2192|\U0001F600")},
        Field1Case{"URLKeepsItsBar", ActionKind::URL, "http://h/a|b", "http://h/a|b", QString(), "http://h/a|b"},
        Field1Case{"TopicKeepsItsBar", ActionKind::Topic, "[a|b]T", "[a|b]T", QString(), "[a|b]T"},
        Field1Case{"ExecutableKeepsTheFirstTypedLine", ActionKind::Executable, "", "", "first" + CR + "second", "first"},
        Field1Case{"ClipboardKeepsTheFirstTypedLine", ActionKind::Clipboard, "c|d", "c|d", "c|d" + CR + "e", "c|d"}),
    [](const auto &info) { return std::string(info.param.name); });

// The one-line fields show line breaks as blanks; Edit then OK with no change stores every
// field as it was, breaks and all.
TEST_F(ActionAuthoring, EditThenOKWithoutAChangeKeepsEveryField)
{
    // The title field is included in the check, so it gets a break as well.
    setTitles({"line one\rline two"});
    doc->fActionMacOSXAction[1] = ActionKind::Message;
    doc->fActionWindowsAction[1] = ActionKind::URL;
    // The Mac variant's four fields come first, then the four of Windows. Between them they hold
    // all three forms of line break, and each must come back in its own form, not changed to a
    // common one.
    const QStringList stored{"one|two", "a\rb", "c\nd", "e\r\nf", "http://h/", "g\rh", "i\nj", "k\r\nl"};
    // In the same order as the stored texts, since both are walked with one index.
    std::array<QString *, 8> fields{&doc->fActionMacOSXEdit1[1], &doc->fActionMacOSXEdit2[1],
                                    &doc->fActionMacOSXEdit3[1], &doc->fActionMacOSXEdit4[1],
                                    &doc->fActionWindowsEdit1[1], &doc->fActionWindowsEdit2[1],
                                    &doc->fActionWindowsEdit3[1], &doc->fActionWindowsEdit4[1]};
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = stored[qsizetype(i)];
    // OK is pressed without touching a field. Text that is shown differently from how it is stored
    // must not be written back in its shown form.
    queue({both(selectRows({0}), both(press("EditBtn"), press("DoneBtn"))), press("OKBtn")});
    QString title;
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);
    EXPECT_EQ(doc->fActionTitle[1], "line one\rline two");
    QStringList after;
    for (const QString *field : fields)
        after << *field;
    EXPECT_EQ(after, stored);
}

// A kind without a button on a tab leaves every button off, and OK keeps that kind.
TEST_F(ActionAuthoring, KindsWithoutAButtonStayAfterOK)
{
    setTitles({"A"});
    doc->fActionMacOSXAction[1] = ActionKind::ComMethod;
    doc->fActionWindowsAction[1] = ActionKind::AppleScript;
    // Belongs to a field that this kind hides. It must still be loaded into the editor and stored
    // again.
    doc->fActionMacOSXEdit3[1] = "kept";
    queue({both(selectRows({0}), both(press("EditBtn"), press("DoneBtn"))), [](platform::ModalRun &run) {
               ActionDlg &editor = editorOf(run);
               std::int32_t kind = -1;
               // False means that no button of the tab is on. OK then has no kind to take from the
               // buttons and must leave the stored one alone.
               EXPECT_FALSE(editor.selectedKind(ActionDlg::Variant::MacOSX, kind));
               EXPECT_FALSE(editor.selectedKind(ActionDlg::Variant::Windows, kind));
               EXPECT_FALSE(editor.MacOSXEdit1.isVisible());
               EXPECT_EQ(editor.MacOSXEdit3.text(), "kept");
               run.press(QStringLiteral("OKBtn"));
           }});
    QString title;
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);
    EXPECT_EQ(doc->fActionMacOSXAction[1], ActionKind::ComMethod);
    EXPECT_EQ(doc->fActionWindowsAction[1], ActionKind::AppleScript);
    EXPECT_EQ(doc->fActionMacOSXEdit3[1], "kept");
}

// What the windows store is what the document writes and reads back.
TEST_F(ActionAuthoring, ActionsEditedInTheWindowsSurviveSavingAndReading)
{
    // The free second slot is the one Add must take, which the slot number 2 checked below
    // confirms.
    setTitles({"Keep", ""});
    const QString text = QString::fromUtf8("Gr\u00fc\u00dfe|\u65e5\u672c|\U0001F600");
    // Add opens the editor, which the second step fills in and accepts before Done is pressed
    // here.
    queue({[](platform::ModalRun &run) {
               run.press(QStringLiteral("AddBtn"));
               run.press(QStringLiteral("DoneBtn"));
           },
           [&](platform::ModalRun &run) {
               ActionDlg &editor = editorOf(run);
               editor.TitleEdit.setText(QString::fromUtf8("\u00c9t\u00e9"));
               editor.MacOSXMessageRadio.setValue(true);
               // Typed as lines, since that is how a Message is shown. OK must join them with bars
               // again, so the document ends up with the original text.
               editor.MacOSXEdit1.setText(QString(text).replace(QLatin1Char('|'), CR));
               editor.MacOSXEdit2.setText("300,200");
               editor.WindowsURLRadio.setValue(true);
               editor.WindowsEdit1.setText(QString::fromUtf8("http://\u00e9xample/"));
               run.press(QStringLiteral("OKBtn"));
           }});
    QString title;
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);
    EXPECT_EQ(slot, 2);

    EchoDocumentHost host;
    const QString path = QStringLiteral("Disk:Saved.vtrn");
    // Writing goes to the document's own file name, so it is changed before saving.
    doc->fHelpFileName = path;
    ASSERT_TRUE(doc->WriteHelpFile(host));
    // A fresh document, so that the values checked below can have come only from the file.
    auto reread = std::make_unique<HelpDocument>();
    reread->fHelpFileName = path;
    reread->InitHelpFile(host);
    reread->ReadHelpFile(host, HelpDocument::FileForm::Tool);
    // Stops here on a failed read, as the comparisons below would say nothing useful.
    ASSERT_FALSE(reread->readFailed());
    EXPECT_EQ(reread->fActionCount, 2);
    EXPECT_EQ(reread->fActionTitle[1], "Keep");
    EXPECT_EQ(reread->fActionTitle[2], QString::fromUtf8("\u00c9t\u00e9"));
    EXPECT_EQ(reread->fActionMacOSXAction[2], ActionKind::Message);
    // Holds accented, Japanese and emoji characters, so the file must keep text beyond a
    // single-byte character set.
    EXPECT_EQ(reread->fActionMacOSXEdit1[2], text);
    EXPECT_EQ(reread->fActionMacOSXEdit2[2], "300,200");
    EXPECT_EQ(reread->fActionWindowsAction[2], ActionKind::URL);
    EXPECT_EQ(reread->fActionWindowsEdit1[2], QString::fromUtf8("http://\u00e9xample/"));
}

} // namespace
