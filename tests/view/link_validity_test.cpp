/*
 * Checks how the words of a link are turned into a target topic and whether that target, or the
 * target of an action, can be shown. A small document is built anew for each fixture test, with
 * topics, local and global link definitions and parameters chosen so that a wrong lookup order
 * gives a different answer. The tests follow the path of a link: its words are cut from the text,
 * a definition is looked up in the current topic and then globally, and the target's state is
 * judged. The last test runs the markup scanner over the same document to show that it drops what
 * these checks refuse.
 */
#include "tests/support/link_definitions.h"
#include "document/help_document.h"
#include "view/link_validity.h"
#include "view/markup_scanner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The line break inside topic text. A link may run across one, and its words are then matched as
// if the break were not there.
const QString CR = QStringLiteral("\r");

// Topics: Intro (shown), Hidden (not shown), Child (shown, under Hidden), Current (shown,
// with its own link definitions), "A & B", and an untitled shown topic.
class LinkValidityTest : public ::testing::Test
{
protected:
    // Topics come first because local definitions are stored under a topic's number. The numbers
    // follow the order of the calls: Intro is 1, Hidden 2, Child 3, Current 4, "A & B" 5 and the
    // untitled topic 6.
    void SetUp() override
    {
        addTopic("Intro", 1, true);
        addTopic("Hidden", 1, false);
        addTopic("Child", 2, true);
        const std::int32_t current = addTopic("Current", 1, true);
        const std::int32_t amp = addTopic("A & B", 1, true);
        // A failed lookup leaves an empty target. This shown topic with an empty title would match
        // it, so a link without a definition must be refused before titles are compared.
        addTopic("", 1, true);

        addLocal(current, "local words", "Intro");
        // The same words lead to a hidden topic here and to a shown one in the global list, so the
        // result tells which definition was used.
        addLocal(current, "both", "Hidden");
        addLocal(current, "elsewhere", "[Guide]Intro");
        addLocal(current, "gone", "No Such Topic");
        addLocal(amp, "amp", "Intro");

        addGlobal("both", "Intro");
        addGlobal("global words", "Child");
        addGlobal("hidden words", "Hidden");
        addGlobal("twowords", "Intro");

        m_doc->fParameterCount = 2;
        m_doc->fParameterNames[1] = "$$Where$$";
        m_doc->fParameterValues[1] = "Intro";
        m_doc->fParameterNames[2] = "$$Hid$$";
        m_doc->fParameterValues[2] = "Hidden";
    }

    std::int32_t addTopic(const QString &title, std::int32_t level, bool shown)
    {
        // Topics are numbered from 1, so the count is raised first and its new value is the
        // topic's own index.
        const std::int32_t i = ++m_doc->fTopicCount;
        m_doc->fTopicTitle[i] = title;
        m_doc->fTopicLevel[i] = level;
        m_doc->fTopicState[i] = shown;
        return i;
    }
    void addLocal(std::int32_t t, const QString &words, const QString &target)
    {
        testing_links::addLocal(*m_doc, t, words, target);
    }
    void addGlobal(const QString &words, const QString &target)
    {
        testing_links::addGlobal(*m_doc, words, target);
    }
    // Returns the new action's number, counted from 1. Just the Mac OS X kind and its first field
    // are set; the Windows kind keeps the document's initial value.
    std::int32_t addAction(std::int32_t macOSXKind, const QString &edit1)
    {
        const std::int32_t n = ++m_doc->fActionCount;
        m_doc->fActionTitle[n] = QStringLiteral("Action %1").arg(n);
        m_doc->fActionMacOSXAction[n] = macOSXKind;
        m_doc->fActionMacOSXEdit1[n] = edit1;
        return n;
    }
    // The link check on a text that is the link's words alone.
    bool linkValid(const QString &label, const QString &words)
    {
        // The start is the number of characters before the link and the stop is one past its last
        // character, counted from 1. For "both" on its own that is 0 and 5.
        const auto stop = static_cast<std::int32_t>(words.size()) + 1;
        return LinkValidity::ConditionalState(*m_doc, label, words, 0, stop);
    }

    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
};

