/*
 * Pins the text, number, colour and rectangle helpers of the ViewConst namespace to exact results,
 * mostly through tables of inputs and expected values that a loop runs through. Field numbers and
 * character positions count from 1, and a search result of 0 means nothing was found. Arguments
 * outside the valid range have defined results too, so zero, negative, empty and oversized values
 * stand beside the plain ones. The tests share no state except the application's style hints,
 * which the double-click test changes and puts back.
 */
#include "foundation/text_helpers.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <gtest/gtest.h>

#include <vector>

using namespace ViewConst;

// A field number outside 1 to the field count leaves the text unchanged: "a//b//c" has three
// fields, so 4, 0 and -2 do nothing. Text without a separator is one field, even when empty, so
// field 1 of "" becomes "X". Two separators side by side enclose an empty field that can be
// filled, and a trailing separator opens an empty last one.
TEST(TextHelpersTest, SetNthField)
{
    struct Case
    {
        QString text, separator;
        int n;
        QString value, expected;
    };
    const std::vector<Case> cases = {
        {"a//b//c", "//", 2, "X", "a//X//c"},
        {"a//b//c", "//", 1, "X", "X//b//c"},
        {"a//b//c", "//", 3, "X", "a//b//X"},
        {"a//b//c", "//", 4, "X", "a//b//c"},
        {"a//b//c", "//", 0, "X", "a//b//c"},
        {"a//b//c", "//", -2, "X", "a//b//c"},
        {"abc", "//", 1, "X", "X"},
        {"", "//", 1, "X", "X"},
        {"a////c", "//", 2, "X", "a//X//c"},
        {"a//b//", "//", 3, "X", "a//b//X"},
        {"a//b", "//", 2, "", "a//"},
        // The separator is matched ignoring case.
        {"1AB2ab3", "ab", 2, "Z", "1ABZab3"},
        {"1AB2ab3", "ab", 3, "Z", "1AB2abZ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SetNthField(c.text, c.separator, c.n, c.value), c.expected)
            << c.text.toStdString() << " field " << c.n;
}

// The result counts from the beginning of the source, not from start: "ab" in "abxab" from 2 gives
// 4. A match may begin at start itself, so 4 still gives 4 while 5 gives 0. A start of 0 acts as
// 1, and an empty search text finds nothing.
TEST(TextHelpersTest, PosAndPosAfter)
{
    struct Case
    {
        QString find, source;
        int start;
        // True compares the UTF-8 bytes exactly, so case matters; false compares characters and
        // ignores case, also for accented letters.
        bool bytewise;
        int expected;
    };
    const std::vector<Case> cases = {
        {"ab", "xAB", 1, false, 2},
        {"ab", "xAB", 1, true, 0},
        {"AB", "xAB", 1, true, 2},
        {"ab", "abxab", 2, false, 4},
        {"ab", "abxab", 4, false, 4},
        {"ab", "abxab", 5, false, 0},
        {"ab", "abxab", 99, false, 0},
        {"ab", "abxab", 0, false, 1},
        {"z", "abc", 1, false, 0},
        {"", "abc", 1, false, 0},
        // Byte-wise positions count UTF-8 bytes: "é" takes two.
        {"b", "\u00E9b", 1, false, 2},
        {"b", "\u00E9b", 1, true, 3},
        {"\u00C9", "x\u00E9", 1, false, 2},
        {"\u00C9", "x\u00E9", 1, true, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PosAfter(c.find, c.source, c.start, c.bytewise), c.expected)
            << c.find.toStdString() << " in " << c.source.toStdString() << " from " << c.start
            << (c.bytewise ? " bytewise" : "");

    EXPECT_EQ(Pos("ab", "xAB"), 2);
    EXPECT_EQ(Pos("B", "abab"), 2);
    EXPECT_EQ(Pos("q", "abab"), 0);
}

// The replacement may have any length, so the text can grow or shrink. A position outside the text
// inserts instead of failing: 4 in "abc" appends and 0 puts the new text in front.
TEST(TextHelpersTest, ReplaceCharInStr)
{
    EXPECT_EQ(ReplaceCharInStr("abc", 2, "XY"), "aXYc");
    EXPECT_EQ(ReplaceCharInStr("abc", 2, ""), "ac");
    EXPECT_EQ(ReplaceCharInStr("abc", 1, "X"), "Xbc");
    EXPECT_EQ(ReplaceCharInStr("abc", 3, "X"), "abX");
    EXPECT_EQ(ReplaceCharInStr("abc", 4, "X"), "abcX");
    EXPECT_EQ(ReplaceCharInStr("abc", 0, "X"), "Xabc");
}

// Matching works on whole characters and ignores case, and the text ends at its first NUL. A
// character above U+FFFF takes two UTF-16 units in a QString but still counts as one, whereas "ab"
// is two characters and so replaces nothing.
TEST(TextHelpersTest, ReplaceCh1WithCh2)
{
    struct Case
    {
        const char *name;
        QString text, ch1, ch2, expected;
    };
    const QString cr = QStringLiteral("\r");
    const std::vector<Case> cases = {
        {"bars to lines", "a|b|c", "|", cr, "a\rb\rc"},
        {"lines to bars", "a\rb\rc", cr, "|", "a|b|c"},
        {"cut at NUL", QString::fromUtf16(u"a|b\0c|d", 7), "|", cr, "a\rb"},
        {"ignores case", "XaxA", "x", "-", "-a-A"},
        {"keeps what MacRoman lacks", "\u65E5|\u20AC|\u0141", "|", cr,
         "\u65E5\r\u20AC\r\u0141"},
        {"character above U+FFFF", QString::fromUcs4(U"a\U0001F600b"),
         QString::fromUcs4(U"\U0001F600"), "|", "a|b"},
        {"more than one character matches nothing", "abab", "ab", "-", "abab"},
        {"empty text", "", "|", cr, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReplaceCh1WithCh2(c.text, c.ch1, c.ch2), c.expected) << c.name;
}

TEST(TextHelpersTest, RemoveCharacter)
{
    QString hex = "00FFAA\r11BB22\r\r33";
    RemoveCharacter(hex, "\r");
    EXPECT_EQ(hex, "00FFAA11BB2233");

    QString text = "a-b-c";
    // The text holds no "-x", yet its dashes go, so the second argument is not searched for as a
    // whole.
    RemoveCharacter(text, "-x");
    EXPECT_EQ(text, "abc");

    QString empty;
    RemoveCharacter(empty, "\r");
    EXPECT_TRUE(empty.isEmpty());

    // Only the character itself goes, not others sharing its low byte.
    QString mixed = "A\u0141A";
    // U+0141 has the low byte 0x41, the code of "A", so comparing low bytes would empty the
    // string.
    RemoveCharacter(mixed, "\u0141");
    EXPECT_EQ(mixed, "AA");
}

TEST(TextHelpersTest, CharacterTests)
{
    // Four characters count: space, tab, carriage return and line feed. The no-break space and the
    // vertical tab do not, unlike in QChar::isSpace, and neither does a string of two blanks.
    const std::vector<std::pair<QString, bool>> whitespace = {
        {" ", true}, {"\t", true}, {"\r", true}, {"\n", true}, {"", false},
        {"  ", false}, {"a", false}, {"\u00A0", false}, {"\v", false}};
    // An empty string has no first character to print, so -1 stands for it.
    for (const auto &[c, expected] : whitespace)
        EXPECT_EQ(IsWhitespace(c), expected) << int(c.isEmpty() ? -1 : c.at(0).unicode());

    struct Transition
    {
        QString text;
        int i;
        bool expected;
    };
    // The index names the upper-case letter, and the letter before it must be lower case: "myFile"
    // is true at 3, where "F" follows "y". Index 1 has nothing before it, 7 lies past the end, and
    // accented letters count on neither side.
    const std::vector<Transition> transitions = {
        {"myFile", 1, false}, {"myFile", 2, false}, {"myFile", 3, true},
        {"myFile", 4, false}, {"myFile", 7, false}, {"myFile", 0, false},
        {"MY", 1, false},     {"MY", 2, false},     {"aB", 2, true},
        {"\u00E9B", 2, false}, {"a\u00C9", 2, false},
    };
    for (const auto &t : transitions)
        EXPECT_EQ(UpperCaseToLowerCaseTransition(t.text, t.i), t.expected)
            << t.text.toStdString() << " at " << t.i;
}

TEST(TextHelpersTest, NumbersAndBooleans)
{
    // The number is read from the start of the text up to the first character that does not fit.
    // Fractions are cut toward zero, so -3.9 gives -3, and a value too large stops at the 32-bit
    // maximum.
    const std::vector<std::pair<QString, int>> numbers = {
        {"", 0},   {"abc", 0}, {"12abc", 12}, {"3.9", 3},  {"-3.9", -3},
        {"42", 42}, {" 7", 7},  {"-0", 0},     {"99999999999", 2147483647}};
    for (const auto &[text, expected] : numbers)
        EXPECT_EQ(MyStrToInt(text), expected) << text.toStdString();

    EXPECT_EQ(Ord(true), 1);
    EXPECT_EQ(Ord(false), 0);
    EXPECT_EQ(TrueOrFalse(true), "true");
    EXPECT_EQ(TrueOrFalse(false), "false");
}

TEST(TextHelpersTest, GetColor)
{
    struct Case
    {
        QString text;
        int r, g, b;
    };
    // Missing or unreadable parts are 0 and parts after the third are ignored. Values are clamped
    // to 0 to 255, so "300.-5.20" gives 255, 0, 20.
    const std::vector<Case> cases = {
        {"255.0.128", 255, 0, 128}, {"255.255.255", 255, 255, 255}, {"0.0.0", 0, 0, 0},
        {"", 0, 0, 0},              {"12", 12, 0, 0},               {"1.2", 1, 2, 0},
        {"1.2.3.4", 1, 2, 3},       {"a.b.c", 0, 0, 0},             {"7.x8.9z", 7, 0, 9},
        {"300.-5.20", 255, 0, 20},
    };
    for (const auto &c : cases) {
        const QColor color = GetColor(c.text);
        // An invalid QColor also reads as 0, 0, 0, so the black cases would pass without this
        // check.
        ASSERT_TRUE(color.isValid()) << c.text.toStdString();
        EXPECT_EQ(color.red(), c.r) << c.text.toStdString();
        EXPECT_EQ(color.green(), c.g) << c.text.toStdString();
        EXPECT_EQ(color.blue(), c.b) << c.text.toStdString();
    }
}

TEST(TextHelpersTest, PtInRect)
{
    // The top and left edges belong to the rectangle, the bottom and right ones do not: 9 is
    // inside and 10 is outside.
    const std::vector<std::tuple<int, int, bool>> points = {
        {0, 0, true}, {9, 9, true}, {10, 5, false}, {5, 10, false},
        {-1, 5, false}, {5, -1, false}, {0, 9, true}};
    for (const auto &[x, y, inside] : points)
        EXPECT_EQ(PtInRect(0, 0, 10, 10, x, y), inside) << x << "," << y;
    // x runs between left and right, y between top and bottom.
    EXPECT_TRUE(PtInRect(100, 0, 110, 10, 5, 105));
    // Exchanging x and y puts the point outside; the square above could not tell the two apart.
    EXPECT_FALSE(PtInRect(100, 0, 110, 10, 105, 5));
}

TEST(TextHelpersTest, InsetRect)
{
    std::int32_t top = 0, left = 0, bottom = 100, right = 100;
    InsetRect(top, left, bottom, right, 10, 10);
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}), std::vector<int>({10, 10, 90, 90}));

    // The horizontal inset comes first although the edges start with top: 1 moves left and right
    // to 11 and 89, 2 moves top and bottom to 12 and 88.
    InsetRect(top, left, bottom, right, 1, 2);
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}), std::vector<int>({12, 11, 88, 89}));

    // Negative insets grow the rectangle, here by the sum of the two steps before.
    InsetRect(top, left, bottom, right, -11, -12);
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}), std::vector<int>({0, 0, 100, 100}));
}

// The system's interval in milliseconds, in sixtieths of a second to the nearest tick.
TEST(TextHelpersTest, DoubleClickTimeIsInTicks)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const int system = hints->mouseDoubleClickInterval();
    struct Case { int ms; std::int32_t ticks; };
    // 208 ms is 12.48 ticks and 192 ms is 11.52, so both round to 12; cutting off the fraction
    // would give 11 for the second.
    const Case cases[] = {{500, 30}, {250, 15}, {1000, 60}, {208, 12}, {192, 12}, {100, 6}};
    for (const Case &c : cases) {
        hints->setMouseDoubleClickInterval(c.ms);
        // A failed ASSERT would return at once and leave the changed interval to later tests;
        // EXPECT lets the loop reach the restoring call.
        EXPECT_EQ(API_GetDblTime(), c.ticks) << c.ms << " ms";
    }
    hints->setMouseDoubleClickInterval(system);
}
