// Line breaking of wrapped cell texts, in real fonts, against the plain walk that measures
// the line after every character it gains: long texts of every kind must break, count and
// draw exactly as that walk does.
#include "platform/picture_recorder.h"
#include "tables/table_rec.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Truncation sets the fitting rule: a line measuring 40.9 counts as 40 and still fits a box of 40;
// it breaks only from 41.0 on. The count and the drawing below both measure through here, so they
// break at the same characters.
std::int32_t measuredWidth(const platform::PictureRecorder &picture, const QString &line)
{
    return static_cast<std::int32_t>(std::trunc(picture.stringWidth(line)));
}

// The walk, one character and one measurement at a time.
std::int32_t referenceLineCount(const platform::PictureRecorder &picture, const QString &text, std::int32_t boxWidth)
{
    // Counts the lines closed by a bar or by a break, plus a last one if text is left over: ""
    // gives 0, "a|" gives 1 and "a|b" gives 2 in a wide box.
    std::int32_t lines = 0;
    QString line;
    for (const QChar c : text) {
        line += c;
        // The bar is tested before the width, so a bar that pushes the line past the box ends one
        // line, not two.
        if (c == u'|') {
            line.clear();
            ++lines;
        } else if (boxWidth < measuredWidth(picture, line)) {
            // The part handed back opens the next line and is not measured until another character
            // joins it. One character therefore ends at most one line, even in a box of 3.
            line = TableRec::StringParts(line);
            ++lines;
        }
    }
    return lines + (line.isEmpty() ? 0 : 1);
}

void referenceDraw(const TableRec &table, platform::PictureRecorder &picture, const QString &text, std::int32_t hjust,
                   std::int32_t right, std::int32_t boxWidth, std::int32_t &width)
{
    std::int32_t x = 0, y = 12;
    const auto draw = [&](QString &line) {
        // Leading whitespace goes only at drawing time. A carried part still has it while being
        // measured, so those spaces count towards the next break.
        TableRec::DropLeadingWhitespace(line);
        table.TextBoxDrawIt(picture, line, x, y, hjust, 0, 0, 100000, right, right / 2, 12);
    };
    QString line;
    for (const QChar c : text) {
        line += c;
        // Measured before the bar is cut off, so the caller's width ends as that of the last line
        // as it stood when the last character arrived, bar included. Empty text leaves the width
        // untouched.
        width = measuredWidth(picture, line);
        if (c == u'|') {
            line.chop(1);
            draw(line);
        } else if (boxWidth < width) {
            // The split has to come first, since it leaves in line just the part to be drawn; the
            // carried part waits until that is done.
            QString carried = TableRec::StringParts(line);
            draw(line);
            line = carried;
        }
    }
    if (!line.isEmpty())
        draw(line);
}

QStringList stringSteps(const platform::PictureRecorder &picture)
{
    QStringList lines;
    // Text and position go into one string per step, so comparing two lists checks wording, place
    // and order together.
    for (const auto &step : picture.steps())
        lines << QStringLiteral("%1@%2,%3").arg(step.text).arg(step.from.x()).arg(step.from.y());
    return lines;
}

struct LongText
{
    std::string name;
    QString text;
};

void PrintTo(const LongText &c, std::ostream *os) { *os << c.name; }

QString repeatedTo(const QString &piece, int length)
{
    QString text;
    // Whole pieces only, so the result may overshoot: 36 characters up to 1500 gives 42 pieces,
    // 1512 characters. An empty piece would loop for ever.
    while (text.size() < length)
        text += piece;
    return text;
}

