/*
 * Runs the group command through its dialog on small outlines written as words, and compares the
 * outline it leaves behind. A table of cases covers level changes and sorting, with the message
 * expected when a change is refused. The remaining tests cover cancelling, what the dialog shows
 * as it opens, and a picture of it.
 */
#include "group_fixture.h"

#include "foundation/strings.h"
#include "platform/window_grab.h"

#include <QDir>

#include <map>
#include <ostream>

namespace {

// A run re-levelled or sorted by the group command: the outline before and after, as
// "title:level" words, and the message shown (0 for none).
struct OutlineCase
{
    std::string name;
    QString before;
    int from; // pop-up rows, counted from 0
    int to;
    int offset;
    bool alphabetize;
    // Equal to `before` when the command is refused, since a refusal changes no topic of the run.
    QString after;
    int message;
};

// Lets a failing case be reported by its name.
void PrintTo(const OutlineCase &c, std::ostream *os) { *os << c.name; }

std::vector<OutlineCase> outlineCases()
{
    // A topic may lie at most one level below the one before it, and none above level 0. Indenting
    // B:1 under A:0 would give 2, so it is refused. Outdenting C from 2 to 1 leaves D:3 two levels
    // deeper, so D and E come up to 2, while F:1 already fits. A range that starts at the first
    // topic is left alone without a message. Sorting needs one level throughout, keeps equal
    // titles in their order, and comes after the level change.
    return {
        {"IndentUnderPredecessor", "A:0 B:0 C:0", 1, 2, 1, false, "A:0 B:1 C:1", 0},
        {"EndsChosenUpsideDown", "A:0 B:0 C:0", 2, 1, 1, false, "A:0 B:1 C:1", 0},
        {"IndentKeepsTheRunsShape", "A:0 B:0 C:1 D:0", 1, 2, 1, false, "A:0 B:1 C:2 D:0", 0},
        {"IndentTooDeepRefused", "A:0 B:1", 1, 1, 1, false, "A:0 B:1", 10020},
        {"IndentByTwoRefused", "A:0 B:0 C:0", 1, 2, 2, false, "A:0 B:0 C:0", 10020},
        {"RangeFromTheFirstTopicUntouched", "A:0 B:1", 0, 1, 1, false, "A:0 B:1", 0},
        {"OutdentPullsDeeperFollowersUp", "A:0 B:1 C:2 D:3 E:3 F:1", 2, 2, -1, false, "A:0 B:1 C:1 D:2 E:2 F:1", 0},
        {"OutdentLeavesNearFollowers", "A:0 B:1 C:2 D:1", 1, 2, -1, false, "A:0 B:0 C:1 D:1", 0},
        {"OutdentBelowTopLevelRefused", "A:0 B:1 C:1", 1, 2, -2, false, "A:0 B:1 C:1", 10020},
        {"OutdentOfALaterShallowerTopicRefused", "A:0 B:1 C:0", 1, 2, -1, false, "A:0 B:1 C:0", 10020},
        {"SortIgnoresCase", "X:0 beta:1 Alpha:1 Gamma:1 Y:0", 1, 3, 0, true, "X:0 Alpha:1 beta:1 Gamma:1 Y:0", 0},
        {"SortKeepsEqualTitlesInOrder", "X:0 B:0 a:0 b:0", 1, 3, 0, true, "X:0 a:0 B:0 b:0", 0},
        {"SortOfMixedLevelsRefused", "X:0 C:1 B:2", 1, 2, 0, true, "X:0 C:1 B:2", 10021},
        {"SortOfOneTopic", "X:0 B:0 A:0", 1, 1, 0, true, "X:0 B:0 A:0", 0},
        {"LevelChangeThenSort", "X:0 C:0 B:0 A:0", 1, 3, 1, true, "X:0 A:1 B:1 C:1", 0},
    };
}

class GroupOutlineTest : public GroupFixture, public ::testing::WithParamInterface<OutlineCase>
{
};

TEST_P(GroupOutlineTest, ChangesTheOutline)
{
    const OutlineCase &c = GetParam();
    // The levels are set after opening, because openOn leaves every topic at level 1.
    openOn(outlineTopics(c.before));
    setLevels(c.before);
    // Cleared last, so that the check below tells only what the command did to the flag.
    doc().fModified = false;
    runGroup(c.from, c.to, [&c](TGroupDlg &d) {
        const std::map<int, platform::RadioButton *> offsets{{-3, &d.Minus3Btn}, {-2, &d.Minus2Btn}, {-1, &d.Minus1Btn},
                                                             {0, &d.ZeroBtn},    {1, &d.Plus1Btn},   {2, &d.Plus2Btn},
                                                             {3, &d.Plus3Btn}};
        // The offset reaches the command through its radio button; at() throws for one outside -3
        // to 3.
        offsets.at(c.offset)->setValue(true);
        d.AlphabetizeCheckBox.setValue(c.alphabetize);
    });
    EXPECT_EQ(outline(), c.after);
    if (c.message == 0) {
        EXPECT_TRUE(boxTexts.isEmpty()) << boxTexts.join(" | ").toStdString();
    } else {
        // Stops the test here when no box was shown, before the first text is read.
        ASSERT_EQ(boxTexts.size(), 1);
        EXPECT_TRUE(boxTexts[0].startsWith(Strings::MyGetString(c.message).left(20))) << boxTexts[0].toStdString();
    }
    // Whole topics move: every body still goes with its title.
    for (std::int32_t i = 1; i <= doc().fTopicCount; ++i)
        EXPECT_EQ(doc().fTopicBody[i].text(), "Body of " + doc().fTopicTitle[i]);
    EXPECT_FALSE(doc().fModified);
    // A change carried out ends on the first topic of the run, loaded for editing.
    if (c.message == 0 && c.from > 0) {
        // The ends may be chosen in either order: rows 2 and 1 give the lower row 1, which is
        // topic 2.
        EXPECT_EQ(m_form->editPageHost().SelectedTopicIndex(), std::min(c.from, c.to) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(GroupCommand, GroupOutlineTest, ::testing::ValuesIn(outlineCases()),
                         [](const auto &info) { return info.param.name; });

class GroupDialogTest : public GroupFixture
{
};

TEST_F(GroupDialogTest, CancelChangesNothing)
{
    openOn(outlineTopics("A:0 B:0 C:0"));
    runGroup(
        1, 2,
        [](TGroupDlg &d) {
            d.Plus1Btn.setValue(true);
            d.DeleteCheckBox.setValue(true);
        },
        "CancelBtn");
    // The levels were not set here, so the untouched outline reads 1 throughout, not the 0 of the
    // words above. Plus1Btn would have taken B and C to 2.
    EXPECT_EQ(outline(), "A:1 B:1 C:1");
    // No box means that the ticked delete did not even reach its question.
    EXPECT_TRUE(boxTitles.isEmpty());
}

TEST_F(GroupDialogTest, DialogListsEveryTopicWithTheEditedOnePreselected)
{
    openOn(outlineTopics("A:0 B:0 C:0"));
    edit("B");
    isTestedDialog = [](platform::Window &w) { return dynamic_cast<TGroupDlg *>(&w) != nullptr; };
    // Replaces the fixture's handler, which would set both pop-ups itself and hide the rows the
    // command preselected. For the same reason the command is started directly, not by runGroup.
    onDialog = [](platform::ModalRun &run) {
        auto &d = static_cast<TGroupDlg &>(run.window());
        EXPECT_EQ(d.title(), "Group Commands");
        EXPECT_EQ(d.FromPopup.listCount(), 3);
        EXPECT_EQ(d.FromPopup.list(0), "A");
        EXPECT_EQ(d.FromPopup.text(), "B");
        EXPECT_EQ(d.ToPopup.text(), "B");
        EXPECT_TRUE(d.ZeroBtn.value());
        EXPECT_EQ(d.levelOffset(), 0);
        EXPECT_FALSE(d.DeleteCheckBox.value());
        run.press("CancelBtn");
    };
    m_form->edit().group().GroupBtnClick();
}

// Drawn as the author sees it; the picture is kept in the build folder to be looked at.
TEST_F(GroupDialogTest, Drawn)
{
    openOn(outlineTopics("Introduction:0 Getting_Started:1 Reference:0"));
    onDialog = [](platform::ModalRun &run) {
        auto &d = static_cast<TGroupDlg &>(run.window());
        d.FromPopup.setListIndex(0);
        d.ToPopup.setListIndex(2);
        const QImage picture = platform::grabWindow(d);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(418, 299));
        // Saving a picture does not create its folder.
        QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
        picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/group_commands_dialog.png"));
        run.press("CancelBtn");
    };
    m_form->edit().group().GroupBtnClick();
}

} // namespace
