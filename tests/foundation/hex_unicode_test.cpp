/*
 * Checks the conversion between text and hex digits, where each UTF-16 unit becomes four digits
 * with its low byte first, and the byte-block routines that do similar work in caller-supplied
 * buffers. Tables pair inputs with expected results, and most conversions are also run backwards.
 * Decoding does not reject characters that are not hex digits but gives them a numeric value, and
 * several tests pin down those values. The block routines must stay within both buffers whatever
 * count they are given.
 */
#include "foundation/hex_unicode.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <vector>

using namespace ViewConst;

namespace {

// Builds text from raw units, so that a NUL or half of a surrogate pair can be put in, which is
// awkward or impossible in a string literal.
QString fromUnits(std::initializer_list<char16_t> units)
{
    QString s;
    for (char16_t u : units)
        s.append(QChar(u));
    return s;
}

QByteArray bytes(std::initializer_list<unsigned char> values)
{
    QByteArray b;
    for (unsigned char v : values)
        b.append(static_cast<char>(v));
    return b;
}

} // namespace

struct HexTextCase
{
    const char *name;
    QString text;
    QString hex;
};

TEST(HexUnicodeTest, EncodesLowByteFirstAndDecodesBack)
{
    // Units are encoded one by one, with no regard for surrogate pairs. U+1F600 is the pair D83D
    // DE00, which gives "3DD8" and "00DE"; an unpaired half is encoded just the same.
    const std::vector<HexTextCase> cases = {
        {"empty", QString(), QString()},
        {"one letter", QStringLiteral("A"), QStringLiteral("4100")},
        {"accented", QStringLiteral("A\u00E9"), QStringLiteral("4100E900")},
        {"line break", QStringLiteral("a\rb"), QStringLiteral("61000D006200")},
        {"NUL inside", fromUnits({u'a', 0, u'b'}), QStringLiteral("610000006200")},
        {"CJK", QStringLiteral("\u65E5\u672C"), QStringLiteral("E5652C67")},
        {"euro and BOM", QStringLiteral("\u20AC\uFEFF"), QStringLiteral("AC20FFFE")},
        {"last BMP unit", fromUnits({0xFFFF}), QStringLiteral("FFFF")},
        {"above U+FFFF", QString::fromUcs4(U"\U0001F600"), QStringLiteral("3DD800DE")},
        {"unpaired high surrogate", fromUnits({u'x', 0xD83D}), QStringLiteral("78003DD8")},
        {"unpaired low surrogate", fromUnits({0xDE00, u'x'}), QStringLiteral("00DE7800")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnicodeToHex(c.text), c.hex);
        EXPECT_EQ(HexToUnicode(c.hex), c.text);
        EXPECT_EQ(UnicodeFromHex(c.hex, true), c.text);
    }
}

// Every UTF-16 code unit (controls, Latin, CJK, private use, both surrogate halves,
// non-characters) survives, and each is written as its own four digits.
TEST(HexUnicodeTest, EveryCodeUnitRoundTrips)
{
    // Left unfilled because the loop below sets all 65536 units.
    QString all(0x10000, Qt::Uninitialized);
    for (int u = 0; u <= 0xFFFF; ++u)
        all[u] = QChar(static_cast<char16_t>(u));

    const QString hex = UnicodeToHex(all);
    ASSERT_EQ(hex.size(), 4 * all.size());
    // Spot-checks the digits of 17 units spread over the range; the step is odd, so both bytes
    // vary. The round trip below covers the units in between.
    for (int u = 0; u <= 0xFFFF; u += 0x0FED) {
        const QString expected = QString::asprintf("%02X%02X", u & 0xFF, u >> 8);
        EXPECT_EQ(hex.mid(4 * u, 4), expected) << "unit " << u;
    }
    EXPECT_EQ(HexToUnicode(hex), all);
}

