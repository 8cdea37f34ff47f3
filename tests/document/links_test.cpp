/*
 * Checks how link definitions in a HelpDocument are looked up, moved to and from the General
 * page's grid, and kept in step when a topic is renamed. Lookups and renaming both ignore case and
 * compare the whole text, but they end differently: a lookup stops at the first definition with
 * empty words, while renaming global targets goes on past it. Definitions are numbered from 1 and
 * grid rows from 0. A renaming works on the document and asks the host to refill the grid when a
 * global target changed.
 */
#include "tests/support/link_definitions.h"
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "document/links.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the grid refills a renaming asks of the main window.
class RefillCountingHost : public EchoDocumentHost
{
public:
    // Counts the call and fills nothing, so a test can tell one refill for a whole renaming from
    // one per changed link.
    void LoadGlobalTopicLinks(HelpDocument &) override { ++refills; }
    int refills = 0;
};

class LinkDefinitions : public ::testing::Test
{
protected:
    std::int32_t addTopic(const QString &title)
    {
        const std::int32_t t = ++m_doc->fTopicCount;
        m_doc->fTopicTitle[t] = title;
        return t;
    }
    void addLocal(std::int32_t t, const QString &words, const QString &target)
    {
        testing_links::addLocal(*m_doc, t, words, target);
    }
    std::int32_t addGlobal(const QString &words, const QString &target)
    {
        return testing_links::addGlobal(*m_doc, words, target);
    }

    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
};

// --- Lookups ------------------------------------------------------------------------------

struct LookupCase
{
    std::string name;
    QString words;
    std::int32_t local;   // cell found in topic 1, 0 when none
    std::int32_t global;  // slot found among the globals, 0 when none
    QString target;       // of the global lookup
};

// SetUp fills global slots 1 to 5 with print dialog, Setup, SETUP, an empty definition and after
// the gap. So setup finds 2 rather than 3, and slot 5 is not reached because slot 4 ends the
// search. The local list has just the one cell, hence 0 for setup.
std::vector<LookupCase> lookupCases()
{
    return {
        {"WholeTextIgnoringCase", "Print Dialog", 1, 1, "Printing"},
        {"UpperCase", "PRINT DIALOG", 1, 1, "Printing"},
        {"TwoBlanksDoNotMatchOne", "Print  Dialog", 0, 0, ""},
        {"TrailingBlankCounts", "Print Dialog ", 0, 0, ""},
        {"PartOfTheWordsIsNoMatch", "Print", 0, 0, ""},
        {"EarlierOfTwoDefinitionsWins", "setup", 0, 2, "Setup One"},
        {"NotPastAnEmptyDefinition", "after the gap", 0, 0, ""},
        {"EmptyWordsFindNothing", "", 0, 0, ""},
    };
}

class LinkLookup : public LinkDefinitions, public ::testing::WithParamInterface<LookupCase>
{
protected:
    void SetUp() override
    {
        const std::int32_t t = addTopic("Main");
        addLocal(t, "print dialog", "Local Printing");
        addGlobal("print dialog", "Printing");
        addGlobal("Setup", "Setup One");
        addGlobal("SETUP", "Setup Two");
        addGlobal("", "");
        addGlobal("after the gap", "Gap");
    }
};

TEST_P(LinkLookup, FindsTheFirstDefinitionOfTheWords)
{
    const LookupCase &c = GetParam();
    // The old text must go even when nothing is found: a miss returns 0 and leaves the target
    // empty.
    QString target = "left over";
    EXPECT_EQ(m_doc->HasLocalTopicLink(1, c.words, target), c.local);
    EXPECT_EQ(target, c.local ? QString("Local Printing") : QString());
    target = "left over";
    EXPECT_EQ(m_doc->HasGlobalTopicLink(c.words, target), c.global);
    EXPECT_EQ(target, c.target);
}

INSTANTIATE_TEST_SUITE_P(LinkDefinitions, LinkLookup, ::testing::ValuesIn(lookupCases()),
                         [](const auto &info) { return info.param.name; });

TEST_F(LinkDefinitions, TopicZeroHasNoLocalDefinitions)
{
    // A definition is really stored under topic 0, so the miss comes from the topic number and not
    // from an empty list.
    addLocal(0, "words", "Scratch");
    QString target = "left over";
    EXPECT_EQ(m_doc->HasLocalTopicLink(0, "words", target), 0);
    EXPECT_EQ(target, "");
}

