// Topic bodies and pixel strings are kept as the file stored them until read: every reader
// of the model must still see the texts decoding gives, and writing must give the bytes
// the encoder gives, whatever the stored digits were.
#include "document_fixture.h"
#include "foundation/hex_unicode.h"
#include "platform/mac_roman.h"

#include <QRegularExpression>

namespace {

struct StoredBody
{
    const char *name;
    QByteArray digits;
};

void PrintTo(const StoredBody &c, std::ostream *os) { *os << c.name; }

class StoredBodyTest : public DocumentTest, public ::testing::WithParamInterface<StoredBody>
{
};

QByteArray topicFile(const QByteArray &bodyDigits, const QByteArray &pixels)
{
    return "\r<Veltorine>\r\r<General>\r<Version>4</Version>\r\r\t<Images Count=\"1\">\r"
           "\t\t<Image ID=\"1\" X=\"1\" Y=\"1\" Background=\"true\">" + pixels + "</Image>\r\t</Images>\r"
           "</General>\r\r<Topics Count=\"1\">\r\t<Topic>\r\t\t<Title>5400</Title>\r\t\t<Body>" + bodyDigits +
           "</Body>\r\t</Topic>\r</Topics>\r</Veltorine>\r";
}

QByteArray elementIn(const QByteArray &file, const char *name)
{
    const QRegularExpression element(QStringLiteral("<%1[^>]*>([^<]*)</%1>").arg(QLatin1String(name)));
    return element.match(QString::fromLatin1(file)).captured(1).toLatin1();
}

TEST_P(StoredBodyTest, ReadsAsDecodedAndWritesAsEncoded)
{
    const StoredBody &c = GetParam();
    const QByteArray pixels = "FF00\xDB" "A0"; // a MacRoman byte above ASCII as well
    m_volume.put("Disk/Help.vtrn", topicFile(c.digits, pixels));
    auto doc = readDocument("Disk:Help.vtrn");
    ASSERT_FALSE(doc->readFailed());

    // As the whole file's text was decoded before: MacRoman first, then the digits.
    const QString decoded = ViewConst::HexToUnicode(platform::fromMacRoman(c.digits));
    EXPECT_EQ(QString(doc->fTopicBody[1]), decoded);
    EXPECT_EQ(doc->fTopicBody[1].isEmpty(), decoded.isEmpty());
    EXPECT_EQ(doc->fTopicBody[1].size(), decoded.size());
    EXPECT_EQ(QString(doc->fImagePixelString[1]), QStringLiteral("FF00\u20ACA0"));

    doc->WriteHelpFile(m_host);
    const QByteArray written = fileOf();
    EXPECT_EQ(elementIn(written, "Body"), ViewConst::UnicodeToHex(decoded).toLatin1());
    EXPECT_EQ(elementIn(written, "Image"), pixels);

    // A copied topic and a body set anew read as their texts.
    doc->CopyTopic(0, 1);
    EXPECT_EQ(QString(doc->fTopicBody[0]), decoded);
    doc->fTopicBody[1] = QStringLiteral("new");
    EXPECT_EQ(doc->fTopicBody[1], QStringLiteral("new"));
}

INSTANTIATE_TEST_SUITE_P(
    Document, StoredBodyTest,
    ::testing::Values(StoredBody{"encoder_digits", "480069002000AC20"},
                      StoredBody{"encoder_digits_below_256", "48006900E900"},
                      StoredBody{"lower_case_digits", "4a006b00"},
                      StoredBody{"unpaired_tail", "480069"},
                      StoredBody{"too_short_for_a_character", "48"},
                      StoredBody{"digit_above_ascii", "48\xDB" "0"}),
    [](const ::testing::TestParamInfo<StoredBody> &info) { return std::string(info.param.name); });

// The file's pages behind the topics read go back to the system while the document is read:
// every body must still read as its digits say, those held as slices of the file (digits the
// encoder does not write) as much as those held decoded, around them and on both sides of the
// pages given back.
TEST_F(DocumentTest, BodiesReadRightAfterTheFilePagesBehindThemAreGivenBack)
{
    constexpr int topics = 1500; // bodies of several megabytes: decoded in pieces side by side
    const auto bodyText = [](int i) { return QString(QStringLiteral("Topic %1 \u00e9\u4e2d ").arg(i)).repeated(80 + i % 7); };
    const auto storedDigits = [&](int i) {
        QByteArray digits = ViewConst::UnicodeToHex(bodyText(i)).toLatin1();
        return i % 97 == 5 ? digits.toLower() : digits; // a few the encoder would not write
    };
    QByteArray file = "\r<Veltorine>\r\r<General>\r<Version>4</Version>\r</General>\r\r<Topics Count=\"" +
                      QByteArray::number(topics) + "\">\r";
    for (int i = 1; i <= topics; ++i)
        file += "\t<Topic>\r\t\t<Title>5400</Title>\r\t\t<Body>" + storedDigits(i) + "</Body>\r\t</Topic>\r";
    file += "</Topics>\r</Veltorine>\r";
    m_volume.put("Disk/Help.vtrn", file);

    auto doc = readDocument("Disk:Help.vtrn");
    ASSERT_FALSE(doc->readFailed());
    ASSERT_EQ(doc->fTopicCount, topics);
    // Digits the encoder does not write read as the decoder reads them.
    const auto decoded = [&](int i) { return ViewConst::HexToUnicode(QString::fromLatin1(storedDigits(i))); };
    for (int i = 1; i <= topics; ++i)
        ASSERT_EQ(QString(doc->fTopicBody[i]), decoded(i)) << "topic " << i;

    doc->WriteHelpFile(m_host);
    const QByteArray written = fileOf();
    EXPECT_EQ(written.count("<Body>"), topics);
    for (int i : {1, 5, 102, 150, topics})
        EXPECT_TRUE(written.contains(ViewConst::UnicodeToHex(decoded(i)).toLatin1())) << "topic " << i;
}

} // namespace

