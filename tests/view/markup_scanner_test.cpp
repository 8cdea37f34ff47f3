/*
 * Feeds tagged topic text to TopicMarkup::ScanTags and compares everything a scan leaves behind:
 * the visible text it returns, the table of tag entries, the flag for a tag still open, and the
 * questions asked about links and actions. Each table row carries its own answers to those
 * questions, and the two callbacks both record and answer them. Generated runs of bold tags bring
 * the table to its limit of 1000 entries. Smaller tests cover reuse of one scanner, direct calls
 * of AddTag, a scanner without callbacks, and the trimming of blank lines.
 */
#include "view/link_validity.h"
#include "view/markup_scanner.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <set>
#include <string>
#include <vector>

namespace {

// One entry of the tag table in a form that can be compared and printed. The defaulted comparison
// is what lets whole vectors of entries be checked at once.
struct Entry
{
    std::int32_t code;
    // The count of visible characters before the tag, with line breaks left out: in "ab", a break,
    // then "c%I[d]" the italic starts at 3. A break inside an action's display text does count, as
    // the row ActionDisplayLineBreakCounts shows.
    std::int32_t position;
    // The raw text of a block or the number of an action. The default lets style entries be
    // written as two values.
    QString property = {};
    bool operator==(const Entry &) const = default;
};

void PrintTo(const Entry &e, std::ostream *os)
{
    *os << "(" << e.code << ", " << e.position << ", '" << e.property.toStdString() << "')";
}

struct ScanCase
{
    std::string name;
    QString body;
    QString visible;
    std::vector<Entry> entries;
    // True when the text ends inside a tag that has an entry. A tag left open after the table is
    // full does not set it.
    bool inTag = false;
    // When true, links and actions are kept without a question being asked, so checks stays empty.
    bool ignoreConditions = false;
    // The questions the scanner must ask: "L<start>-<stop>:<words>" for a link,
    // "A<number>" for an action.
    QStringList checks = {};
    // The words and numbers the callbacks accept. Left empty, they make each link and action that
    // is asked about invalid.
    std::set<QString> validWords = {};
    std::set<std::int32_t> validActions = {};
};

void PrintTo(const ScanCase &c, std::ostream *os)
{
    *os << c.name;
}

// n bold tags "%B[x]": 2n entries and n visible "x".
QString boldTags(int n)
{
    return QStringLiteral("%B[x]").repeated(n);
}
// Each tag shows one character, so tag k opens at k and closes at k + 1: for n = 2 the positions
// are 0, 1, 1, 2.
std::vector<Entry> boldEntries(int n)
{
    std::vector<Entry> entries;
    for (int k = 0; k < n; ++k) {
        entries.push_back({TagCode::Bold, k});
        entries.push_back({TagCode::End, k + 1});
    }
    return entries;
}
// The first vector is taken by value, so the caller's own is not changed by the append.
std::vector<Entry> operator+(std::vector<Entry> a, const std::vector<Entry> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
QString xs(int n)
{
    return QString(n, QLatin1Char('x'));
}

const QString CR = QStringLiteral("\r");
const QString LF = QStringLiteral("\n");

std::vector<ScanCase> scanCases()
{
    // Codes stand as plain numbers: 4 opens bold, 14 ends a tag, and the digit styles are 20 plus
    // the digit. Tags do not nest: in "%B[a%I[b]c]" the italic replaces the bold, the first
    // bracket ends it at 2 and the second stays as text. Near the limit, 499 bold tags use 998
    // entries, so an image pair just fits. In NoRoomForEndEntry a bold start takes entry 999 and
    // the italic after it gets none, though its markup still disappears.
    return {
        // Style tags and letters
        {"Bold", "%B[bold] text", "bold text", {{4, 0}, {14, 4}}},
        {"LowerCaseLetter", "%b[x]", "x", {{4, 0}, {14, 1}}},
        {"EveryStyleLetter", "%H[a]%i[b]%U[c]%b[d]%P[e]%g[f]%R[g]%y[h]%1[i]%9[j]", "abcdefghij",
         {{1, 0}, {14, 1}, {2, 1}, {14, 2}, {3, 2}, {14, 3}, {4, 3}, {14, 4}, {6, 4}, {14, 5},
          {7, 5}, {14, 6}, {8, 6}, {14, 7}, {9, 7}, {14, 8}, {21, 8}, {14, 9}, {29, 9}, {14, 10}}},
        {"CustomStyle5", "%5[z]", "z", {{25, 0}, {14, 1}}},
        {"UnknownLetter", "%Q[x]", "%Q[x]", {}},
        {"PercentAtEnd", "100%", "100%", {}},
        {"LetterWithoutBracket", "%B", "%B", {}},
        {"OpenAtVeryEnd", "a%B[", "a", {{4, 1}}, true},
        // Brackets and nesting
        {"StrayBracket", "a]b", "a]b", {}},
        {"SecondBracketIsText", "%B[a]b]", "ab]", {{4, 0}, {14, 1}}},
        {"NewTagReplacesOpenOne", "%B[a%I[b]c]", "abc]", {{4, 0}, {2, 1}, {14, 2}}},
        {"LineBreaksNotCounted", "ab" + CR + "c%I[d]", "ab" + CR + "cd", {{2, 3}, {14, 4}}},
        {"LFNotCounted", "a" + LF + CR + "b%U[c]", "a" + LF + CR + "bc", {{3, 2}, {14, 3}}},
        {"NeverClosed", "%B[never closed", "never closed", {{4, 0}}, true},
        // Bracket escape
        {"Escape", "%X[~]%B[x~y]", "x]y", {{4, 0}, {14, 3}}},
        {"EscapeLowerX", "%x[~]a~", "a]", {}},
        {"EscapeIgnoresCase", "%X[q]Q and q", "] and ]", {}},
        {"LastEscapeWins", "%X[~]%X[#]a~b#", "a~b]", {}},
        {"EscapeLeavesProperties", "%X[~]%T[~5]a~", "a]", {{12, 0, "~5"}, {14, 0}}},
        {"EscapeTooShort", "%X[~", "%X[~", {}},
        {"EscapeWithoutBracket", "%X[~)", "%X[~)", {}},
        // Links
        {"InvalidLink", "see %@[no such words] now", "see no such words now", {}, false, false,
         {"L4-18:no such words"}},
        {"InvalidLinkLaterBracket", "see %@[no such words] now]", "see no such words now]", {}, false, false,
         {"L4-18:no such words"}},
        {"ValidLink", "see %@[Intro] now", "see Intro now", {{5, 4}, {14, 9}}, false, false,
         {"L4-10:Intro"}, {"Intro"}},
        {"LinkOverLineBreak", "a %@[two" + CR + "words]", "a two" + CR + "words", {{5, 2}, {14, 10}}, false,
         false, {"L2-11:twowords"}, {"twowords"}},
        // Actions
        {"ValidAction", "%A[Click here//12]", "Click here", {{11, 0, "12"}, {14, 10}}, false, false, {"A12"}, {},
         {12}},
        {"InvalidAction", "%A[Click here//12]", "", {}, false, false, {"A12"}},
        {"InvalidActionBracketAfter", "%A[x//9] y]", " y]", {}, false, false, {"A9"}},
        {"ActionWithoutNumber", "a%A[x]b", "axb", {{11, 1, ""}, {14, 2}, }, false, false, {"A0"}, {}, {0}},
        {"ActionExtraFields", "%A[go//7//more]", "go", {{11, 0, "7"}, {14, 2}}, false, false, {"A7"}, {}, {7}},
        {"ActionDisplayLineBreakCounts", "%A[a" + CR + "b//2]%B[x]", "a" + CR + "bx",
         {{11, 0, "2"}, {14, 3}, {4, 3}, {14, 4}}, false, false, {"A2"}, {}, {2}},
        {"ActionNeverClosed", "%A[Click//1", "", {{11, 0, "Click//1"}}, true},
        // Keep-all scans ask nothing
        {"IgnoreConditions", "%@[x] %A[go//3]", "x go", {{5, 0}, {14, 1}, {11, 2, "3"}, {14, 4}}, false, true},
        // Blocks
        {"ImageBlock", "Intro" + CR + CR + CR + "%$[attrs]" + CR + LF + CR + "Next", "Intro" + CR + "Next",
         {{10, 5, "attrs"}, {14, 5}}},
        {"TableBlock", "%T[3]" + LF + "Text", "Text", {{12, 0, "3"}, {14, 0}}},
        {"ListItemKeepsFields", "%L[a//b]", "", {{13, 0, "a//b"}, {14, 0}}},
        {"ImageNeverClosed", "%$[never closed", "", {{10, 0, "never closed"}}, true},
        {"NewTagEndsOpenBlock", "%$[a%T[5] rest", " rest", {{10, 0, "a"}, {12, 0, "5"}, {14, 0}}},
        {"StyleTagEndsOpenBlock", "%$[img%B[x] rest", "x rest", {{10, 0, "img"}, {4, 0}, {14, 1}}},
        // The table holds 1000 entries
        {"TableFull", boldTags(600), xs(600), boldEntries(500)},
        {"ExactlyFull", boldTags(499) + "%$[img]" + CR + "tail%B[y]", xs(499) + "taily",
         boldEntries(499) + std::vector<Entry>{{10, 499, "img"}, {14, 499}}},
        {"NoRoomForEndEntry", boldTags(499) + "%B[a%I[b]c]", xs(499) + "abc]",
         boldEntries(499) + std::vector<Entry>{{4, 499}}},
        {"UnrecordedBlockHidden", boldTags(500) + "%$[secret]" + CR + LF + "after", xs(500) + "after",
         boldEntries(500)},
        {"UnrecordedActionHidden", boldTags(500) + "%A[Click//1] after", xs(500) + " after", boldEntries(500),
         false, false, {}, {}, {1}},
        {"UnrecordedLinkPlain", boldTags(500) + "%@[word]", xs(500) + "word", boldEntries(500), false, false,
         {}, {"word"}},
        {"UnrecordedTagLeftOpen", boldTags(500) + "%B[open", xs(500) + "open", boldEntries(500)},
    };
}

class ScanTagsTest : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(ScanTagsTest, VisibleTextAndTagTable)
{
    const ScanCase &c = GetParam();
    TopicMarkup markup;
    QStringList asked;
    // Both ends lie outside the words, counting visible characters from 1: "Intro" in "see Intro
    // now" fills 5 to 9 and is asked about as 4 to 10.
    markup.setLinkCheck([&](const QString &text, std::int32_t start, std::int32_t stop) {
        const QString words = LinkValidity::matchingWords(text, start, stop);
        asked << QStringLiteral("L%1-%2:%3").arg(start).arg(stop).arg(words);
        return c.validWords.count(words) > 0;
    });
    markup.setActionCheck([&](std::int32_t actionID) {
        asked << QStringLiteral("A%1").arg(actionID);
        return c.validActions.count(actionID) > 0;
    });

    // The scan must come first, since it fills the table and the flag read below.
    EXPECT_EQ(markup.ScanTags(c.body, c.ignoreConditions), c.visible);

    std::vector<Entry> entries;
    // The table counts from 1, and what lies beyond fTagCount is not part of it.
    for (std::int32_t n = 1; n <= markup.fTagCount; ++n)
        entries.push_back({markup.fTagCodes[n], markup.fTagChPos[n], markup.fTagProperties[n]});
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(markup.InTag, c.inTag);
    // The whole list is compared, so a question that is missing, repeated or out of order fails
    // the row.
    EXPECT_EQ(asked, c.checks);
}

INSTANTIATE_TEST_SUITE_P(MarkupScanner, ScanTagsTest, ::testing::ValuesIn(scanCases()),
                         [](const auto &info) { return info.param.name; });

TEST(MarkupScannerTest, EachScanStartsAFreshTable)
{
    TopicMarkup markup;
    // Leaves the table full, with one more tag after it, so anything carried into the next scan
    // would show in its count.
    markup.ScanTags(boldTags(600) + "%B[open", true);
    EXPECT_EQ(markup.fTagCount, TopicMarkup::MaxTags);
    EXPECT_EQ(markup.ScanTags("%A[go//4]", true), "go");
    EXPECT_EQ(markup.fTagCount, 2);
    EXPECT_EQ(markup.fTagProperties[1], "4");
    EXPECT_FALSE(markup.InTag);
}

TEST(MarkupScannerTest, AddTagStopsAtTheLastEntry)
{
    TopicMarkup markup;
    // AddTag stores one less than the position it is given: call k passes k + 1 and entry k + 1
    // holds k. The last five calls find the table full and must change nothing.
    for (int k = 0; k < TopicMarkup::MaxTags + 5; ++k)
        markup.AddTag(TagCode::Bold, k + 1);
    EXPECT_EQ(markup.fTagCount, TopicMarkup::MaxTags);
    EXPECT_EQ(markup.fTagChPos[TopicMarkup::MaxTags], TopicMarkup::MaxTags - 1);
}

TEST(MarkupScannerTest, WithoutChecksLinksAndActionsAreInvalid)
{
    TopicMarkup markup;
    // The words of a refused link stay as plain text, while a refused action vanishes together
    // with its display text.
    EXPECT_EQ(markup.ScanTags("%@[word] %A[go//1]", false), "word ");
    EXPECT_EQ(markup.fTagCount, 0);
}

TEST(MarkupScannerTest, RemovePriorBlanks)
{
    // Only carriage returns at the very end are reduced to one. Line feeds are kept, and a line
    // feed ends the run, so the break before it survives.
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""},
        {CR, CR},
        {CR + CR, CR},
        {"a" + CR + CR + CR, "a" + CR},
        {"a" + CR + LF + CR + CR, "a" + CR + LF + CR},
        {"a" + LF + LF, "a" + LF + LF},
        {CR + "a", CR + "a"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(TopicMarkup::RemovePriorBlanks(text), expected) << text.toStdString();
}

} // namespace
