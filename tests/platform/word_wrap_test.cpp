#include "platform/fonts.h"
#include "platform/text_metrics.h"
#include "platform/word_wrap.h"

#include <gtest/gtest.h>
#include <limits>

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

// Lines break where Unicode allows a line break, as the edit field the wrap stands for does.
// Every character is 10 pixels wide and the line 100: ten characters a line.
struct BreakCase
{
    std::string name;
    QString text;
    QStringList lines;
};

void PrintTo(const BreakCase &c, std::ostream *os) { *os << c.name; }

class WordWrapBreaks : public ::testing::TestWithParam<BreakCase>
{
protected:
    platform::TextMetricsScope m_metrics{10, 12};
};

TEST_P(WordWrapBreaks, BreaksWhereUnicodeAllows)
{
    platform::WordWrap wrap;
    wrap.setWidth(100);
    wrap.setText(GetParam().text);
    EXPECT_EQ(wrap.lines(), GetParam().lines);
    EXPECT_TRUE(wrap.isComplete());
}

const BreakCase kBreakCases[] = {
    {"AfterAHyphen", "aaaa well-known", {"aaaa well-", "known"}},
    {"NotBeforeAHyphenatedNumber", "aaaaaaa x-12", {"aaaaaaa ", "x-12"}},
    {"BetweenCjkCharacters", QStringLiteral("这是一个很长的中文句子需要换行"),
     {QStringLiteral("这是一个很长的中文句"), QStringLiteral("子需要换行")}},
    {"NotBeforeClosingCjkPunctuation", QStringLiteral("一二三四五六七八九十。"),
     {QStringLiteral("一二三四五六七八九"), QStringLiteral("十。")}},
    {"CjkAfterLatinWord", QStringLiteral("abcdefghi中文"), {QStringLiteral("abcdefghi中"), QStringLiteral("文")}},
    {"NeverInsideAWord", QStringLiteral("aaaaa Straße"), {QStringLiteral("aaaaa "), QStringLiteral("Straße")}},
    {"WordWiderThanTheLineIsCut", "ab abcdefghijklmno", {"ab ", "abcdefghij", "klmno"}},
    // A mathematical letter outside the 16-bit range is a letter of the word, two code units long.
    {"CutNeverSplitsASurrogatePair", QStringLiteral("abcdefghi\U0001D400z"),
     {QStringLiteral("abcdefghi"), QStringLiteral("\U0001D400z")}},
    {"BlanksHangPastTheWidth", "aaaaaaaaaa   b", {"aaaaaaaaaa   ", "b"}},
    {"BlanksInsideALineCount", "aa      bbbb", {"aa      ", "bbbb"}},
    {"CrEndsParagraphs", "a\r\rb well-known", {"a", "", "b well-", "known"}},
    {"TrailingCrGivesAnEmptyLine", "aaaaa-bbbbbb\r", {"aaaaa-", "bbbbbb", ""}},
};

INSTANTIATE_TEST_SUITE_P(WordWrap, WordWrapBreaks, ::testing::ValuesIn(kBreakCases),
                         [](const auto &info) { return info.param.name; });

// A text wrapped a piece at a time gives the lines of the whole wrap, and the lines so far
// are the first lines of the result.
TEST(WordWrap, PieceByPieceGivesTheSameLines)
{
    platform::WordWrap wrap;
    wrap.setFont(platform::fontFor("DejaVu Sans", 14));
    wrap.setWidth(150);
    const QString text = (QString("A paragraph of plain words, some hyphen-joined and ") + QStringLiteral("中文字符混排 ") +
                          "with a verylongwordthatdoesnotfitononeline\r\r")
                             .repeated(12);
    wrap.setText(text);
    const QStringList whole = wrap.lines();

    for (const qsizetype piece : {1, 7, 100}) {
        wrap.start(text);
        EXPECT_EQ(wrap.lineCount(), 0);
        EXPECT_FALSE(wrap.isComplete());
        int steps = 0;
        while (!wrap.wrapMore(piece)) {
            ++steps;
            ASSERT_LE(wrap.lineCount(), whole.size());
            ASSERT_EQ(wrap.lines(), whole.mid(0, wrap.lineCount())) << "piece " << piece;
        }
        EXPECT_GT(steps, 2);
        EXPECT_EQ(wrap.lines(), whole) << "piece " << piece;
    }
}

} // namespace

// A line is drawn as one run: measured whole, in the real font, it must fit the width it was
// wrapped to, however many words it holds.
TEST(WordWrap, EveryLineDrawnWholeFitsTheWidth)
{
    const QString words = QStringLiteral("Veltorine shows help documents and lets you write them. A help document is one "
                                         "file that holds topics, their keywords, pictures, tables and links. ");
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")}) {
        const QFont font = platform::textFont(family, 14, false, false, false);
        for (const int width : {180, 333, 512}) {
            platform::WordWrap wrap;
            wrap.setFont(font);
            wrap.setWidth(width);
            wrap.start(words.repeated(6));
            wrap.wrapMore(std::numeric_limits<qsizetype>::max());
            ASSERT_GT(wrap.lineCount(), 3);
            for (int n = 1; n <= wrap.lineCount(); ++n) {
                const QString line = wrap.line(n);
                qsizetype end = line.size();
                while (end > 0 && line.at(end - 1) == u' ')
                    --end;
                EXPECT_LE(platform::textWidthExact(font, line.left(end)), width)
                    << family.toStdString() << " " << width << ": '" << line.toStdString() << "'";
            }
        }
    }
}