TEST(LinkValidityWordsTest, MatchingWords)
{
    struct Case
    {
        QString text;
        std::int32_t start, stop;
        QString words;
    };
    // Line breaks inside the link do not count towards the stop: "a two", a break and "words" has
    // 2 characters before the link and 8 letters in it, so the stop is 2 + 8 + 1 = 11. Stops at or
    // before start + 1 give empty words.
    const std::vector<Case> cases = {
        {"see no such words", 4, 18, "no such words"},
        {"a two" + CR + "words", 2, 11, "twowords"},
        {"ab" + CR + "\ncd", 0, 5, "abcd"},
        {"abc", 0, 1, ""},     // empty link at the very start
        {"abc", 2, 3, ""},     // empty link text
        {"ab", 1, 6, "b"},     // positions past the end are empty
        {"abc", 0, -4, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LinkValidity::matchingWords(c.text, c.start, c.stop), c.words)
            << c.text.toStdString() << " " << c.start << "-" << c.stop;
}

TEST_F(LinkValidityTest, Links)
{
    struct Case
    {
        const char *label;
        const char *words;
        bool valid;
    };
    // The label is matched with the topic titles to find the current topic, ignoring case and
    // reading "&&" as "&". For "Current" and "both" that is topic 4, whose local definition leads
    // to Hidden, so the link is invalid; "Intro" has no local ones, so the global definition leads
    // to Intro and the link is valid.
    const std::vector<Case> cases = {
        {"Current", "local words", true},
        {"CURRENT", "LOCAL WORDS", true},
        {"Current", "both", false},            // the local definition wins over the global one
        {"Intro", "both", true},               // no local definitions: the global one
        {"Current", "elsewhere", true},        // another document is never examined
        {"Current", "gone", false},
        {"Current", "nothing", false},         // no definition, even with an untitled topic
        {"Nobody", "local words", false},      // no current topic: only global definitions
        {"Nobody", "global words", true},
        {"Current", "global words", true},     // only the target's own state counts
        {"Current", "hidden words", false},
        {"A && B", "amp", true},
        {"A & B", "amp", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(linkValid(c.label, c.words), c.valid) << c.label << " / " << c.words;
}

// The target a link's words lead to, as a click follows it and the validity check judges it.
struct TargetCase
{
    std::string name;
    QString label;
    QString words;
    // Tells that a definition exists, not that its target can be shown: "both" in Current is found
    // although it leads to Hidden.
    bool found;
    QString target;
};

void PrintTo(const TargetCase &c, std::ostream *os) { *os << c.name; }

// The rows depend on the definitions made in LinkTargetTest::SetUp and the base fixture's SetUp,
// so a change there can alter the expected targets.
std::vector<TargetCase> targetCases()
{
    return {
        {"LocalDefinitionFirst", "Current", "both", true, "Hidden"},
        {"GlobalWithoutLocal", "Intro", "both", true, "Intro"},
        {"IgnoringLetterCase", "CURRENT", "LOCAL WORDS", true, "Intro"},
        {"NoCurrentTopicGlobalsOnly", "Nobody", "local words", false, ""},
        {"DoubledAmpersandsInTheLabel", "A && B", "amp", true, "Intro"},
        {"FirstOfTwoGlobalsWins", "Intro", "twice", true, "First"},
        {"NoDefinition", "Current", "nothing", false, ""},
    };
}

class LinkTargetTest : public LinkValidityTest, public ::testing::WithParamInterface<TargetCase>
{
protected:
    void SetUp() override
    {
        // The base call builds the topics and the shared definitions; without it the rows for
        // "both", "local words" and "amp" would find nothing.
        LinkValidityTest::SetUp();
        // Two definitions that differ in letter case alone match the same words, so their order
        // decides. Neither target is a topic, which the lookup does not mind.
        addGlobal("twice", "First");
        addGlobal("TWICE", "Second");
    }
};

TEST_P(LinkTargetTest, LocalThenGlobalDefinitions)
{
    const TargetCase &c = GetParam();
    // Starts with text in it, so the rows without a definition prove that a failed lookup empties
    // the target.
    QString target = "left over";
    EXPECT_EQ(LinkValidity::linkTarget(*m_doc, c.label, c.words, target), c.found);
    EXPECT_EQ(target, c.target);
}

INSTANTIATE_TEST_SUITE_P(LinkValidity, LinkTargetTest, ::testing::ValuesIn(targetCases()),
                         [](const auto &info) { return info.param.name; });

TEST_F(LinkValidityTest, LinkWordsWithoutTheLineBreak)
{
    // The words become "twowords", for which Current has no local definition; the global one leads
    // to Intro, which is shown.
    EXPECT_TRUE(LinkValidity::ConditionalState(*m_doc, "Current", "a two" + CR + "words", 2, 11));
}

TEST_F(LinkValidityTest, EveryTopicShownAfterTheOutlineRebuild)
{
    // With the states all true, links to Hidden become valid, while "gone" still fails because no
    // topic has its target's title.
    for (std::int32_t i = 1; i <= m_doc->fTopicCount; ++i)
        m_doc->fTopicState[i] = true;
    EXPECT_TRUE(linkValid("Current", "hidden words"));
    EXPECT_TRUE(linkValid("Current", "both"));
    EXPECT_FALSE(linkValid("Current", "gone"));
}

TEST_F(LinkValidityTest, Actions)
{
    struct Case
    {
        std::int32_t kind;
        const char *target;
        bool valid;
    };
    // Text in brackets before the topic names another document, whose topics are not looked up:
    // "[Guide]Hidden" is valid although this document's Hidden is not shown. Empty brackets mean
    // this document, so "[]Hidden" is refused.
    const std::vector<Case> cases = {
        {ActionKind::Message, "", true},        // only Topic actions are examined
        {ActionKind::URL, "Hidden", true},
        {ActionKind::Topic, "Intro", true},
        {ActionKind::Topic, "[]Intro", true},
        {ActionKind::Topic, "[Guide]Intro", true},
        {ActionKind::Topic, "[Guide]Hidden", true},
        {ActionKind::Topic, "Hidden", false},
        {ActionKind::Topic, "[]Hidden", false},
        {ActionKind::Topic, "No Such", false},
        {ActionKind::Topic, "]Intro", true},    // nothing between "[" and "]": this document
        {ActionKind::Topic, "$$Where$$", true}, // judged after the parameter is replaced
        {ActionKind::Topic, "[]$$Hid$$", false},
    };
    for (const Case &c : cases) {
        const std::int32_t n = addAction(c.kind, c.target);
        EXPECT_EQ(LinkValidity::ConditionalAction(*m_doc, n), c.valid) << n << " " << c.target;
    }
    // The eleventh row is the one with $$Where$$; its stored text must still hold the parameter's
    // name after the check. Moving rows in the table means changing this index.
    EXPECT_EQ(m_doc->fActionMacOSXEdit1[11], "$$Where$$");
}

TEST_F(LinkValidityTest, ActionNumberOutOfRange)
{
    addAction(ActionKind::Message, "");
    // The Windows kind alone is a Topic with no usable target. The action still counts as valid
    // because its Mac OS X kind is Message.
    m_doc->fActionWindowsAction[1] = ActionKind::Topic;
    EXPECT_TRUE(LinkValidity::ConditionalAction(*m_doc, 1));
    EXPECT_FALSE(LinkValidity::ConditionalAction(*m_doc, 0));
    EXPECT_FALSE(LinkValidity::ConditionalAction(*m_doc, -1));
    EXPECT_FALSE(LinkValidity::ConditionalAction(*m_doc, 2));
    // A count of 5000 does not make action 1001 acceptable: the number is also held to a fixed
    // limit, whatever the count says.
    m_doc->fActionCount = 5000;
    EXPECT_FALSE(LinkValidity::ConditionalAction(*m_doc, 1001));
}

TEST_F(LinkValidityTest, ScannerJudgesOnTheDocument)
{
    addAction(ActionKind::Topic, "Hidden");
    addAction(ActionKind::Topic, "Intro");
    QString label = "Current";
    // The scanner gets the label through a function that reads the local variable, so assigning a
    // new label later changes the current topic without building another scanner.
    TopicMarkup markup(*m_doc, [&] { return label; });
    // "local words" leads to the shown Intro and stays a link. Action 1 leads to Hidden, so its
    // tag and its text "x" both vanish; action 2 leads to Intro and keeps its "y".
    EXPECT_EQ(markup.ScanTags("%@[local words] %A[x//1]%A[y//2]", false), "local words y");
    // Each tag that is kept takes two entries, its start and its end, so the link starts at 1 and
    // the remaining action at 3, with its number as the property.
    ASSERT_EQ(markup.fTagCount, 4);
    EXPECT_EQ(markup.fTagCodes[1], TagCode::Link);
    EXPECT_EQ(markup.fTagCodes[3], TagCode::Action);
    EXPECT_EQ(markup.fTagProperties[3], "2");

    label = "Intro";
    // Intro has no local definitions and there is no global one for these words, so the link is
    // refused. Unlike a refused action, it leaves its words in the text as plain text, with no
    // tags.
    EXPECT_EQ(markup.ScanTags("%@[local words]", false), "local words");
    EXPECT_EQ(markup.fTagCount, 0);
}

} // namespace
