/*
 * Checks how words in a topic's text become links written as %@[word]. A table of cases feeds one
 * parameterized test, which applies LinkWordInTopic for each listed word to a single body and
 * compares the result with the expected text. A separate test drives the search, CheckForMatch,
 * through its in-out position.
 */
#include "app/matching_word_linking.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct LinkingCase
{
    std::string name;
    // Order matters: once "Print Setup" is linked, "Setup" lies inside its brackets and stays
    // plain.
    QStringList words; // linked one after the other, in this order
    QString body;
    bool firstOnly;
    QString linked;
};

void PrintTo(const LinkingCase &c, std::ostream *os) { *os << c.name; }

std::vector<LinkingCase> linkingCases()
{
    // The caller's spelling replaces the one found, so "PRINT" becomes %@[Print]. A word already
    // inside brackets is skipped and doesn't use up firstOnly: the plain "Print" after an existing
    // link is still linked.
    return {
        {"WholeWordOnly", {"print"}, "Printer print", false, "Printer %@[print]"},
        {"OtherCaseTakesTheCallersWords", {"Print"}, "see PRINT here", false, "see %@[Print] here"},
        {"InsideAnExistingLinkStaysPlain", {"Print"}, "%@[Print] and Print", false, "%@[Print] and %@[Print]"},
        {"AnExistingLinkIsNoFirstOccurrence", {"Print"}, "%@[Print] and Print", true, "%@[Print] and %@[Print]"},
        {"InsideAnyTagsBracketsStaysPlain", {"Print"}, "%B[Print me]", false, "%B[Print me]"},
        {"AfterAClosedTagIsLinked", {"Print"}, "%B[x] Print", false, "%B[x] %@[Print]"},
        {"FirstOnlyLinksOne", {"Print"}, "Print, Print", true, "%@[Print], Print"},
        {"EveryOccurrenceWithoutFirstOnly", {"Print"}, "Print, Print", false, "%@[Print], %@[Print]"},
        {"AtStartAndEnd", {"Print"}, "Print it, then print", false, "%@[Print] it, then %@[Print]"},
        {"TheLongerLinkTakesTheTextFirst", {"Print Setup", "Setup"}, "Print Setup", false, "%@[Print Setup]"},
        {"DigitsBoundWordsToo", {"v2"}, "v20 v2", false, "v20 %@[v2]"},
        {"ClosingBracketAfterIsRefused", {"Print"}, "x Print]", false, "x Print]"},
        {"EmptyWordChangesNothing", {""}, "any text", false, "any text"},
        {"NoOccurrence", {"Print"}, "nothing here", true, "nothing here"},
        {"WholeBodyIsTheWord", {"Print"}, "print", false, "%@[Print]"},
        {"LineBreaksBoundWords", {"Print"}, "a\rPrint\rb", false, "a\r%@[Print]\rb"},
    };
}

class LinkWordInTopicTest : public ::testing::TestWithParam<LinkingCase>
{
};

TEST_P(LinkWordInTopicTest, LinksAsExpected)
{
    const LinkingCase &c = GetParam();
    QString body = c.body;
    for (const QString &word : c.words)
        LinkWordInTopic(word, body, c.firstOnly);
    EXPECT_EQ(body, c.linked);
}

INSTANTIATE_TEST_SUITE_P(MatchingWordLinking, LinkWordInTopicTest, ::testing::ValuesIn(linkingCases()),
                         [](const auto &info) { return info.param.name; });

TEST(CheckForMatch, FindsFromThePositionIgnoringCase)
{
    // Positions count from 1 and are replaced by the match's own: in "xxAByyab" a search from 1
    // gives 3, and one from 4 passes over the "B" there and gives 7. From 8 only "b" is left, so
    // the position becomes 0, as it does for an empty word.
    std::int32_t position = 1;
    EXPECT_TRUE(CheckForMatch("ab", "xxAByyab", position));
    EXPECT_EQ(position, 3);
    position = 4;
    EXPECT_TRUE(CheckForMatch("ab", "xxAByyab", position));
    EXPECT_EQ(position, 7);
    position = 8;
    EXPECT_FALSE(CheckForMatch("ab", "xxAByyab", position));
    EXPECT_EQ(position, 0);
    position = 1;
    EXPECT_FALSE(CheckForMatch("", "anything", position));
    EXPECT_EQ(position, 0);
}

} // namespace
