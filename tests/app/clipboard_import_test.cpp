// Topics copied on the desktop, whose clipboard breaks lines with LF, import as topics.
#include "form_fixture.h"
#include "tests/app/form_control.h"

#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <ostream>

namespace {

// Both cases carry the same two topics and differ in the line breaks alone, so one test body can
// expect the same titles and bodies from each.
struct LineBreakCase
{
    const char *name;
    const char *desktopText;
};

void PrintTo(const LineBreakCase &c, std::ostream *os) { *os << c.name; }

class ClipboardImport : public FormFixture, public ::testing::WithParamInterface<LineBreakCase>
{
};

TEST_P(ClipboardImport, TwoTopicsImportAsTwo)
{
    VeltorineForm &form = openSampleOn(3);
    // Taken once the sample is open, so it counts the sample's own topics. The imported ones then
    // stand at before + 1 and before + 2, after the last old one.
    const std::int32_t before = doc().fTopicCount;
    QGuiApplication::clipboard()->setText(QString::fromLatin1(GetParam().desktopText));
    // The import runs inside push(), so the replies to its two boxes must be queued first: "No" to
    // the first, "OK" to the second, which reports the number of topics imported.
    answers << QStringLiteral("No") << QStringLiteral("OK");
    formControl<platform::PushButton>(form, "ImportBtn").push();

    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Successfully imported topics: 2"))) << texts[1].toStdString();
    ASSERT_EQ(doc().fTopicCount, before + 2);
    EXPECT_EQ(doc().fTopicTitle[before + 1], QStringLiteral("Imported one"));
    EXPECT_EQ(doc().fTopicTitle[before + 2], QStringLiteral("Imported two"));
    // The break between the two lines comes in as CR, whichever the desktop used, and the one that
    // ends the text is not part of the body.
    EXPECT_EQ(doc().fTopicBody[before + 2].text(), QStringLiteral("Second\rline"));
}

INSTANTIATE_TEST_SUITE_P(
    EachLineBreak, ClipboardImport,
    ::testing::Values(LineBreakCase{"LF", "%TOPIC Imported one\nFirst\n%TOPIC Imported two\nSecond\nline\n"},
                      LineBreakCase{"CRLF", "%TOPIC Imported one\r\nFirst\r\n%TOPIC Imported two\r\nSecond\r\nline\r\n"}),
    [](const ::testing::TestParamInfo<LineBreakCase> &info) { return std::string(info.param.name); });

// What the program puts on the clipboard reaches the desktop with LF breaks; a host's reply
// keeps the program's CR breaks it is read with.
TEST(ClipboardText, BreaksAreTheDesktopsOnTheClipboardAndCrInside)
{
    platform::setClipboardText(QStringLiteral("one\rtwo\r"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo\n"));
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("one\rtwo\r"));

    // No break is changed on this path, so the desktop sees the CR as well.
    platform::setClipboardTextAsIs(QStringLiteral("reply\rlines"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("reply\rlines"));
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("reply\rlines"));
}

} // namespace
