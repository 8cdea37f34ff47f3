/*
 * Drives the Edit page's outline commands through their click handlers and compares the whole
 * document, written as "Title:level" text, before and after. A table row sets up the outline, the
 * selected row and the command; one shared test body loads it, runs the command and checks levels,
 * order, selection, field contents, message boxes and the modified flag. Setup order matters: the
 * document is filled first, the tree rebuilt from it, the row selected, and then the topic loaded
 * into the editor. Tests needing a special starting state, such as a stale slot or a full
 * document, use a plain fixture at the end.
 */
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "outline_text.h"

#include "app/move_topic_dlg.h"
#include "view/tree_view.h"

#include <ostream>

namespace {

enum class Command { New, Delete, Left, Right, Down, Up, Move };

// One outline command on an outline. Rows count from 1 (0: none); every topic is expanded,
// so a row is a slot. A move names its popup rows from 0, in document order.
struct OutlineCase
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its suite instantiation.
    const char *name;
    const char *before;
    int selectedRow;
    Command command;
    const char *after;
    int selectedRowAfter;
    // Popup rows lie one below the tree rows: fromRow 1 is the topic in tree row 2. The topic
    // moved need not be the selected one.
    int fromRow = 0;
    int toRow = 0;
    bool subtree = false;
    // Level change chosen in the Move dialog, from -3 to 3.
    int offset = 0;
    const char *message = ""; // a stop box that the command shows, by its first words
};

// Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
std::ostream &operator<<(std::ostream &os, const OutlineCase &c) { return os << c.name; }

// Maps a level change to its radio button by shifting it to an array index: -3 gives 0
// (Minus3Btn), 0 gives 3 (ZeroBtn), 3 gives 6 (Plus3Btn). There is no range check, so the offset
// must stay within -3 to 3.
const char *levelButton(int offset)
{
    static const char *const names[] = {"Minus3Btn", "Minus2Btn", "Minus1Btn", "ZeroBtn",
                                        "Plus1Btn",  "Plus2Btn",  "Plus3Btn"};
    return names[offset + 3];
}

class OutlineCommands : public FormFixture, public ::testing::WithParamInterface<OutlineCase>
{
protected:
    // Expects the row to be selected and loaded already, because apart from Move's popup rows a
    // case passes nothing to the handlers.
    void run(VeltorineForm &form, const OutlineCase &c)
    {
        switch (c.command) {
        case Command::New:
            form.editPageHost().NewBtnClick();
            break;
        case Command::Delete:
            formControl<platform::EditField>(form, "BodyMemo").setText(QString()); // no question, as the group delete does
            form.editPageHost().DeleteBtnClick();
            break;
        case Command::Left:
            form.edit().outline().LeftBtnClick();
            break;
        case Command::Right:
            form.edit().outline().RightBtnClick();
            break;
        case Command::Down:
            form.edit().outline().DownBtnClick();
            break;
        case Command::Up:
            form.edit().outline().UpBtnClick();
            break;
        case Command::Move: {
            // Must be in place before MoveBtnClick, since the modal dialog is answered from inside
            // that call. The block's braces end the scope with the command, so later boxes do not
            // reach this responder.
            platform::ResponderScope answer([this, &c](platform::ModalRun &run) {
                auto *dialog = dynamic_cast<MoveTopicDlg *>(&run.window());
                // A refused move brings a second modal run that is not the Move dialog. Its text
                // is kept for the test body to compare and the box is dismissed.
                if (!dialog) {
                    texts << run.text();
                    run.press(QStringLiteral("OK"));
                    return;
                }
                dialog->FromPopup.setListIndex(c.fromRow);
                dialog->ToPopup.setListIndex(c.toRow);
                dialog->MoveSubtreeCheckBox.setValue(c.subtree);
                dialog->find<platform::RadioButton>(QString::fromLatin1(levelButton(c.offset)))->setValue(true);
                EXPECT_TRUE(run.press(QStringLiteral("OKBtn")));
            });
            form.edit().outline().MoveBtnClick();
            break;
        }
        }
    }
};

