// The text of a wrapping cell, laid out with fixed metrics: every character 10 pixels wide,
// every line 12 high. A drawn line reads "text@x,y" (left end and baseline).
#include "platform/picture_recorder.h"
#include "platform/text_metrics.h"
#include "tables/table_rec.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr int kCharacterWidth = 10;
constexpr int kLineHeight = 12;

QStringList drawnLines(const platform::PictureRecorder &picture)
{
    QStringList lines;
    for (const auto &step : picture.steps()) {
        if (step.kind == platform::PictureRecorder::Step::Kind::String)
            lines << QStringLiteral("%1@%2,%3").arg(step.text).arg(step.from.x()).arg(step.from.y());
    }
    return lines;
}

struct Box
{
    int top, left, bottom, right;
};

struct TextBoxCase
{
    std::string name;
    QString text;
    Box box;
    int hjust;
    int vjust;
    QStringList lines;
};

void PrintTo(const TextBoxCase &c, std::ostream *os) { *os << c.name; }

// The lines a table draws for the case's text in its box.
auto linesOfTextBox(const TextBoxCase &c)
{
    TableRec table;
    platform::PictureRecorder picture(200, 200);
    table.TextBox(picture, c.text, c.box.top, c.box.left, c.box.bottom, c.box.right, c.hjust, c.vjust);
    return drawnLines(picture);
}

class TextBoxLayout : public ::testing::TestWithParam<TextBoxCase>
{
protected:
    platform::TextMetricsScope m_metrics{kCharacterWidth, kLineHeight};
};

TEST_P(TextBoxLayout, DrawsTheLinesWhereTheyBelong)
{
    EXPECT_EQ(linesOfTextBox(GetParam()), GetParam().lines);
}

constexpr int kLeft = -2, kCentre = 1, kRight = -1;
constexpr int kTop = -1, kMiddle = 1, kBottom = -2;
constexpr Box kTall{0, 0, 100, 95};

