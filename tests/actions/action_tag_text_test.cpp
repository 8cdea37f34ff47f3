/*
 * Checks how action tags are read and written as plain strings, without a document or dialog. Each
 * row is split into display text and number, and those results are joined again, so the last
 * column shows what a round trip does to the input. The trip is not always exact: a number that
 * cannot be used comes back as 0, and a third field is lost.
 */
#include "actions/action_tag_text.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct TagCase
{
    const char *name;
    QString text;
    QString display;
    std::int32_t number;
    QString written; // the tag written back from what was read
};

void PrintTo(const TagCase &c, std::ostream *os) { *os << c.name; }

class ActionTagTexts : public ::testing::TestWithParam<TagCase>
{
};

TEST_P(ActionTagTexts, ReadAndWrittenBack)
{
    const TagCase &c = GetParam();
    const ActionTagText tag = ReadActionTagText(c.text);
    EXPECT_EQ(tag.display, c.display);
    EXPECT_EQ(tag.number, c.number);
    EXPECT_EQ(WriteActionTagText(tag.display, tag.number), c.written);
}

// Numbers up to 1000 are kept; 1001, -3 and 99999999999, which does not fit in 32 bits, read as 0.
// A leading blank and trailing letters are tolerated, so " 7x" gives 7. The split is at the first
// separator: "a//b//2" has "b" in the number's place and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, ActionTagTexts,
    ::testing::Values(TagCase{"Empty", "", "", 0, "//0"},
                      TagCase{"NoSeparator", "Next", "Next", 0, "Next//0"},
                      TagCase{"WordAndNumber", "Go//12", "Go", 12, "Go//12"},
                      TagCase{"ThirdFieldDropped", "Go//5//more", "Go", 5, "Go//5"},
                      TagCase{"LettersAfterSeparator", "Go//abc", "Go", 0, "Go//0"},
                      TagCase{"NothingAfterSeparator", "Go//", "Go", 0, "Go//0"},
                      TagCase{"TypedSeparatorSplitsAtTheFirst", "a//b//2", "a", 0, "a//0"},
                      TagCase{"DisplayEndingInASlashJoinsTheSeparator", "Go/Go/", "Go/Go/", 0, "Go/Go///0"},
                      TagCase{"LeadingNumberOnly", "Go// 7x", "Go", 7, "Go//7"},
                      TagCase{"HighestSlot", "Go//1000", "Go", 1000, "Go//1000"},
                      TagCase{"AboveTheSlots", "Go//1001", "Go", 0, "Go//0"},
                      TagCase{"Negative", "Go//-3", "Go", 0, "Go//0"},
                      TagCase{"Huge", "Go//99999999999", "Go", 0, "Go//0"},
                      TagCase{"UnicodeDisplay", QString::fromUtf8("\u00fcber \u2192//4"), QString::fromUtf8("\u00fcber \u2192"), 4,
                              QString::fromUtf8("\u00fcber \u2192//4")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
