/*
 * Saves a topic under a new title and checks which references to it in the document change with
 * it. A table of reference kinds drives the parameterized test: a row plants one reference to
 * "Setup" and reads its stored target back after each save. The plain fixture tests cover a change
 * of letter case alone, the edited topic's own link, and a global link typed into the grid before
 * the document is written. Each test plants its reference first and selects the topic afterwards.
 */
#include "editor_fixture.h"
#include "tests/app/form_control.h"

#include "tests/support/link_definitions.h"

#include <ostream>

namespace {

// One kind of reference to the topic "Setup": how the document gets it, and what it names.
struct ReferenceCase
{
    const char *name;
    // Runs before the topic is selected, on the fixture's document.
    std::function<void(HelpDocument &)> add;
    // Reads the place that add wrote to, afresh on each call, since the test compares its value
    // before and after the saves.
    std::function<QString(const HelpDocument &)> target;
    // False where the target names a document in brackets: "[Other.vtrn]Setup" is a topic
    // elsewhere and has to stay as it was.
    bool followsRename;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReferenceCase.
void PrintTo(const ReferenceCase &c, std::ostream *os) { *os << c.name; }

// Fills the fields of one platform only, so a Mac row cannot pass because the Windows field was
// renamed, or the reverse.
void addAction(HelpDocument &d, bool mac, const QString &target)
{
    d.fActionCount = 1;
    d.fActionTitle[1] = QStringLiteral("Open the setup");
    (mac ? d.fActionMacOSXAction : d.fActionWindowsAction)[1] = ActionKind::Topic;
    (mac ? d.fActionMacOSXEdit1 : d.fActionWindowsEdit1)[1] = target;
}

// The spellings "setup", "SETUP" and "Setup" differ on purpose: the first two follow the rename
// only if titles are matched without regard to letter case.
const ReferenceCase kReferences[] = {
    {"LocalLinkOfAnotherTopic",
     [](HelpDocument &d) { testing_links::addLocal(d, 3, QStringLiteral("setting up"), QStringLiteral("setup")); },
     [](const HelpDocument &d) { return d.fTopicLinksTopicTitle[3][1]; }, true},
    {"GlobalLink", [](HelpDocument &d) { testing_links::addGlobal(d, QStringLiteral("set up"), QStringLiteral("SETUP")); },
     [](const HelpDocument &d) { return d.fGlobalLinksTopicTitle[1]; }, true},
    {"MacActionTopic", [](HelpDocument &d) { addAction(d, true, QStringLiteral("Setup")); },
     [](const HelpDocument &d) { return d.fActionMacOSXEdit1[1]; }, true},
    {"WindowsActionTopic", [](HelpDocument &d) { addAction(d, false, QStringLiteral("Setup")); },
     [](const HelpDocument &d) { return d.fActionWindowsEdit1[1]; }, true},
    {"GlobalLinkIntoAnotherDocument",
     [](HelpDocument &d) { testing_links::addGlobal(d, QStringLiteral("set up"), QStringLiteral("[Other.vtrn]Setup")); },
     [](const HelpDocument &d) { return d.fGlobalLinksTopicTitle[1]; }, false},
};

class TopicRename : public EditorFixture, public ::testing::WithParamInterface<ReferenceCase>
{
protected:
    // The topic is not selected again here, so a second call continues from the state the first
    // save left.
    void rename(const QString &title)
    {
        formControl<platform::EditField>(form(), "NameEdit").setText(title);
        form().edit().SaveTopic();
    }
};

// Renamed twice before the topic is left: the second rename starts from the first's title.
TEST_P(TopicRename, ReferencesFollowEachRename)
{
    const ReferenceCase &c = GetParam();
    c.add(doc());
    const QString before = c.target(doc());
    select(QStringLiteral("Setup"));

    rename(QStringLiteral("Installation"));
    EXPECT_EQ(c.target(doc()), c.followsRename ? QStringLiteral("Installation") : before);

    rename(QStringLiteral("Install Guide"));
    EXPECT_EQ(c.target(doc()), c.followsRename ? QStringLiteral("Install Guide") : before);
}

INSTANTIATE_TEST_SUITE_P(Cases, TopicRename, ::testing::ValuesIn(kReferences),
                         [](const auto &info) { return std::string(info.param.name); });

using TopicRenameOnPages = EditorFixture;

TEST_F(TopicRenameOnPages, ALetterCaseChangeRenamesNothing)
{
    testing_links::addGlobal(doc(), QStringLiteral("set up"), QStringLiteral("Setup"));
    select(QStringLiteral("Setup"));
    formControl<platform::EditField>(form(), "NameEdit").setText(QStringLiteral("SETUP"));
    form().edit().SaveTopic();
    EXPECT_EQ(doc().fTopicTitle[2], "SETUP");
    // The title is stored as typed, but the link keeps its old spelling.
    EXPECT_EQ(doc().fGlobalLinksTopicTitle[1], "Setup");
}

// The topic's own link to itself is renamed in the grid too, so storing the grid again does
// not bring the old title back.
TEST_F(TopicRenameOnPages, TheEditedTopicsOwnLinksFollow)
{
    testing_links::addLocal(doc(), 2, QStringLiteral("this page"), QStringLiteral("Setup"));
    select(QStringLiteral("Setup"));
    formControl<platform::EditField>(form(), "NameEdit").setText(QStringLiteral("Installation"));
    form().edit().SaveTopic();
    // Grid rows and columns count from 0 and document slots from 1: cell(0, 1) shows the target of
    // definition [2][1].
    EXPECT_EQ(formControl<platform::ListBox>(form(), "StringGrid").cell(0, 1), "Installation");

    form().edit().SaveTopic();
    EXPECT_EQ(doc().fTopicLinksTopicTitle[2][1], "Installation");
}

// The author renamed on the Edit page, then typed a global link on the General page; the
// rename when the document is written keeps what was typed.
TEST_F(TopicRenameOnPages, GlobalLinksTypedOnTheGeneralPageSurviveTheRename)
{
    testing_links::addGlobal(doc(), QStringLiteral("set up"), QStringLiteral("Setup"));
    // Puts the planted link in grid row 0, so the one typed below goes to row 1.
    form().documentHost().LoadGlobalTopicLinks(doc());
    select(QStringLiteral("Setup"));
    formControl<platform::EditField>(form(), "NameEdit").setText(QStringLiteral("Installation"));
    // SaveTopic has not been called, so the new title is still only in the field when the page
    // changes.
    form().SetPageControl(3);
    formControl<platform::ListBox>(form(), "GlobalStringGrid").setCell(1, 0, QStringLiteral("start"));
    formControl<platform::ListBox>(form(), "GlobalStringGrid").setCell(1, 1, QStringLiteral("Intro"));

    ASSERT_TRUE(form().owner().writeOpenDocument());

    EXPECT_EQ(formControl<platform::ListBox>(form(), "GlobalStringGrid").cell(0, 1), "Installation");
    EXPECT_EQ(formControl<platform::ListBox>(form(), "GlobalStringGrid").cell(1, 0), "start");
    ASSERT_EQ(doc().fGlobalLinkCount, 2);
    EXPECT_EQ(doc().fGlobalLinksTopicTitle[1], "Installation");
    EXPECT_EQ(doc().fGlobalLinksMatchingWord[2], "start");
}

} // namespace
