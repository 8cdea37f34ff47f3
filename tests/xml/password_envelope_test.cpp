/*
 * Pins down the password cipher for XML text: its digit layout, its settings and its answer to a
 * wrong password or damaged input. EncryptMessage turns text into pairs of digits in this order: a
 * lead-in count, padding, the text's MacRoman bytes, and the normalized password as a check.
 * DecryptMessage undoes this and needs the same password and the same settings. The settings live
 * in the global ViewConst::gEnvelopeSettings, so a test that changes them affects each later call
 * until they are put back.
 */
#include "platform/mac_roman.h"
#include "xml/kv_xml.h"
#include "xml/password_envelope.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace {

using ViewConst::DecryptMessage;
using ViewConst::EncryptMessage;

// DecryptMessage leaves this text in its argument when deciphering fails, so the tests compare
// results with it.
const QString kInvalid = QStringLiteral("Invalid Password");

// Each test may change the cipher's settings; the test main puts the defaults back afterwards.
class PasswordEnvelope : public ::testing::Test
{
protected:
    // The cipher works in place, so both helpers hand it a copy and leave the caller's text as it
    // was.
    static QString enciphered(const QString &text, const QString &password)
    {
        QString out = text;
        EncryptMessage(out, password);
        return out;
    }
    static QString deciphered(const QString &text, const QString &password)
    {
        QString out = text;
        DecryptMessage(out, password);
        return out;
    }
};

TEST_F(PasswordEnvelope, TheDefaultsArePartOfTheFileFormat)
{
    const ViewConst::EnvelopeSettings defaults;
    EXPECT_EQ(defaults.paddingLength, 32);
    EXPECT_EQ(defaults.passwordPadding, "Vt5#kq2Lm9");
    EXPECT_EQ(defaults.descrambleStep, 7);

    // Enciphered once with the defaults and kept: it must decipher as long as files do. Its
    // last pairs are the check "KeyVt5#kq2Lm9" plus offsets 5 to 8.
    const QString stored =
        "0719141A0A1F1E1A5B7D797D71712E8E1A1009190C12230A2625141714131F0A06191D0E0F24131E21567186647436256E75\r\n"
        "37527441";
    // The stored text has 100 + 8 = 108 digits, or 54 pairs: 1 lead-in, 32 padding, 8 for the text
    // and 13 for the check.
    EXPECT_EQ(deciphered(stored, "Key"), QStringLiteral("Stored \u00e9"));
    EXPECT_EQ(deciphered(stored, "Kez"), kInvalid);
}

TEST_F(PasswordEnvelope, NormalizePassword)
{
    // Nine characters still get the padding appended, ten do not, and whatever goes beyond 100 is
    // cut off.
    const QString hundred(100, u'p');
    const struct { QString password; QString normalized; } cases[] = {
        {"", "Vt5#kq2Lm9"},
        {"abcd", "abcdVt5#kq2Lm9"},
        {"123456789", "123456789Vt5#kq2Lm9"},
        {"0123456789", "0123456789"},
        {hundred, hundred},
        {QString(150, u'q'), QString(100, u'q')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ViewConst::NormalizePassword(c.password), c.normalized) << c.password.toStdString();

    ViewConst::gEnvelopeSettings.passwordPadding = "0123456789";
    EXPECT_EQ(ViewConst::NormalizePassword("ab"), "ab0123456789");
}

TEST_F(PasswordEnvelope, RoundTripsAndLaysOutItsDigits)
{
    const QString highBytes(7, QChar(0x02C7)); // MacRoman 0xFF
    const struct { const char *name; QString text; QString password; } cases[] = {
        {"empty text", "", "pw"},
        {"short text", "<A>1</A>", "abcd"},
        {"line breaks", "<A>\r\n<B/>\r</A>\n", "0123456789"},
        {"MacRoman letters", QStringLiteral("Caf\u00e9 \u20ac \u2022"), QString(150, u'x')},
        {"bytes near 255", highBytes, "pw"},
        {"several lines", QString(400, u'z'), "secret"},
    };
    const int padding = ViewConst::gEnvelopeSettings.paddingLength;
    for (const auto &c : cases) {
        const QString digits = enciphered(c.text, c.password);
        // Both lengths are taken after conversion, as the layout counts MacRoman bytes and the
        // normalized password. For "several lines" that gives 2 * (1 + 32 + 400 + 16) = 898
        // digits: eight lines of 100 and a last one of 98.
        const qsizetype m = platform::toMacRoman(c.text).size();
        const qsizetype l = ViewConst::NormalizePassword(c.password).size();

        const QStringList lines = digits.split("\r\n");
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i].size(), 100) << c.name << " line " << i;
        EXPECT_LT(lines.last().size(), 100) << c.name;
        EXPECT_EQ(lines.join("").size(), 2 * (1 + padding + m + l)) << c.name;
        EXPECT_FALSE(digits.contains(QRegularExpression("[^0-9A-M\r\n]"))) << c.name;

        EXPECT_EQ(deciphered(digits, c.password), c.text) << c.name;
        EXPECT_EQ(deciphered(digits, c.password.toUpper()), c.text) << c.name << ": letter case does not count";
        // The extra character must go in front. Put at the end of the 150-character password, it
        // would be cut off at 100 and the password would still fit.
        EXPECT_EQ(deciphered(digits, "!" + c.password), kInvalid) << c.name;
    }
    // A byte plus its offset beyond 255 goes past "F".
    EXPECT_TRUE(enciphered(highBytes, "pw").contains(QRegularExpression("[G-M]")));
}