TEST_F(LinkDefinitions, LocalCellsEndAtTheFirstEmptyWords)
{
    const std::int32_t t = addTopic("Main");
    addLocal(t, "one", "First");
    // Written straight into cell 3, which leaves cell 2 empty. The search ends there, so three is
    // not found although it is stored.
    m_doc->fTopicLinksMatchingWord[t][3] = "three";
    m_doc->fTopicLinksTopicTitle[t][3] = "Third";
    QString target;
    EXPECT_EQ(m_doc->HasLocalTopicLink(t, "one", target), 1);
    EXPECT_EQ(m_doc->HasLocalTopicLink(t, "three", target), 0);
}

// --- The General page grid ----------------------------------------------------------------

TEST_F(LinkDefinitions, LoadFillsTheRowsInOrderAndEmptiesTheRest)
{
    addGlobal("alpha", "A");
    addGlobal("beta", "B");
    PlainGlobalLinkGrid grid;
    // Marks rows 0, 500, 1000, 1500 and 2000 in the first column and the row after each in the
    // second. Together with the last row, stale text lies across the 2500 rows and must be gone
    // after loading two definitions.
    for (std::int32_t row = 0; row < GlobalLinkGrid::Rows; row += 500) {
        grid.setCell(row, 0, "stale");
        grid.setCell(row + 1, 1, "stale");
    }
    grid.setCell(GlobalLinkGrid::Rows - 1, 0, "stale");

    LoadGlobalTopicLinks(*m_doc, grid);

    EXPECT_EQ(grid.cell(0, 0), "alpha");
    EXPECT_EQ(grid.cell(0, 1), "A");
    EXPECT_EQ(grid.cell(1, 0), "beta");
    EXPECT_EQ(grid.cell(1, 1), "B");
    for (std::int32_t row = 2; row < GlobalLinkGrid::Rows; ++row) {
        ASSERT_EQ(grid.cell(row, 0), "") << row;
        ASSERT_EQ(grid.cell(row, 1), "") << row;
    }
}

// Rows 0, 5 and 2499 have words and become definitions 1, 2 and 3 in that order. Row 2 has a title
// but no words and is dropped.
TEST_F(LinkDefinitions, SaveSqueezesOutRowsWithoutWords)
{
    m_doc->fGlobalLinkCount = 4;
    for (std::int32_t i = 1; i <= 4; ++i) {
        m_doc->fGlobalLinksMatchingWord[i] = QString("old %1").arg(i);
        m_doc->fGlobalLinksTopicTitle[i] = QString("Old %1").arg(i);
    }
    PlainGlobalLinkGrid grid;
    grid.setCell(0, 0, "first");
    grid.setCell(0, 1, "First");
    grid.setCell(2, 1, "Title without words");
    grid.setCell(5, 0, "second");
    grid.setCell(GlobalLinkGrid::Rows - 1, 0, "last row");

    SaveGlobalTopicLinks(*m_doc, grid);

    ASSERT_EQ(m_doc->fGlobalLinkCount, 3);
    EXPECT_EQ(m_doc->fGlobalLinksMatchingWord[1], "first");
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[1], "First");
    EXPECT_EQ(m_doc->fGlobalLinksMatchingWord[2], "second");
    // Old 2 stood here before; a row without a title has to clear it.
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[2], "");
    EXPECT_EQ(m_doc->fGlobalLinksMatchingWord[3], "last row");
    // Slots above the new count keep what they held.
    EXPECT_EQ(m_doc->fGlobalLinksMatchingWord[4], "old 4");

    // Loading again shows the closed-up order: what was in row 5 is now in row 1.
    PlainGlobalLinkGrid shown;
    LoadGlobalTopicLinks(*m_doc, shown);
    EXPECT_EQ(shown.cell(1, 0), "second");
    EXPECT_EQ(shown.cell(2, 0), "last row");
    EXPECT_EQ(shown.cell(5, 0), "");
}

TEST_F(LinkDefinitions, AFullGridIsStoredWhole)
{
    PlainGlobalLinkGrid grid;
    for (std::int32_t row = 0; row < GlobalLinkGrid::Rows; ++row)
        grid.setCell(row, 0, QString::number(row));
    SaveGlobalTopicLinks(*m_doc, grid);
    // The grid's 2500 rows and MaxGlobalLinks must agree. Row 2499 goes to slot 2500, so the
    // arrays need that index as well as slot 0.
    EXPECT_EQ(m_doc->fGlobalLinkCount, HelpDocument::MaxGlobalLinks);
    EXPECT_EQ(m_doc->fGlobalLinksMatchingWord[HelpDocument::MaxGlobalLinks], "2499");
}