const TextBoxCase kTextBoxCases[] = {
    // Breaking: the space is on neither line; ".", "_", "~", ":" end the first line; an
    // upper-case letter after a lower-case one starts the next.
    {"CutAtSpace", "One Two", {0, 0, 100, 65}, kLeft, kTop, {"One@0,12", "Two@0,24"}},
    {"CutAfterDot", "alpha.beta", kTall, kLeft, kTop, {"alpha.@0,12", "beta@0,24"}},
    {"CutBeforeCaseChange", "parentNode", kTall, kLeft, kTop, {"parent@0,12", "Node@0,24"}},
    {"SpaceBeforeCapital", "parent Node", {0, 0, 100, 105}, kLeft, kTop, {"parent@0,12", "Node@0,24"}},
    {"WordWiderThanBox", "abcdefghij", {0, 0, 100, 45}, kLeft, kTop, {"abcd@0,12", "efgh@0,24", "ij@0,36"}},
    // After the cut at "." the next line begins with a space, overflows without a break, and
    // is drawn whole less its space.
    {"CarriedSpaceThenNoBreak", "ab. cdef", {0, 0, 100, 35}, kLeft, kTop, {"ab.@0,12", "cde@0,24", "f@0,36"}},
    {"ExactlyAsWideAsTheBox", "abcdefghi", {0, 0, 100, 90}, kLeft, kTop, {"abcdefghi@0,12"}},
    // Line breaks.
    {"BarTop", "abc|def", {10, 0, 100, 200}, kLeft, kTop, {"abc@0,22", "def@0,34"}},
    {"BarBottom", "abc|def", {10, 0, 100, 200}, kLeft, kBottom, {"abc@0,88", "def@0,100"}},
    {"LeadingBarGivesEmptyFirstLine", "|abc", {10, 0, 100, 200}, kLeft, kTop, {"abc@0,34"}},
    {"TrailingBarIsOneLine", "abc|", {10, 0, 100, 200}, kLeft, kBottom, {"abc@0,100"}},
    {"BarInsideFittingLineIsNotCut", "a b|c", {0, 0, 100, 35}, kLeft, kTop, {"a b@0,12", "c@0,24"}},
    // Vertical placement and clipping at the bottom: a line takes a line height down to the
    // lower end of its descent (none with these metrics), and a block never starts above the
    // box's top.
    {"OnlyLinesAboveTheBottomAreDrawn", "abc|def", {0, 0, 23, 200}, kLeft, kTop, {"abc@0,12"}},
    {"LastLineEndsOnTheBottom", "abc|def", {0, 0, 24, 200}, kLeft, kTop, {"abc@0,12", "def@0,24"}},
    {"BottomBlockTallerThanBoxStartsAtTheTop", "a|b|c", {50, 0, 75, 200}, kLeft, kBottom, {"a@0,62", "b@0,74"}},
    {"CentredBlockTallerThanBoxStartsAtTheTop", "a|b|c|d", {0, 0, 31, 200}, kLeft, kMiddle, {"a@0,12", "b@0,24"}},
    {"CentredBlockTruncatesTowardZero", "a|b|c", {-10, 0, 29, 200}, kLeft, kMiddle, {"a@0,4", "b@0,16", "c@0,28"}},
    {"UnknownVerticalCodeStartsAtTheTop", "a|b", {50, 0, 100, 200}, kLeft, 7, {"a@0,62", "b@0,74"}},
    // Horizontal placement of each line.
    {"CentredLines", "One|Three", kTall, kCentre, kTop, {"One@32,12", "Three@22,24"}},
    {"RightLines", "One|Three", kTall, kRight, kTop, {"One@65,12", "Three@45,24"}},
    {"UnknownHorizontalCodeIsLeft", "One|Three", {0, 5, 100, 95}, 9, kTop, {"One@5,12", "Three@5,24"}},
    // One line: placed by the box, leading spaces kept.
    {"OneLineLeftBottom", "abc", kTall, kLeft, kBottom, {"abc@0,100"}},
    {"OneLineCentred", "abc", kTall, kCentre, kMiddle, {"abc@32,56"}},
    {"OneLineRight", "abc", kTall, kRight, kTop, {"abc@65,12"}},
    {"OneLineKeepsLeadingSpaces", "    abc", kTall, kLeft, kTop, {"    abc@0,12"}},
    // Many lines: at most three leading spaces go.
    {"ManyLinesDropThreeLeadingSpaces", "    abc|x", kTall, kLeft, kTop, {" abc@0,12", "x@0,24"}},
    // Trimming.
    {"TrailingWhitespaceTrimmed", "abc \t\r\n", kTall, kRight, kTop, {"abc@65,12"}},
    {"OnlyWhitespaceDrawsNothing", " \t\r \n", kTall, kLeft, kTop, {}},
    // A box narrower than a character: each character on a line of its own.
    {"BoxNarrowerThanACharacter", "abc", {0, 0, 100, 5}, kLeft, kTop, {"a@0,24", "b@0,36", "c@0,48"}},
};

INSTANTIATE_TEST_SUITE_P(CellText, TextBoxLayout, ::testing::ValuesIn(kTextBoxCases),
                         [](const auto &info) { return info.param.name; });

struct CutCase
{
    std::string name;
    QString line;
    QString first;
    QString carried;
};

void PrintTo(const CutCase &c, std::ostream *os) { *os << c.name; }

class LineCut : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(LineCut, KeepsTheFirstPartAndReturnsTheRest)
{
    QString line = GetParam().line;
    const QString carried = TableRec::StringParts(line);
    EXPECT_EQ(line, GetParam().first);
    EXPECT_EQ(carried, GetParam().carried);
}

