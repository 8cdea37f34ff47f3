/*
 * Converts between MacRoman bytes and QString in both directions, first for all 256 byte values as
 * one round trip, then for a few known pairs. The pairs are needed because a table wrong in the
 * same way both ways would still round-trip.
 */
#include "platform/mac_roman.h"

#include <gtest/gtest.h>

namespace {

TEST(MacRoman, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = platform::fromMacRoman(all);
    ASSERT_EQ(text.size(), 256);
    // Starts at -1 so that the 0 expected below proves the call wrote it.
    qsizetype lost = -1;
    EXPECT_EQ(platform::toMacRoman(text, &lost), all);
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(platform::fitsMacRoman(text));
}

TEST(MacRoman, KnownBytes)
{
    struct Case { unsigned char byte; char16_t unicode; };
    const Case cases[] = {
        {0x41, u'A'}, {0x80, 0x00C4}, {0x8E, 0x00E9}, {0xA5, 0x2022}, {0xCA, 0x00A0},
        {0xD2, 0x201C}, {0xDB, 0x20AC}, {0xF0, 0xF8FF}, {0xFF, 0x02C7},
    };
    for (const Case &c : cases) {
        // Cast to int so the trace shows a number, not a raw character.
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(platform::fromMacRoman(QByteArray(1, char(c.byte))), QString(QChar(c.unicode)));
        EXPECT_EQ(platform::toMacRoman(QString(QChar(c.unicode))), QByteArray(1, char(c.byte)));
    }
}

TEST(MacRoman, UnmappableCharactersAreCountedAndReplaced)
{
    // A CJK character and one outside the basic plane (a surrogate pair) each become one '?'.
    const QString text = QString::fromUtf8("a\xE4\xB8\xAD" "b\xF0\x9F\x98\x80" "c\xC2\xA4");
    qsizetype lost = 0;
    EXPECT_EQ(platform::toMacRoman(text, &lost), QByteArray("a?b?c?"));
    // The third is U+00A4, the currency sign: byte 0xDB is the euro here, so it has no byte.
    EXPECT_EQ(lost, 3);
    EXPECT_FALSE(platform::fitsMacRoman(text));
    EXPECT_TRUE(platform::fitsMacRoman(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")));
}

} // namespace