TEST(PlainGlobalLinkGridTest, CellsOutsideTheGridAreEmpty)
{
    PlainGlobalLinkGrid grid;
    grid.setCell(-1, 0, "x");
    grid.setCell(GlobalLinkGrid::Rows, 0, "x");
    grid.setCell(0, 2, "x");
    EXPECT_EQ(grid.cell(-1, 0), "");
    EXPECT_EQ(grid.cell(GlobalLinkGrid::Rows, 0), "");
    EXPECT_EQ(grid.cell(0, 2), "");
    EXPECT_EQ(grid.cell(0, 0), "");
}

// --- Renaming -----------------------------------------------------------------------------

class RenameReferences : public LinkDefinitions
{
protected:
    std::int32_t addAction(const QString &title, std::int32_t kind, const QString &target)
    {
        const std::int32_t a = ++m_doc->fActionCount;
        m_doc->fActionTitle[a] = title;
        // The same kind and target go to all four platforms, so a test can tell which of them a
        // renaming touches.
        m_doc->fActionMacOS9Action[a] = m_doc->fActionMacOSXAction[a] = kind;
        m_doc->fActionWindowsAction[a] = m_doc->fActionLinuxAction[a] = kind;
        m_doc->fActionMacOS9Edit1[a] = m_doc->fActionMacOSXEdit1[a] = target;
        m_doc->fActionWindowsEdit1[a] = m_doc->fActionLinuxEdit1[a] = target;
        return a;
    }

    RefillCountingHost m_host;
};

TEST_F(RenameReferences, EveryTargetOfTheOldTitleFollows)
{
    const std::int32_t one = addTopic("One");
    const std::int32_t two = addTopic("Two");
    addLocal(one, "a", "Setup");
    addLocal(one, "b", "[Other.vtrn]Setup");
    addLocal(two, "c", "SETUP");
    addLocal(two, "d", "Setup Guide");
    addGlobal("e", "setup");
    addGlobal("", "Setup");  // an empty definition does not end the walk
    addGlobal("f", "Setup");
    addGlobal("g", "[Other]Setup");

    // The whole title is compared without regard to case, so SETUP follows and Setup Guide does
    // not. A target with a file name in brackets points into another document and keeps its title.
    RenameTopicReferences(*m_doc, "Setup", "Installation", m_host);

    EXPECT_EQ(m_doc->fTopicLinksTopicTitle[one][1], "Installation");
    EXPECT_EQ(m_doc->fTopicLinksTopicTitle[one][2], "[Other.vtrn]Setup");
    EXPECT_EQ(m_doc->fTopicLinksTopicTitle[two][1], "Installation");
    EXPECT_EQ(m_doc->fTopicLinksTopicTitle[two][2], "Setup Guide");
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[1], "Installation");
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[2], "Installation");
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[3], "Installation");
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[4], "[Other]Setup");
    // Three global targets changed, but one refill is enough to show them.
    EXPECT_EQ(m_host.refills, 1);
}

TEST_F(RenameReferences, OnlyLocalChangesLeaveTheGridAlone)
{
    const std::int32_t one = addTopic("One");
    addLocal(one, "a", "Setup");
    addGlobal("e", "Elsewhere");
    RenameTopicReferences(*m_doc, "Setup", "Installation", m_host);
    EXPECT_EQ(m_doc->fTopicLinksTopicTitle[one][1], "Installation");
    // The grid shows global definitions, so a local change gives it nothing to refill.
    EXPECT_EQ(m_host.refills, 0);
}

TEST_F(RenameReferences, TopicActionsOfMacOSXAndWindowsFollow)
{
    const std::int32_t topic = addAction("Go", ActionKind::Topic, "setup");
    const std::int32_t external = addAction("Away", ActionKind::Topic, "[Guide]Setup");
    // The target field of a message action is not a topic title, so it stays even though it equals
    // the old one.
    const std::int32_t message = addAction("Say", ActionKind::Message, "Setup");
    // An action without a title is left alone, even though its kind and target would match.
    const std::int32_t untitled = addAction("", ActionKind::Topic, "Setup");

    RenameTopicReferences(*m_doc, "Setup", "Installation", m_host);

    EXPECT_EQ(m_doc->fActionMacOSXEdit1[topic], "Installation");
    EXPECT_EQ(m_doc->fActionWindowsEdit1[topic], "Installation");
    // The Mac OS 9 and Linux targets keep the old title, unlike the two checked above.
    EXPECT_EQ(m_doc->fActionMacOS9Edit1[topic], "setup");
    EXPECT_EQ(m_doc->fActionLinuxEdit1[topic], "setup");
    EXPECT_EQ(m_doc->fActionMacOSXEdit1[external], "[Guide]Setup");
    EXPECT_EQ(m_doc->fActionMacOSXEdit1[message], "Setup");
    EXPECT_EQ(m_doc->fActionMacOSXEdit1[untitled], "Setup");
    EXPECT_EQ(m_host.refills, 0);
}

} // namespace
