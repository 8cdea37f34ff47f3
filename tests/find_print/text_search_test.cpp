/*
 * Pins down searching, replacing and lowering of text, mostly through tables in which a row
 * becomes a test with its own name. With whole words on, a hit fails when an ASCII letter or digit
 * touches it; underscores, punctuation and accented letters separate words. Replacing works like a
 * chain of finds: the next one starts after the text just inserted, and that inserted text counts
 * as its left neighbour.
 */
#include "find_print/text_search.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// `from` is the index where the search starts and `expected` the index of the hit, or -1 for none.
// Both count UTF-16 units of the QString, not bytes: the accented letter in the table takes two
// bytes but one unit, so "cat" after it is at 1.
struct OccurrenceCase
{
    const char *name;
    const char *text;
    const char *search;
    int from;
    bool whole;
    int expected;
};

// GoogleTest finds this overload by its argument type and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const OccurrenceCase &c, std::ostream *os) { *os << c.name; }

class Occurrences : public ::testing::TestWithParam<OccurrenceCase>
{
};

TEST_P(Occurrences, FirstPassingOccurrenceAtOrAfterTheStart)
{
    const OccurrenceCase &c = GetParam();
    EXPECT_EQ(FindPrint::findOccurrence(QString::fromUtf8(c.text), QString::fromUtf8(c.search), c.from, c.whole),
              c.expected);
}

// In "concatenate the cat" the hit at 0 fails because "e" follows, and the search goes on to 16.
// In "aaa a" the hits at 0 and 1 both touch another "a", so the result is -1. The accented literal
// is split because "c" and "a" are hex digits and would extend the escape before them.
INSTANTIATE_TEST_SUITE_P(
    WholeWordsAndStarts, Occurrences,
    ::testing::Values(OccurrenceCase{"empty search occurs nowhere", "abc", "", 0, false, -1},
                      OccurrenceCase{"plain hit", "the cat sat", "cat", 0, false, 4},
                      OccurrenceCase{"inside a word without whole words", "concat", "cat", 0, false, 3},
                      OccurrenceCase{"inside a word with whole words", "concat", "cat", 0, true, -1},
                      OccurrenceCase{"followed by a letter", "cats", "cat", 0, true, -1},
                      OccurrenceCase{"followed by a digit", "cat2", "cat", 0, true, -1},
                      OccurrenceCase{"followed by a full stop", "cat.", "cat", 0, true, 0},
                      OccurrenceCase{"underscore separates", "cat_x", "cat", 0, true, 0},
                      OccurrenceCase{"non-ASCII letter separates", "\xc3\xa9" "cat", "cat", 0, true, 1},
                      OccurrenceCase{"first fails, a later one passes", "concatenate the cat", "cat", 0, true, 16},
                      OccurrenceCase{"overlapping tries one character on", "aaa a", "aa", 0, true, -1},
                      OccurrenceCase{"start after the previous hit", "aaaa", "aa", 2, false, 2},
                      OccurrenceCase{"nothing after the start", "aaaa", "aa", 3, false, -1},
                      OccurrenceCase{"at the very end", "the cat", "cat", 0, true, 4}),
    [](const auto &info) {
        QString name = QString::fromUtf8(info.param.name);
        // GoogleTest accepts letters, digits and underscores in these names, so other characters
        // turn into "_". Two case names must not become equal this way, as test names have to be
        // unique.
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

struct ReplaceCase
{
    const char *name;
    const char *text;
    const char *search;
    const char *replacement;
    bool whole;
    const char *expected;
    int count;
};

void PrintTo(const ReplaceCase &c, std::ostream *os) { *os << c.name; }

class ReplaceAllIn : public ::testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceAllIn, ReplacesAsSuccessiveFindsWould)
{
    const ReplaceCase &c = GetParam();
    // Starts at 5 to show that replaceAllIn adds to the caller's count: two replacements give 7,
    // none leaves 5.
    std::int32_t count = 5;
    EXPECT_EQ(FindPrint::replaceAllIn(QString::fromUtf8(c.text), QString::fromUtf8(c.search),
                                      QString::fromUtf8(c.replacement), c.whole, count),
              QString::fromUtf8(c.expected));
    EXPECT_EQ(count, 5 + c.count);
}

// In "aaaa" the hits for "aa" are at 0 and 2, the one at 1 being skipped, which gives "bb". With
// "cat" replaced by "cats", the search resumes behind the new "s" and does not find its own
// insertion.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllIn,
    ::testing::Values(ReplaceCase{"inserted text is not matched again", "cat cat", "cat", "cats", false, "cats cats", 2},
                      ReplaceCase{"replacement as typed, match ignoring case", "Cat CAT", "cat", "Dog", false, "Dog Dog", 2},
                      ReplaceCase{"overlaps are skipped", "aaaa", "aa", "b", false, "bb", 2},
                      ReplaceCase{"whole words only", "cat cats concat (cat)", "cat", "dog", true, "dog cats concat (dog)", 2},
                      // After ".x" became "y", the next ".x" follows a word character.
                      ReplaceCase{"the replaced text decides the left side", ".x.x", ".x", "y", true, "y.x", 1},
                      ReplaceCase{"no hit leaves the text", "abc", "z", "y", false, "abc", 0},
                      ReplaceCase{"empty search replaces nothing", "abc", "", "y", false, "abc", 0}),
    [](const auto &info) {
        QString name = QString::fromUtf8(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

TEST(Lowered, KeepsEveryCharacterInItsPlace)
{
    // U+0130 lowers to two characters in full case mapping; one here.
    const QString text = QStringLiteral("A\u0130b");
    // Three characters must stay three, so that an index in the lowered text means the same place
    // in the original.
    EXPECT_EQ(FindPrint::lowered(text).size(), text.size());
    EXPECT_EQ(FindPrint::lowered(QStringLiteral("AbC")), QStringLiteral("abc"));
}

} // namespace
