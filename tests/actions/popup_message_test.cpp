/*
 * Runs PopupMessage::from() on a message and a size text, one table row at a time, and compares
 * the resulting text, longest field, width and height with the row. Bars split the message into
 * fields that end up joined by carriage returns. The size is either taken from the size text or
 * worked out, the width from the longest field and the height from the line count passed to
 * height().
 */
#include "actions/popup_message.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct MessageCase
{
    const char *name;
    QString message;
    QString size;
    QString text;
    std::int32_t longest;
    std::int32_t width;
    std::int32_t height; // for a memo showing 3 lines
};

void PrintTo(const MessageCase &c, std::ostream *os) { *os << c.name; }

class PopupMessageRules : public ::testing::TestWithParam<MessageCase>
{
};

TEST_P(PopupMessageRules, TextAndSize)
{
    const MessageCase &c = GetParam();
    const PopupMessage message = PopupMessage::from(c.message, c.size);
    EXPECT_EQ(message.text, c.text);
    EXPECT_EQ(message.longestField, c.longest);
    EXPECT_EQ(message.width(), c.width);
    EXPECT_EQ(message.height(3), c.height);
}

QString chars(int n) { return QString(n, u'x'); }

const QString CR = QStringLiteral("\r");
// Automatic height for the three lines passed to height(3): 3 * 14 + 16 = 58.
constexpr std::int32_t kThreeLines = 3 * 14 + 16;

// The Longest rows sit on both sides of each width step: 8 characters give 70 and 9 give 120, 50
// and 51 part 120 from 200, 140 and 141 part 200 from 400. A number outside the limits becomes 22,
// not the nearest limit.
const MessageCase kMessages[] = {
    {"TwoLines", "Line one|Line two", "", "Line one" + CR + "Line two", 8, 70, kThreeLines},
    {"Empty", "", "", "", 0, 70, kThreeLines},
    {"LeadingEmptyFieldsLeaveNoLine", "||Hello", "", "Hello", 5, 70, kThreeLines},
    {"LaterEmptyFieldsLeaveALine", "Hello||World", "", "Hello" + CR + CR + "World", 5, 70, kThreeLines},
    {"TrailingBarLeavesAnEmptyLastLine", "Hello|", "", "Hello" + CR, 5, 70, kThreeLines},
    {"Longest8", chars(8), "", chars(8), 8, 70, kThreeLines},
    {"Longest9", "a|" + chars(9), "", "a" + CR + chars(9), 9, 120, kThreeLines},
    {"Longest50", chars(50), "", chars(50), 50, 120, kThreeLines},
    {"Longest51", chars(51) + "|b", "", chars(51) + CR + "b", 51, 200, kThreeLines},
    {"Longest140", chars(140), "", chars(140), 140, 200, kThreeLines},
    {"Longest141", chars(141), "", chars(141), 141, 400, kThreeLines},
    {"Requested", "Hi", "300,200", "Hi", 2, 300, 200},
    {"RequestedWithLeadingNumbers", "Hi", " 120px, 45 high", "Hi", 2, 120, 45},
    {"TooNarrowBecomes22", "Hi", "10,200", "Hi", 2, 22, 200},
    {"TooWideBecomes22NotTheLargest", "Hi", "2000,50", "Hi", 2, 22, 50},
    {"ZeroBecomes22", "Hi", "0,0", "Hi", 2, 22, 22},
    {"MissingHeightBecomes22", "Hi", "300,", "Hi", 2, 300, 22},
    {"LimitsAreInside", "Hi", "22,1000", "Hi", 2, 22, 1000},
    {"OneFieldIsAutomatic", "Hi", "300", "Hi", 2, 70, kThreeLines},
    {"ThreeFieldsAreAutomatic", "Hi", "300,200,100", "Hi", 2, 70, kThreeLines},
};

INSTANTIATE_TEST_SUITE_P(Messages, PopupMessageRules, ::testing::ValuesIn(kMessages),
                         [](const ::testing::TestParamInfo<MessageCase> &info) { return std::string(info.param.name); });

} // namespace