const CutCase kCutCases[] = {
    {"Empty", "", "", ""},
    {"TwoCharactersCutBeforeTheLast", "a.", "a", "."},
    {"Space", "One Two", "One", "Two"},
    {"LastOpportunityWins", "a b c", "a b", "c"},
    {"Dot", "alpha.beta", "alpha.", "beta"},
    {"Underscore", "ab_cd", "ab_", "cd"},
    {"Tilde", "ab~cd", "ab~", "cd"},
    {"Colon", "ab:cd", "ab:", "cd"},
    {"CaseChange", "parentNode", "parent", "Node"},
    {"CapitalAfterSpaceIsNoCaseChange", "parent Node", "parent", "Node"},
    {"NonAsciiLettersAreNoCaseChange", "\u00e9\u00c9\u00e9\u00c9x", "\u00e9\u00c9\u00e9\u00c9", "x"},
    {"NoOpportunity", "abcde", "abcd", "e"},
    {"LeadingSpaceOnly", " cde", "cde", ""},
};

INSTANTIATE_TEST_SUITE_P(CellText, LineCut, ::testing::ValuesIn(kCutCases),
                         [](const auto &info) { return info.param.name; });

// With a font that reaches 3 below its baseline, each line's baseline lies 3 above the lower
// end of its line height: the descenders of the lowest line end inside the box.
class TextBoxWithDescent : public ::testing::TestWithParam<TextBoxCase>
{
protected:
    platform::TextMetricsScope m_metrics{kCharacterWidth, kLineHeight, 3};
};

TEST_P(TextBoxWithDescent, KeepsTheDescendersInTheBox)
{
    EXPECT_EQ(linesOfTextBox(GetParam()), GetParam().lines);
}

const TextBoxCase kDescentCases[] = {
    {"Top", "abc|def", {0, 0, 24, 200}, kLeft, kTop, {"abc@0,9", "def@0,21"}},
    {"LineWhoseDescentPassesTheBottomIsNotDrawn", "abc|def", {0, 0, 23, 200}, kLeft, kTop, {"abc@0,9"}},
    {"Bottom", "abc|def", {0, 0, 100, 200}, kLeft, kBottom, {"abc@0,85", "def@0,97"}},
    {"OneLineBottom", "abc", {0, 0, 100, 200}, kLeft, kBottom, {"abc@0,97"}},
    {"Centred", "abc|def", {0, 0, 100, 200}, kLeft, kMiddle, {"abc@0,47", "def@0,59"}},
    {"OneLineInABoxLowerThanItsLineHeight", "abc", {0, 0, 8, 200}, kLeft, kBottom, {"abc@0,9"}},
};

INSTANTIATE_TEST_SUITE_P(CellText, TextBoxWithDescent, ::testing::ValuesIn(kDescentCases),
                         [](const auto &info) { return info.param.name; });

TEST(CellTextTrim, TrailingWhitespaceAndAtMostTwoLeadingSpaces)
{
    QString text = "a b \t\n\r ";
    TableRec::DropTrailingWhitespace(text);
    EXPECT_EQ(text, "a b");
    text = "a|";
    TableRec::DropTrailingWhitespace(text);
    EXPECT_EQ(text, "a|");

    text = "    x";
    TableRec::DropLeadingWhitespace(text);
    EXPECT_EQ(text, "  x");
    text = "\t x";
    TableRec::DropLeadingWhitespace(text);
    EXPECT_EQ(text, "\t x");
}

// Counting gives one line height for every line the drawing walk emits, empty ones included.
TEST(CellTextCount, CountsEveryLineTheDrawingEmits)
{
    const platform::TextMetricsScope metrics{kCharacterWidth, kLineHeight};
    TableRec table;
    platform::PictureRecorder picture(10, 10);
    const struct
    {
        QString text;
        int boxWidth;
        int lines;
    } cases[] = {{"abc", 200, 1}, {"|abc", 200, 2}, {"abc|", 200, 1}, {"a||b", 200, 3},
                 {"abcdefghij", 45, 3}, {"ab. cdef", 35, 3}, {"One Two", 65, 2}};
    for (const auto &c : cases) {
        std::int32_t height = 5;
        table.SimulateSplitIntoLines(picture, c.text, kLineHeight, 0, c.boxWidth, height);
        EXPECT_EQ(height, 5 + c.lines * kLineHeight) << c.text.toStdString();
    }
}

} // namespace