const LongText kLongTexts[] = {
    {"Prose", repeatedTo("The quick brown fox jumps over the lazy dog, then rests a while. ", 1500)},
    {"KerningPairs", repeatedTo("AVATAR Toyota WAVE LTA VAT Yo Te AWAY To. ", 1200)},
    {"Ligatures", repeatedTo("office affluent difficult fjord ffi ffl fi fl ", 1200)},
    {"NoBreakAtAll", repeatedTo("abcdefghijklmnopqrstuvwxyz0123456789", 1500)},
    {"CaseChanges", repeatedTo("parentNodeFirstChildNextSibling", 1500)},
    {"BreakCharacters", repeatedTo("path:to/some_file.name~backup ", 1200)},
    {"RunsOfSpaces", repeatedTo("a      b  c          d ", 1200)},
    {"LineBreaks", repeatedTo("First line|second||fourth line that is a good deal longer than the box|", 1500)},
    {"Cjk", repeatedTo(QStringLiteral("中文段落这是一个较长的中文句子其中没有空格日本語の文も混ぜます"), 1200)},
    {"CombiningMarks", repeatedTo(QStringLiteral("e\u0301a\u0300o\u0302 n\u0303u\u0308 "), 1200)},
    {"Surrogates", repeatedTo(QStringLiteral("emoji \U0001F600\U0001F680 and \U0001D11E clef "), 1000)},
    {"FlagsAndJoinedEmoji",
     repeatedTo(QStringLiteral("\U0001F1EB\U0001F1F7 \U0001F468\u200D\U0001F469\u200D\U0001F467 x\U0001F44D\U0001F3FD "), 800)},
    {"LoneSurrogates", repeatedTo(QString("ab") + QChar(0xD83D) + " cd" + QChar(0xDE00) + "ef ", 800)},
    {"Digits", repeatedTo("1234567890.123,456 ", 1200)},
};

struct Setting
{
    QString font;
    int size;
    bool bold;
};

class CellTextAgainstReference : public ::testing::TestWithParam<LongText>
{
};

TEST_P(CellTextAgainstReference, BreaksCountsAndDrawsAlike)
{
    TableRec table;
    const QString &text = GetParam().text;
    for (const Setting &s : {Setting{"DejaVu Sans", 12, false}, Setting{"Liberation Serif", 15, true},
                             Setting{"Liberation Sans", 9, false}}) {
        for (const std::int32_t boxWidth : {3, 40, 97, 250, 1200}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 box %3").arg(s.font).arg(s.size).arg(boxWidth).toStdString());
            platform::PictureRecorder expected(10, 10), actual(10, 10);
            for (platform::PictureRecorder *p : {&expected, &actual}) {
                p->setTextFont(s.font);
                p->setTextSize(s.size);
                p->setTextBold(s.bold);
            }
            std::int32_t height = 0;
            // The height that comes back is compared directly with a number of lines.
            table.SimulateSplitIntoLines(actual, text, 1, 0, boxWidth, height);
            EXPECT_EQ(height, referenceLineCount(expected, text, boxWidth));

            // -2 is left and -1 is right justification.
            for (const std::int32_t hjust : {-2, -1}) {
                // New recorders for each justification, because recorded steps add up.
                platform::PictureRecorder expectedDrawing(10, 10), actualDrawing(10, 10);
                for (platform::PictureRecorder *p : {&expectedDrawing, &actualDrawing}) {
                    p->setTextFont(s.font);
                    p->setTextSize(s.size);
                    p->setTextBold(s.bold);
                }
                std::int32_t expectedWidth = -1, actualWidth = -1;
                referenceDraw(table, expectedDrawing, text, hjust, boxWidth, boxWidth, expectedWidth);
                table.TextBoxSplitIntoLines(actualDrawing, text, hjust, 0, 0, 100000, boxWidth, 12, actualWidth, 0,
                                            12, boxWidth / 2, boxWidth);
                EXPECT_EQ(stringSteps(actualDrawing), stringSteps(expectedDrawing));
                EXPECT_EQ(actualWidth, expectedWidth);
            }
        }
    }
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(CellText, CellTextAgainstReference, ::testing::ValuesIn(kLongTexts),
                         [](const auto &info) { return info.param.name; });

} // namespace