// The outline after the command, the topic selected, every field carried with its topic,
// and the document not marked changed.
TEST_P(OutlineCommands, GiveTheOutlineAfter)
{
    const OutlineCase &c = GetParam();
    VeltorineForm &form = open();
    form.SetPageControl(2);
    setOutline(doc(), QString::fromLatin1(c.before));
    TTreeView &outline = *form.edit().fTopicTreeView;
    form.RebuildTree(outline);
    // Writing the field directly bypasses a click's handling, so LoadTopic follows to bring the
    // editor in line with the selection.
    outline.fSelected = c.selectedRow;
    form.edit().LoadTopic();
    // The flag and both logs are reset after the setup, so the checks below see just what the
    // command itself caused.
    doc().fModified = false;
    titles.clear();
    texts.clear();

    run(form, c);

    EXPECT_EQ(outlineText(doc()), QString::fromLatin1(c.after));
    EXPECT_EQ(outline.fCount, doc().fTopicCount) << "every topic has its row";
    EXPECT_EQ(outline.fSelected, c.selectedRowAfter);
    // Catches a command that moves titles and levels but leaves bodies, keywords or links in the
    // old slot. A topic with an empty body, such as one just made by New, is skipped.
    EXPECT_EQ(strayFields(doc()), QStringList());
    EXPECT_FALSE(doc().fModified);
    const QString message = QString::fromLatin1(c.message);
    // Without an expected message, even one recorded box text fails the case; with one, exactly
    // one text must have been recorded.
    if (message.isEmpty())
        EXPECT_EQ(texts, QStringList());
    else
        EXPECT_TRUE(texts.size() == 1 && texts.first().startsWith(message)) << texts.join(" | ").toStdString();
}

using C = Command;

// New goes directly behind the selected topic at the same level. With A:1 selected, Untitled-1:1
// lands in front of B:2 and C:2, whose unchanged levels now place them under it. Without a
// selection it is appended at level 0.
INSTANTIATE_TEST_SUITE_P(
    New, OutlineCommands,
    ::testing::Values(OutlineCase{"InAnEmptyDocument", "", 0, C::New, "Untitled-1:0", 1},
                      OutlineCase{"BehindTheSelectedWhoseChildrenItTakes", "P:0 A:1 B:2 C:2", 2, C::New,
                                  "P:0 A:1 Untitled-1:1 B:2 C:2", 3},
                      OutlineCase{"AppendedWithoutSelection", "A:0 B:1", 0, C::New, "A:0 B:1 Untitled-1:0", 3},
                      OutlineCase{"SmallestFreeNumberIgnoringCase", "untitled-1:0 Untitled-3:0", 0, C::New,
                                  "untitled-1:0 Untitled-3:0 Untitled-2:0", 3}),
    [](const auto &info) { return std::string(info.param.name); });