TEST_F(PasswordEnvelope, NewPaddingEveryTime)
{
    const QString first = enciphered("<A>same</A>", "pw");
    const QString second = enciphered("<A>same</A>", "pw");
    EXPECT_NE(first, second);
    EXPECT_EQ(deciphered(first, "pw"), "<A>same</A>");
    EXPECT_EQ(deciphered(second, "pw"), "<A>same</A>");
}

TEST_F(PasswordEnvelope, PaddingStaysWithinItsLength)
{
    // The first pair is the lead-in count n, at offset 0; the next is a padding byte at offset 1.
    ViewConst::gEnvelopeSettings.paddingLength = 3;
    std::set<int> counts;
    std::set<int> paddingBytes;
    // With three possible values, 300 evenly spread draws practically cannot miss one. The count
    // is at least 1, so the second pair is padding in each run; taking 1 off removes its offset,
    // so "03" stands for the byte 2.
    for (int i = 0; i < 300; ++i) {
        const QString digits = enciphered("x", "pw");
        counts.insert(digits.mid(0, 2).toInt(nullptr, 16));
        paddingBytes.insert(digits.mid(2, 2).toInt(nullptr, 16) - 1);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(paddingBytes, (std::set<int>{1, 2, 3}));
}

TEST_F(PasswordEnvelope, TheSettingsChangeTheFormat)
{
    ViewConst::gEnvelopeSettings.paddingLength = 5;
    // The 12 is "pw" plus the ten padding characters. The 42 digits make 21 pairs, fewer than the
    // 32 padding bytes expected once the defaults are back, so the last check fails.
    const QString digits = enciphered("abc", "pw");
    EXPECT_EQ(digits.size(), 2 * (1 + 5 + 3 + 12));
    EXPECT_EQ(deciphered(digits, "pw"), "abc");
    ViewConst::gEnvelopeSettings = ViewConst::EnvelopeSettings{};
    EXPECT_EQ(deciphered(digits, "pw"), kInvalid);
}

TEST_F(PasswordEnvelope, WhatIsNotAnEncipheredBlockIsAnInvalidPassword)
{
    // This gives 2 * (1 + 32 + 3 + 12) = 96 digits on a single line, so the cuts below meet no
    // line break. Taking 24 away leaves 36 pairs, where padding and check alone need 1 + 32 + 12 =
    // 45.
    const QString good = enciphered("abc", "pw");
    const QString cases[] = {
        "",
        "0",
        good.left(good.size() - 2 * 12), // shorter than padding and check
        "<A>" + QString(200, u'p') + "</A>", // not digits at all
        "FF" + good.mid(2),              // a lead-in count beyond the padding
    };
    for (const QString &text : cases)
        EXPECT_EQ(deciphered(text, "pw"), kInvalid) << text.toStdString();
    EXPECT_EQ(deciphered(good + "7", "pw"), "abc") << "an odd last digit is ignored";
}

TEST_F(PasswordEnvelope, ABodyOfWholeLinesEndsWithALineEnd)
{
    // 2 * (1 + 32 + 3 + 14) = 100 digits: one full line, so CR LF before the envelope's CR.
    const QString digits = enciphered("abc", "abcd");
    EXPECT_EQ(digits.size(), 102);
    EXPECT_TRUE(digits.endsWith("\r\n"));
    KvXMLRef node = KvXML::create(TXMLNode::DocumentRoot);
    node->fPassword = "abcd";
    EXPECT_EQ(node->ReadEncryptedStr("StartMessage\r" + digits + "\rEndMessage"), "abc");
}

TEST_F(PasswordEnvelope, DecryptStr)
{
    // The second and fourth bytes are lowered by descrambleStep; the first and third stay. With a
    // step of 7, B (0x42) becomes a semicolon (0x3B), and 0x03 wraps around below zero to 0xFC.
    const struct { QByteArray in; QByteArray out; } cases[] = {
        {"", ""},
        {"A", "A"},
        {"AB", "A;"},
        {QByteArray("\x03\x03\x03\x03", 4), QByteArray("\x03\xfc\x03\xfc", 4)},
    };
    for (const auto &c : cases) {
        QByteArray text = c.in;
        ViewConst::DecryptStr(text);
        EXPECT_EQ(text, c.out) << c.in.toHex().toStdString();
    }
    // The step is read from the settings at each call: with 1, B becomes A.
    ViewConst::gEnvelopeSettings.descrambleStep = 1;
    QByteArray text("AB");
    ViewConst::DecryptStr(text);
    EXPECT_EQ(text, "AA");
}

} // namespace
