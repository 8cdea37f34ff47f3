/*
 * Checks the text helpers on fixed inputs: comparison with and without regard to case, and the
 * number a text begins with.
 */
#include "platform/text_compare.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCompare, IgnoringCaseAndExactOrder)
{
    EXPECT_TRUE(platform::equalsIgnoringCase("Veltorine", "vELTORINE"));
    // The bytes are UTF-8 for É and é, so folding case must reach beyond ASCII.
    EXPECT_TRUE(platform::equalsIgnoringCase(QString::fromUtf8("\xC3\x89t\xC3\xA9"), QString::fromUtf8("\xC3\xA9T\xC3\x89")));
    EXPECT_FALSE(platform::equalsIgnoringCase("abc", "abd"));
    EXPECT_LT(platform::compareIgnoringCase("alpha", "Beta"), 0);
    EXPECT_EQ(platform::compareIgnoringCase("beta", "Beta"), 0);
    // Exact order puts every upper-case ASCII letter before every lower-case one.
    EXPECT_LT(platform::compareExact("Zebra", "apple"), 0);
    EXPECT_GT(platform::compareExact("beta", "Beta"), 0);
}

TEST(TextCompare, LeadingNumber)
{
    struct Case { const char *text; std::int32_t value; };
    // Reading stops at the first character that cannot continue the number, so "3.9" gives 3; no
    // digits give 0, and a value beyond 32 bits stops at the nearer limit.
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"3.9", 3}, {"-3.9", -3}, {"  42", 42},
        {"+7", 7}, {"-", 0}, {"007", 7}, {"1 2", 1},
        {"2147483647", 2147483647}, {"99999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"-99999999999", -2147483647 - 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::leadingNumber(QString::fromUtf8(c.text)), c.value);
    }
}

} // namespace