// Orphans move up only where they would otherwise skip a level. After P:0, removing A:1 lifts B:2
// C:3 D:2 to 1, 2, 1, while after P:1 the child B:2 fits as it is. The selection keeps its row
// number, limited to the new count: deleting row 3 of 3 selects row 2, and deleting the only topic
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Delete, OutlineCommands,
    ::testing::Values(OutlineCase{"ChildrenOfAChildMoveUp", "P:0 A:1 B:2 C:3 D:2 E:1", 2, C::Delete,
                                  "P:0 B:1 C:2 D:1 E:1", 2},
                      OutlineCase{"ChildrenJoinThePredecessor", "P:1 A:1 B:2", 2, C::Delete, "P:1 B:2", 2},
                      OutlineCase{"FirstBringsItsRunToTheTop", "A:0 B:1 C:2 D:1 E:0 F:1", 1, C::Delete,
                                  "B:0 C:1 D:0 E:0 F:1", 1},
                      OutlineCase{"LastSelectsTheNewLast", "A:0 B:0 C:0", 3, C::Delete, "A:0 B:0", 2},
                      OutlineCase{"OnlyTopicLeavesNothing", "A:0", 1, C::Delete, "", 0},
                      OutlineCase{"NothingWithoutSelection", "A:0 B:0", 0, C::Delete, "A:0 B:0", 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Left carries descendants, Right does not. Left on B:1 also turns C:2 into C:1, and the sibling
// D:1 stays put and so becomes B's child. Right on B:0 gives B:1 while C:1 keeps its level and
// becomes a sibling. Refusals are silent: the outline stays as it was and no box appears.
INSTANTIATE_TEST_SUITE_P(
    LeftAndRight, OutlineCommands,
    ::testing::Values(OutlineCase{"LeftTakesDescendantsAndAdoptsSiblings", "A:0 B:1 C:2 D:1", 2, C::Left,
                                  "A:0 B:0 C:1 D:1", 2},
                      OutlineCase{"LeftAdoptsTheLaterSibling", "A:0 B:1 C:1", 2, C::Left, "A:0 B:0 C:1", 2},
                      OutlineCase{"LeftAtTheTopRefused", "A:0 B:0", 2, C::Left, "A:0 B:0", 2},
                      OutlineCase{"LeftOnTheFirstRefused", "A:0 B:1", 1, C::Left, "A:0 B:1", 1},
                      OutlineCase{"RightUnderThePreviousSibling", "A:0 B:0 C:1", 2, C::Right, "A:0 B:1 C:1", 2},
                      OutlineCase{"RightWithoutPreviousSiblingRefused", "A:0 B:1 C:1", 2, C::Right, "A:0 B:1 C:1",
                                  2},
                      OutlineCase{"RightOnTheFirstRefused", "A:0 B:0", 1, C::Right, "A:0 B:0", 1},
                      OutlineCase{"RightWithoutSelection", "A:0 B:0", 0, C::Right, "A:0 B:0", 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Down and Up swap two neighbouring rows and adjust just those two levels. Down on B:1 before C:2
// gives C:1 B:1, and a following D:3 keeps its level even though that leaves a gap. The selection
// follows the moved topic by position, not by title, as the two X topics show.
INSTANTIATE_TEST_SUITE_P(
    DownAndUp, OutlineCommands,
    ::testing::Values(OutlineCase{"DownLeavesChildrenBehind", "A:0 B:1 C:2 D:1", 2, C::Down, "A:0 C:1 B:1 D:1", 3},
                      OutlineCase{"DownRelevelsOnlyTheTwo", "A:0 B:1 C:2 D:3", 2, C::Down, "A:0 C:1 B:1 D:3", 3},
                      OutlineCase{"DownFromTheFirstBringsTheOtherToTheTop", "A:0 B:1 C:0", 1, C::Down,
                                  "B:0 A:0 C:0", 2},
                      OutlineCase{"DownOnTheLastRefused", "A:0 B:0", 2, C::Down, "A:0 B:0", 2},
                      OutlineCase{"DownWithoutSelection", "A:0 B:0", 0, C::Down, "A:0 B:0", 0},
                      OutlineCase{"DownKeepsTheSameOfTwoEqualTitles", "X:0 A:0 X:0 B:0", 3, C::Down,
                                  "X:0 A:0 B:0 X:0", 4},
                      OutlineCase{"UpToTheTop", "A:0 B:1", 2, C::Up, "B:0 A:0", 1},
                      OutlineCase{"UpRelevelsTheFormerPredecessor", "A:0 B:1 C:2", 3, C::Up, "A:0 C:1 B:1", 2},
                      OutlineCase{"UpOnTheFirstRefused", "A:0 B:0", 1, C::Up, "A:0 B:0", 1}),
    [](const auto &info) { return std::string(info.param.name); });

// The trailing values are fromRow, toRow, subtree, offset and message. The topic lands in front of
// toRow; equal rows mean a level change in place. The new level is limited to 0 at the top and one
// below the predecessor: B:0 behind A:0 with offset 3 ends at 1, and B:1 with -3 ends at 0. The
// selection stays with its topic, so D in row 4 is in row 3 after B's subtree moves ahead of A.
INSTANTIATE_TEST_SUITE_P(
    Move, OutlineCommands,
    ::testing::Values(
        OutlineCase{"InFrontOfThePreviousSibling", "A:0 B:1 C:1 D:0", 2, C::Move, "A:0 C:1 B:1 D:0", 3, 2, 1},
        OutlineCase{"SubtreeDownInFrontOfALaterTopic", "A:0 B:1 B1:2 C:1 D:0", 1, C::Move, "A:0 C:1 B:1 B1:2 D:0",
                    1, 1, 4, true},
        OutlineCase{"SubtreeIntoItselfRefused", "A:0 B:1 C:2 D:2", 2, C::Move, "A:0 B:1 C:2 D:2", 2, 1, 3, true, 0,
                    "CANNOT MOVE TOPICS."},
        OutlineCase{"SubtreeToTheFirstSlotGoesToTheTop", "A:0 B:1 C:2 D:2", 4, C::Move, "B:0 C:1 D:1 A:0", 3, 1, 0,
                    true},
        OutlineCase{"InPlaceOneLevelLeft", "A:0 B:0 C:1", 3, C::Move, "A:0 B:0 C:0", 3, 2, 2, false, -1},
        OutlineCase{"InPlaceLimitedToOneBelowThePredecessor", "A:0 B:0 C:1", 2, C::Move, "A:0 B:1 C:1", 2, 1, 1,
                    false, 3},
        OutlineCase{"InPlaceNotAboveTheTop", "A:0 B:1 C:1", 2, C::Move, "A:0 B:0 C:1", 2, 1, 1, false, -3},
        OutlineCase{"InPlaceRepairsTheTopicBehind", "A:0 B:1 C:2", 2, C::Move, "A:0 B:0 C:1", 2, 1, 1, false, -1},
        OutlineCase{"FirstWithoutSubtreeLeavesItsChildOnTop", "A:0 A1:1 B:0", 1, C::Move, "A1:0 A:0 B:0", 2, 0, 2},
        OutlineCase{"WithoutSubtreeLeavesTheChildDeep", "A:0 B:1 B1:2 C:0", 2, C::Move, "A:0 B1:2 B:1 C:0", 3, 1,
                    3},
        OutlineCase{"SubtreeWithOffsetKeepsItsShape", "A:0 B:0 B1:1 C:0 D:0", 2, C::Move, "A:0 C:0 B:1 B1:2 D:0", 3,
                    1, 4, true, 1},
        // The rows "a" and "A" name the first of the two, whichever is chosen.
        OutlineCase{"EqualTitlesTakeTheFirst", "a:0 B:0 A:0 C:0", 2, C::Move, "B:0 A:0 a:0 C:0", 1, 2, 3}),
    [](const auto &info) { return std::string(info.param.name); });

class OutlineEdits : public FormFixture
{
};

// A new topic is empty, shown and expanded, even where its slot held a removed topic.
TEST_F(OutlineEdits, NewTopicIsEmptyShownAndExpanded)
{
    VeltorineForm &form = open();
    form.SetPageControl(2);
    setOutline(doc(), QStringLiteral("A:0 B:1 Removed:0"));
    // Cutting the count leaves the third topic's body, ID, condition, keyword and link in slot 3,
    // exactly where New appends.
    doc().fTopicCount = 2;
    form.RebuildTree(*form.edit().fTopicTreeView);
    form.editPageHost().NewBtnClick();
    EXPECT_EQ(outlineText(doc()), QStringLiteral("A:0 B:1 Untitled-1:0"));
    const std::int32_t t = form.editPageHost().SelectedTopicIndex();
    // Stops the test here on a mismatch, because t indexes the arrays below and slot 3 is the one
    // with leftovers.
    ASSERT_EQ(t, 3);
    EXPECT_TRUE(doc().fTopicBody[t].isEmpty());
    EXPECT_TRUE(doc().fTopicID[t].isEmpty());
    EXPECT_TRUE(doc().fTopicCondition[t].isEmpty());
    EXPECT_TRUE(doc().fTopicState[t]);
    EXPECT_TRUE(doc().fTopicExpanded[t]);
    for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells; ++k) {
        EXPECT_TRUE(doc().fTopicKeywords[t][k].isEmpty()) << k;
        EXPECT_TRUE(doc().fTopicLinksMatchingWord[t][k].isEmpty()) << k;
        EXPECT_TRUE(doc().fTopicLinksTopicTitle[t][k].isEmpty()) << k;
        EXPECT_FALSE(doc().fTopicLinksIsUsed[t][k]) << k;
    }
}

// A Body field with text is deleted only after "Yes"; either way New is the default button
// again.
TEST_F(OutlineEdits, DeleteAsksWhenTheBodyFieldHasText)
{
    VeltorineForm &form = open();
    form.SetPageControl(2);
    setOutline(doc(), QStringLiteral("A:0 B:0"));
    form.RebuildTree(*form.edit().fTopicTreeView);
    form.edit().fTopicTreeView->fSelected = 2;
    // Cleared first, so that finding it set afterwards proves the delete handler restored it.
    formControl<platform::PushButton>(form, "NewBtn").setDefault(false);

    formControl<platform::EditField>(form, "BodyMemo").setText(QStringLiteral("Body of B"));
    answers << QStringLiteral("No");
    form.editPageHost().DeleteBtnClick();
    EXPECT_EQ(outlineText(doc()), QStringLiteral("A:0 B:0"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("CONFIRM DELETE."))) << texts.first().toStdString();
    EXPECT_TRUE(formControl<platform::PushButton>(form, "NewBtn").isDefault());

    formControl<platform::EditField>(form, "BodyMemo").setText(QStringLiteral("Body of B"));
    answers << QStringLiteral("Yes");
    form.editPageHost().DeleteBtnClick();
    EXPECT_EQ(outlineText(doc()), QStringLiteral("A:0"));
    // The texts add up over both deletes, so 2 means that the second one asked once as well.
    EXPECT_EQ(texts.size(), 2);
}

// A full document takes no further topic, and says so.
TEST_F(OutlineEdits, FullDocumentRefusesANewTopic)
{
    VeltorineForm &form = open();
    form.SetPageControl(2);
    doc().fTopicCount = HelpDocument::MaxTopics;
    for (std::int32_t i = 1; i <= HelpDocument::MaxTopics; ++i)
        doc().fTopicTitle[i] = QStringLiteral("T") + QString::number(i);
    form.RebuildTree(*form.edit().fTopicTreeView);
    form.edit().fTopicTreeView->fSelected = 1;
    answers << QStringLiteral("OK");
    form.editPageHost().NewBtnClick();
    EXPECT_EQ(doc().fTopicCount, HelpDocument::MaxTopics);
    // With row 1 selected a new topic would go into slot 2, so T2 still being there shows that
    // nothing was shifted before the refusal.
    EXPECT_EQ(doc().fTopicTitle[2], QStringLiteral("T2"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("TOO MANY TOPICS."))) << texts.first().toStdString();
}

// Typing a title renames the topic at once; only a topic that is selected.
TEST_F(OutlineEdits, TitleFollowsTheTitleField)
{
    VeltorineForm &form = open();
    form.SetPageControl(2);
    setOutline(doc(), QStringLiteral("A:0 B:0"));
    form.RebuildTree(*form.edit().fTopicTreeView);
    // No row is selected yet, so the typed title must not reach either topic.
    formControl<platform::EditField>(form, "NameEdit").setText(QStringLiteral("Nobody"));
    form.editPageHost().NameEditChange();
    EXPECT_EQ(outlineText(doc()), QStringLiteral("A:0 B:0"));
    form.edit().fTopicTreeView->fSelected = 2;
    formControl<platform::EditField>(form, "NameEdit").setText(QStringLiteral("Beta & Co"));
    form.editPageHost().NameEditChange();
    EXPECT_EQ(outlineText(doc()), QStringLiteral("A:0 Beta & Co:0"));
}

} // namespace
