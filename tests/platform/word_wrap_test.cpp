#include "platform/fonts.h"
#include "platform/text_metrics.h"
#include "platform/word_wrap.h"

#include <gtest/gtest.h>

namespace {

TEST(WordWrap, BreaksAtCrAndAtTheWidthKeepingEveryCharacter)
{
    platform::WordWrap wrap;
    wrap.setFont(platform::fontFor("DejaVu Sans", 14));
    wrap.setWidth(120);

    struct Case { QString text; QStringList lines; };
    const Case cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"a\r\rb", {"a", "", "b"}},
        {"two\rwords", {"two", "words"}},
        {"last\r", {"last", ""}},
    };
    EXPECT_EQ(wrap.lineCount(), 0); // nothing wrapped yet
    for (const Case &c : cases) {
        wrap.setText(c.text);
        EXPECT_EQ(wrap.lines(), c.lines) << c.text.toStdString();
    }

    const QString long_ = QString("several words in a row ").repeated(6) + "end";
    wrap.setText(long_);
    EXPECT_GT(wrap.lineCount(), 3);
    EXPECT_EQ(wrap.lines().join(QString()), long_);
    EXPECT_EQ(wrap.line(0), "");
    EXPECT_EQ(wrap.line(wrap.lineCount() + 1), "");
    EXPECT_TRUE(wrap.line(wrap.lineCount()).endsWith("end"));
}

TEST(WordWrap, FixedMetricsGiveExactBreaks)
{
    platform::TextMetricsScope metrics(10, 12); // every character 10 pixels
    platform::WordWrap wrap;
    wrap.setWidth(100); // ten characters
    struct Case { QString text; QStringList lines; };
    const Case cases[] = {
        {"aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}},
        {"aaaa bbbbb cc", {"aaaa bbbbb ", "cc"}},       // the blank after a full line hangs
        {"abcdefghijklmno", {"abcdefghij", "klmno"}},   // a word wider than the line is cut
        {"aa  bb", {"aa  bb"}},
        {"aaaaaaaaaa\rb", {"aaaaaaaaaa", "b"}},
    };
    for (const Case &c : cases) {
        wrap.setText(c.text);
        EXPECT_EQ(wrap.lines(), c.lines) << c.text.toStdString();
    }
}

} // namespace
