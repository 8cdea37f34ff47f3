/*
 * Checks the conversions between CR, LF and CR LF line breaks, both on bytes and on text, together
 * with the detection of a text's convention. Tables give the input and the exact output, and
 * shared templates run the same rows through the QByteArray and the QString overloads. Further
 * tests cover large counts, characters beyond ASCII, the number of yields made while converting,
 * and text that is written in one convention and read back.
 */
#include "foundation/line_endings.h"
#include "platform/yield.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

QByteArray bytes(const std::string &s)
{
    // The explicit size keeps NULs inside the data; built from a bare char pointer, the array
    // would end at the first one.
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Latin-1 maps every byte to the code unit of the same value, NULs included, so each byte
// case doubles as a QString case.
QString units(const std::string &s)
{
    return QString::fromLatin1(bytes(s));
}

enum class Op { RemoveLF, ChangeCRtoLF, ChangeLFtoCR, InsertLF, InsertCR };

const char *opName(Op op)
{
    switch (op) {
    case Op::RemoveLF: return "RemoveLF";
    case Op::ChangeCRtoLF: return "ChangeCRtoLF";
    case Op::ChangeLFtoCR: return "ChangeLFtoCR";
    case Op::InsertLF: return "InsertLF";
    case Op::InsertCR: return "InsertCR";
    }
    // Reached only by a value outside the enumerators. With no default branch, compilers that warn
    // about unhandled enumerators can point here when an Op is added.
    return "?";
}

// Text selects the overload, so one Op value drives the byte and the text version of a conversion
// alike.
template <typename Text>
Text apply(Op op, const Text &text)
{
    switch (op) {
    case Op::RemoveLF: return GeneralLib::RemoveLF(text);
    case Op::ChangeCRtoLF: return GeneralLib::ChangeCRtoLF(text);
    case Op::ChangeLFtoCR: return GeneralLib::ChangeLFtoCR(text);
    case Op::InsertLF: return GeneralLib::InsertLF(text);
    case Op::InsertCR: return GeneralLib::InsertCR(text);
    }
    return Text();
}

constexpr Op kAllOps[] = {Op::RemoveLF, Op::ChangeCRtoLF, Op::ChangeLFtoCR, Op::InsertLF, Op::InsertCR};

struct ConversionCase
{
    Op op;
    std::string input;
    std::string expected;
};

TEST(LineEndingsTest, Conversions)
{
    // Rows with a NUL need the s suffix, since a plain literal would be cut at the NUL. Each
    // conversion looks at one character at a time, not at pairs: InsertLF puts an LF after every
    // CR, even one that already has it, so CR LF becomes CR LF LF. RemoveLF and InsertLF carry
    // NULs through, while the other three end the result at the first NUL.
    const std::vector<ConversionCase> cases = {
        {Op::RemoveLF, "x\r\ny\nz\r", "x\ryz\r"},
        {Op::RemoveLF, "\n\n", ""},
        {Op::RemoveLF, "x\0\n"s, "x\0"s}, // NULs kept
        {Op::ChangeCRtoLF, "x\ry\r\n", "x\ny\n\n"},
        {Op::ChangeCRtoLF, "x\0y\r"s, "x"}, // ends before the first NUL
        {Op::ChangeCRtoLF, "\0\r"s, ""},
        {Op::ChangeLFtoCR, "x\ny\r\n", "x\ry\r\r"},
        {Op::ChangeLFtoCR, "x\ny\0\n"s, "x\ry"},
        {Op::InsertLF, "\r\n", "\r\n\n"},
        {Op::InsertLF, "x\ry\nz\r", "x\r\ny\nz\r\n"},
        {Op::InsertLF, "x\0\r"s, "x\0\r\n"s}, // NULs kept
        {Op::InsertCR, "\r\n", "\r\r\n"},
        {Op::InsertCR, "\nx\ry\n", "\r\nx\ry\r\n"},
        {Op::InsertCR, "x\n\0y\n"s, "x\r\n"}, // ends before the first NUL
        {Op::InsertCR, "\0\n"s, ""},
    };
    for (const ConversionCase &c : cases) {
        // PrintToString escapes control characters, so a failing row can be told apart by its
        // breaks.
        SCOPED_TRACE(testing::Message() << opName(c.op) << " on " << testing::PrintToString(c.input));
        EXPECT_EQ(apply(c.op, bytes(c.input)), bytes(c.expected));
        EXPECT_EQ(apply(c.op, units(c.input)), units(c.expected));
    }
}

TEST(LineEndingsTest, EmptyTextStaysEmpty)
{
    for (Op op : kAllOps) {
        SCOPED_TRACE(opName(op));
        // A default-built QByteArray or QString is null as well as empty; the check asks only for
        // emptiness, so a null or a merely empty result both pass.
        EXPECT_TRUE(apply(op, QByteArray()).isEmpty());
        EXPECT_TRUE(apply(op, QString()).isEmpty());
    }
}

TEST(LineEndingsTest, EveryBreakGetsItsPartnerHoweverMany)
{
    // Counts around the yield counter's period and one well past any fixed buffer.
    for (qsizetype n : {1, 2, 255, 256, 257, 100000}) {
        SCOPED_TRACE(n);
        QByteArray pairs;
        for (qsizetype i = 0; i < n; ++i)
            pairs += "\r\n";
        // The result is twice as long as the input: 100000 lone CRs become 200000 bytes.
        EXPECT_EQ(GeneralLib::InsertLF(QByteArray(n, '\r')), pairs);
        EXPECT_EQ(GeneralLib::InsertCR(QByteArray(n, '\n')), pairs);
        EXPECT_EQ(GeneralLib::InsertLF(QString(n, u'\r')), QString::fromLatin1(pairs));
        EXPECT_EQ(GeneralLib::InsertCR(QString(n, u'\n')), QString::fromLatin1(pairs));
        // The way back: dropping every LF from the pairs must leave exactly n CRs.
        EXPECT_EQ(GeneralLib::RemoveLF(pairs), QByteArray(n, '\r'));
    }
}

TEST(LineEndingsTest, OtherBytesPassUnchanged)
{
    QByteArray everyOtherByte;
    // Starts at 1 because a NUL would end three of the conversions early. Without CR and LF that
    // leaves 253 byte values, the ones above 127 included.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            everyOtherByte += char(b);
    for (Op op : kAllOps) {
        SCOPED_TRACE(opName(op));
        EXPECT_EQ(apply(op, everyOtherByte), everyOtherByte);
    }

    // UTF-8 beyond ASCII: lengths are in bytes, multi-byte characters stay whole.
    const QString text = QStringLiteral("Grüße\r日本語\r🙂");
    const QByteArray converted = GeneralLib::InsertLF(text.toUtf8());
    // The text has two CRs, and each gains one LF byte, hence the 2.
    EXPECT_EQ(converted.size(), text.toUtf8().size() + 2);
    EXPECT_EQ(QString::fromUtf8(converted), QStringLiteral("Grüße\r\n日本語\r\n🙂"));
    QString detected;
    EXPECT_EQ(GeneralLib::HandleLineEndings(converted, "Macintosh", detected), text.toUtf8());
    EXPECT_EQ(detected, "Windows");
}

TEST(LineEndingsTest, TextUnitsThatOnlyContainBreakBytesAreNotBreaks)
{
    // U+010D and U+010A carry 13 and 10 in their low byte; U+0D0A is one unit, not CR LF.
    const QString text = QString::fromUtf16(u"\u010D\u0D0A\r\u010A\n");
    EXPECT_EQ(GeneralLib::InsertLF(text), QString::fromUtf16(u"\u010D\u0D0A\r\n\u010A\n"));
    EXPECT_EQ(GeneralLib::RemoveLF(text), QString::fromUtf16(u"\u010D\u0D0A\r\u010A"));
    EXPECT_EQ(GeneralLib::ChangeLFtoCR(text), QString::fromUtf16(u"\u010D\u0D0A\r\u010A\r"));
    QString detected;
    // The first unit holds the values of both CR and LF yet is no break, so the LF after x is the
    // first real one and decides for "Unix".
    GeneralLib::HandleLineEndings(QString::fromUtf16(u"\u0D0Ax\ny"), "Macintosh", detected);
    EXPECT_EQ(detected, "Unix");
}

// A large file must keep the interface alive: one yield for every unit examined, also
// across the blocks in which they are counted.
TEST(LineEndingsTest, YieldsOncePerUnitExamined)
{
    // Returns how far the global yield counter moved during the call. The subtraction is unsigned,
    // so the difference stays right even if the counter wraps round to 0.
    auto yieldsDuring = [](auto &&convert) {
        const std::uint32_t before = platform::detail::yieldCounter;
        convert();
        return platform::detail::yieldCounter - before;
    };
    const QByteArray text(1000, 'x');
    // 1000 letters and the final CR make 1001 units examined; the LF that is added does not count.
    EXPECT_EQ(yieldsDuring([&] { GeneralLib::InsertLF(text + '\r'); }), 1001u);
    EXPECT_EQ(yieldsDuring([&] { GeneralLib::RemoveLF(QString::fromLatin1(text)); }), 1000u);
    // The NUL-ending conversions stop at the NUL, which is examined.
    EXPECT_EQ(yieldsDuring([&] { GeneralLib::ChangeCRtoLF(text + '\0' + text); }), 1001u);
    // Detection reads up to the first break (4 units), then RemoveLF reads all 8.
    QString detected;
    EXPECT_EQ(yieldsDuring([&] { GeneralLib::HandleLineEndings(QByteArray("abc\r\nxyz"), "Macintosh", detected); }),
              12u);
}

// One input, the convention detected in it, and the text expected for each of the three targets.
struct DetectionCase
{
    std::string input;
    const char *detected;
    std::string toMacintosh;
    std::string toUnix;
    std::string toWindows;
};

// Text without a break counts as "Macintosh", and a target equal to the detected name changes
// nothing, even if the breaks are mixed. For a CR LF b LF c, detected as "Windows", the way to
// "Unix" drops every LF and then turns CR into LF, which gives a LF bc: the lone LF is lost.
const std::vector<DetectionCase> kDetectionCases = {
    {"", "Macintosh", "", "", ""},
    {"xy", "Macintosh", "xy", "xy", "xy"},
    {"x\r\ny", "Windows", "x\ry", "x\ny", "x\r\ny"},
    {"x\ny", "Unix", "x\ry", "x\ny", "x\r\ny"},
    {"x\ry", "Macintosh", "x\ry", "x\ny", "x\r\ny"},
    {"x\r", "Macintosh", "x\r", "x\n", "x\r\n"},
    {"x\r\n", "Windows", "x\r", "x\n", "x\r\n"},
    {"\n", "Unix", "\r", "\n", "\r\n"},
    // Only the first break decides; the rest follows the byte rules of the chosen conversion.
    {"x\n\ry", "Unix", "x\r\ry", "x\n\ry", "x\r\n\ry"},
    {"a\rb\r\nc", "Macintosh", "a\rb\r\nc", "a\nb\n\nc", "a\r\nb\r\n\nc"},
    {"a\r\nb\nc", "Windows", "a\rbc", "a\nbc", "a\r\nb\nc"},
    // No break and a NUL: only the way to "Unix" passes through a NUL-ending conversion.
    {"x\0y"s, "Macintosh", "x\0y"s, "x", "x\0y"s},
};

// Only declared, so a Text type without a specialisation below fails to link. The type has to be
// named in the call, as it appears only in the return value.
template <typename Text>
Text make(const std::string &s);
template <>
QByteArray make<QByteArray>(const std::string &s) { return bytes(s); }
template <>
QString make<QString>(const std::string &s) { return units(s); }

// Runs every detection row against each target in several spellings, so letter case must not
// matter, while a trailing blank makes the name unknown.
template <typename Text>
void checkDetection()
{
    for (const DetectionCase &c : kDetectionCases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        const Text input = make<Text>(c.input);
        const std::vector<std::pair<QString, std::string>> targets = {
            {"Macintosh", c.toMacintosh}, {"macintosh", c.toMacintosh}, {"MACINTOSH", c.toMacintosh},
            {"Unix", c.toUnix},           {"unix", c.toUnix},           {"UNIX", c.toUnix},
            {"Windows", c.toWindows},     {"windows", c.toWindows},     {"wINDOWS", c.toWindows},
            // Unknown targets convert nothing, but the detected name is stored all the same.
            {"", c.input},                {"Mac", c.input},             {"Windows ", c.input},
            {"CRLF", c.input},
        };
        for (const auto &[target, expected] : targets) {
            SCOPED_TRACE(target.toStdString());
            // Starts from a value that is never a valid answer, so a call that forgot to store the
            // detected name would be noticed.
            QString detected = QStringLiteral("stale");
            EXPECT_EQ(GeneralLib::HandleLineEndings(input, target, detected), make<Text>(expected));
            EXPECT_EQ(detected, QLatin1String(c.detected));
        }
    }
}

TEST(LineEndingsTest, HandleLineEndingsOnBytes)
{
    checkDetection<QByteArray>();
}

TEST(LineEndingsTest, HandleLineEndingsOnText)
{
    checkDetection<QString>();
}

// The two results expected for one convention name. The inputs are the same for every row and mix
// two kinds of break, which shows that the name decides and not the text.
struct NamedConversionCase
{
    const char *name;
    std::string fromCR;  // ConvertFromCR of "a\rb\r\nc"
    std::string toCR;    // ConvertToCR of "a\r\nb\nc"
};

TEST(LineEndingsTest, ReadersAndWritersConvertByName)
{
    const std::string crText = "a\rb\r\nc";
    const std::string fileText = "a\r\nb\nc";
    // Reading does no detection. For a CR LF b LF c, "Windows" drops each LF and gives a CR bc,
    // while "Unix" turns each LF into CR and gives a CR CR b CR c. Names other than these two, the
    // empty one included, return the text unchanged.
    const std::vector<NamedConversionCase> cases = {
        {"Windows", "a\r\nb\r\n\nc", "a\rbc"},
        {"WINDOWS", "a\r\nb\r\n\nc", "a\rbc"},
        {"Unix", "a\nb\n\nc", "a\r\rb\rc"},
        {"unix", "a\nb\n\nc", "a\r\rb\rc"},
        {"Macintosh", crText, fileText},
        {"", crText, fileText},
        {"Linux", crText, fileText},
    };
    for (const NamedConversionCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GeneralLib::ConvertFromCR(bytes(crText), c.name), bytes(c.fromCR));
        EXPECT_EQ(GeneralLib::ConvertToCR(bytes(fileText), c.name), bytes(c.toCR));
        EXPECT_EQ(GeneralLib::ConvertFromCR(units(crText), c.name), units(c.fromCR));
        EXPECT_EQ(GeneralLib::ConvertToCR(units(fileText), c.name), units(c.toCR));
    }
}

TEST(LineEndingsTest, WrittenTextReadsBackInEveryConvention)
{
    // The text needs at least one break, or detection would answer "Macintosh" for every
    // convention. The empty line and the final break check that neighbouring and closing breaks
    // survive.
    const QByteArray text = "Title\r\rFirst line\rSecond line\r";
    for (const char *name : {"Macintosh", "Unix", "Windows"}) {
        SCOPED_TRACE(name);
        const QByteArray onDisk = GeneralLib::ConvertFromCR(text, name);
        QString detected;
        // The stored bytes are read in two ways, first by detecting the convention and then by
        // being told its name; both must give back the CR text.
        EXPECT_EQ(GeneralLib::HandleLineEndings(onDisk, "Macintosh", detected), text);
        EXPECT_EQ(detected, name);
        EXPECT_EQ(GeneralLib::ConvertToCR(onDisk, name), text);
    }
}

} // namespace
