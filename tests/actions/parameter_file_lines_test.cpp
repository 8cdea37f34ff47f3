/*
 * Checks that a parameter file's bytes are cut into the same lines however they arrive.
 * Hand-written cases go through parameterLinesInPieces and settle what each kind of break, a NUL
 * and an overlong line do. Random texts then compare that piecewise reading with
 * parameterLinesOfTheWhole. The last test calls ReadParameterLines directly, with its own byte
 * source and line receiver, to count the bytes taken.
 */
#include "actions/parameter_file_lines.h"
#include "tests/support/parameter_lines.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

namespace {

struct LinesCase
{
    const char *name;
    QByteArray bytes;
    QByteArrayList lines;
    // The bound is inclusive: with 4, "abcd" is kept, while "abcde" is dropped and reading goes on
    // to "x".
    qsizetype longest = kLongestParameterLine;
};

void PrintTo(const LinesCase &c, std::ostream *os) { *os << c.name; }

class ParameterFileLines : public ::testing::TestWithParam<LinesCase>
{
};

// However the bytes come in pieces, the same lines.
TEST_P(ParameterFileLines, AreCutByTheFirstLineBreak)
{
    const LinesCase &c = GetParam();
    // Pieces of one byte part every CR from its LF; 1 << 20 exceeds every case here, so the text
    // comes whole.
    for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(1) << 20})
        EXPECT_EQ(parameterLinesInPieces(c.bytes, piece, c.longest), c.lines) << "pieces of " << piece;
}

using namespace Qt::StringLiterals;

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterFileLines,
    ::testing::Values(
        LinesCase{"CRKeepsLineFeeds", "a\rb\nc\r", {"a", "b\nc"}},
        LinesCase{"LFEndsAtBoth", "a\nb\rc\n", {"a", "b", "c"}},
        LinesCase{"CRLFDropsEveryLineFeed", "a\r\nb\nc\r\nd", {"a", "bc", "d"}},
        LinesCase{"NoBreakIsOneLine", "a = 1", {"a = 1"}},
        LinesCase{"EmptyLinesAreLines", "\r\ra", {"", "", "a"}},
        LinesCase{"LFTextEndsBeforeANul", "a\nb\0c\nd"_ba, {"a", "b"}},
        LinesCase{"LFTextEndsBeforeANulOnTheFirstLine", "a\0b\nc"_ba, {"a"}},
        LinesCase{"CRKeepsNuls", "a\0b\rc"_ba, {"a\0b"_ba, "c"}},
        LinesCase{"LongerLinesArePassedOver", "abcd\rabcde\rx", {"abcd", "x"}, 4},
        LinesCase{"ALongFirstLineBeforeANulInAnLFText", "ab\0cdefg\nh"_ba, {"ab"}, 4},
        LinesCase{"ALongLastLineIsPassedOver", "a\rbcdefg", {"a"}, 4},
        LinesCase{"ALongFirstLineWithANulPastTheBoundEndsAnLFText", "abcdef\0g\nh"_ba, {}, 4}),
    [](const auto &info) { return std::string(info.param.name); });

// Any text of breaks, NULs and letters gives the lines of the whole text converted to CR
// line ends but those too long, in any pieces.
TEST(ParameterFileLinesAsAWhole, AreTheLinesOfTheConvertedText)
{
    std::mt19937 random(40);
    const char units[] = {'a', 'b', '\r', '\n', '\0'};
    std::uniform_int_distribution<int> unit(0, 4), length(0, 24), piece(1, 5), longest(0, 6);
    for (int round = 0; round < 5000; ++round) {
        QByteArray bytes;
        for (int n = length(random); n > 0; --n)
            bytes += units[unit(random)];
        // Odd rounds draw a bound from 0 to 6, so that lines in these texts of up to 24 bytes can
        // exceed it.
        const qsizetype bound = round % 2 ? longest(random) : kLongestParameterLine;
        ASSERT_EQ(parameterLinesInPieces(bytes, piece(random), bound), parameterLinesOfTheWhole(bytes, bound)) << bytes.toHex().toStdString() << " bound " << bound;
    }
}

// Once no more lines are wanted, nothing more is read.
TEST(ParameterFileLinesAsAWhole, ReadingStopsWithTheLastLineWanted)
{
    const QByteArray bytes = QByteArray("one\rtwo\r") + QByteArray(100000, 'x');
    qsizetype given = 0;
    QByteArrayList lines;
    ReadParameterLines(
        [&](qsizetype count) {
            // At most 4 bytes a call, so "one\r" and "two\r" can come as separate reads.
            const QByteArray piece = bytes.mid(given, std::min<qsizetype>(count, 4));
            given += piece.size();
            return piece;
        },
        [&lines](const QByteArray &line) {
            lines << line;
            return lines.size() < 2;
        });
    EXPECT_EQ(lines, (QByteArrayList{"one", "two"}));
    // Both lines with their CRs make 8 bytes; any further read that returned data would raise the
    // sum.
    EXPECT_EQ(given, 8);
}

} // namespace