TEST(HexUnicodeTest, DecodesByTheStoredDigitRule)
{
    // Only whole groups of four digits give a character, so leftovers are dropped. "G" counts 16,
    // and 16 * 16 + 16 = 272 keeps only its low byte, 0x10. "!" counts 33, so "!!" is 561, whose
    // low byte 0x31 is the character "1".
    const std::vector<HexTextCase> cases = {
        {"unpaired last digit", QStringLiteral("A"), QStringLiteral("41004")},
        {"one byte short of a unit", QStringLiteral("A"), QStringLiteral("410042")},
        {"single byte", QString(), QStringLiteral("41")},
        // Lower-case digits are not hex: "a" counts 42, so 4a gives 0x6A.
        {"lower-case low digit", QStringLiteral("j"), QStringLiteral("4a00")},
        {"upper-case", QStringLiteral("J"), QStringLiteral("4A00")},
        {"non-digits", QStringLiteral("1\u0010"), QStringLiteral("!!00GG00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HexToUnicode(c.hex), c.text);
    }
}

TEST(HexUnicodeTest, UnicodeFromHexPassesPlainTextThrough)
{
    // The flag alone decides: "4100" is valid hex, yet comes back as it is when the flag is false.
    EXPECT_EQ(UnicodeFromHex(QStringLiteral("4100"), false), QStringLiteral("4100"));
    EXPECT_EQ(UnicodeFromHex(QStringLiteral("not hex \u00E9"), false),
              QStringLiteral("not hex \u00E9"));
    EXPECT_EQ(UnicodeFromHex(QStringLiteral("4100"), true), QStringLiteral("A"));
}

TEST(HexUnicodeTest, NibbleAndByteDigits)
{
    // Values above 15 run on through the alphabet instead of being reduced, so 16 is "G" and 22 is
    // "M".
    const std::vector<std::pair<int, const char *>> nibbles = {
        {0, "0"}, {9, "9"}, {10, "A"}, {15, "F"}, {16, "G"}, {22, "M"}};
    for (const auto &[n, digit] : nibbles)
        EXPECT_EQ(NibbleToChar(n), QLatin1String(digit)) << n;

    // The high digit is the value divided by 16, without a limit: 356 is 22 * 16 + 4, hence "M4".
    // Reading it back restores 356.
    const std::vector<std::pair<int, const char *>> bytesHex = {
        {0, "00"}, {127, "7F"}, {160, "A0"}, {255, "FF"}, {256, "G0"}, {356, "M4"}};
    for (const auto &[v, hex] : bytesHex) {
        EXPECT_EQ(ByteToHex(v), QLatin1String(hex)) << v;
        EXPECT_EQ(HexToByte(QLatin1String(hex)), v) << hex;
    }
}

TEST(HexUnicodeTest, HexToByteReadsTwoCharactersUnreduced)
{
    EXPECT_EQ(HexToByte(QStringLiteral("7F")), 127);
    EXPECT_EQ(HexToByte(QStringLiteral("7F00")), 127);
    // The result is an int and can pass 255: "ZZ" gives 595. The block version below stores single
    // bytes and so keeps only the low eight bits.
    EXPECT_EQ(HexToByte(QStringLiteral("7f")), 7 * 16 + 47);
    EXPECT_EQ(HexToByte(QStringLiteral("ZZ")), 35 * 16 + 35);
}

TEST(HexUnicodeTest, MemoryBlockByteToHexWritesUpperCaseDigits)
{
    QByteArray src(256, '\0');
    for (int i = 0; i < 256; ++i)
        src[i] = static_cast<char>(i);
    QByteArray dst(512, '.');
    MemoryBlockByteToHex(src, dst, 256);
    EXPECT_EQ(dst, src.toHex().toUpper());

    // Only the first n bytes are written; a count past the buffers writes nothing beyond.
    QByteArray part(6, '.');
    MemoryBlockByteToHex(bytes({0xAB, 0x01, 0xFF}), part, 2);
    EXPECT_EQ(part, QByteArray("AB01.."));
    // The second byte needs two places and only one is left, so it is not written at all; no half
    // pair appears.
    QByteArray small(3, '.');
    MemoryBlockByteToHex(bytes({0xAB, 0x01}), small, 100);
    EXPECT_EQ(small, QByteArray("AB."));
}

TEST(HexUnicodeTest, MemoryBlockHexToByteFollowsTheDigitRule)
{
    const std::vector<std::pair<const char *, unsigned char>> cases = {
        {"4A", 0x4A}, {"4a", 0x6A}, {"00", 0x00}, {"FF", 0xFF},
        {"ff", 0x1F}, {"!0", 0x10}, {"0!", 0x21}, {"GG", 0x10},
    };
    for (const auto &[digits, expected] : cases) {
        // The filler differs from every expected value, so a byte that was never written shows up
        // as a failure.
        QByteArray dst(1, '\x55');
        MemoryBlockHexToByte(QByteArray(digits), dst, 1);
        EXPECT_EQ(static_cast<unsigned char>(dst[0]), expected) << digits;
    }

    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    QByteArray back(256, '\0');
    MemoryBlockHexToByte(all.toHex().toUpper(), back, 256);
    EXPECT_EQ(back, all);

    // Three digit pairs are on offer and 50 are asked for, but the two-byte destination sets the
    // limit.
    QByteArray shortDst(2, '.');
    MemoryBlockHexToByte(QByteArray("414243"), shortDst, 50);
    EXPECT_EQ(shortDst, QByteArray("AB"));
}

TEST(HexUnicodeTest, SwapBytePairsLeavesAnOddLastByte)
{
    struct Case
    {
        int n;
        QByteArray expected;
    };
    // The count is held to the buffer: 99 acts like 5, and -1 swaps nothing. An odd count leaves
    // its last byte in place, so 3 swaps just the first pair.
    const std::vector<Case> cases = {
        {0, bytes({1, 2, 3, 4, 5})}, {1, bytes({1, 2, 3, 4, 5})},
        {3, bytes({2, 1, 3, 4, 5})}, {4, bytes({2, 1, 4, 3, 5})},
        {5, bytes({2, 1, 4, 3, 5})}, {99, bytes({2, 1, 4, 3, 5})},
        {-1, bytes({1, 2, 3, 4, 5})},
    };
    for (const auto &c : cases) {
        QByteArray buf = bytes({1, 2, 3, 4, 5});
        detail::swapBytePairs(buf, c.n);
        EXPECT_EQ(buf, c.expected) << "n = " << c.n;
    }
}

// The swap itself is tested directly above on any host; this covers only the choice made by byte
// order, where a little-endian host must leave the buffer unchanged.
TEST(HexUnicodeTest, ByteSwitchSwapsOnlyOnBigEndianHosts)
{
    QByteArray buf = bytes({1, 2, 3, 4, 5});
    MemoryBlockByteSwitchPPC(buf, 5);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    EXPECT_EQ(buf, bytes({2, 1, 4, 3, 5}));
#else
    EXPECT_EQ(buf, bytes({1, 2, 3, 4, 5}));
#endif
}
