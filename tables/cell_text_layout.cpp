// The text of a wrapping table cell: trimmed, split at "|" and wherever a line grows wider
// than the box, placed by the cell's justification and drawn line by line.
#include "foundation/text_helpers.h"
#include "platform/picture_recorder.h"
#include "platform/yield.h"
#include "tables/table_coordinates.h"
#include "tables/table_rec.h"

#include <cmath>
#include <limits>

namespace {

using table_coordinates::held;

constexpr QChar kLineBreak = u'|';

// Every measured width becomes whole pixels the same way: the fraction is dropped.
std::int32_t wholePixels(double width)
{
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(width, -largest, largest)));
}

std::int32_t widthOf(const platform::PictureRecorder &picture, const QString &text)
{
    return wholePixels(picture.stringWidth(text));
}

bool isBreakCharacter(QChar c)
{
    return c == u' ' || c == u'_' || c == u'.' || c == u'~' || c == u':';
}

bool isTrailingWhitespace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

void TableRec::TextBox(platform::PictureRecorder &picture, QString text, std::int32_t top, std::int32_t left,
                       std::int32_t bottom, std::int32_t right, std::int32_t hjust, std::int32_t vjust) const
{
    DropTrailingWhitespace(text);
    if (text.isEmpty())
        return;
    const std::int32_t h = picture.textHeight();
    const std::int32_t w = widthOf(picture, text);
    const std::int32_t bw = held(std::int64_t(right) - left);
    const std::int32_t cx = held((std::int64_t(left) + right) / 2);
    const bool manyLines = bw < w || text.contains(kLineBreak);

    std::int32_t blockHeight = h;
    if (manyLines) {
        blockHeight = 0;
        SimulateSplitIntoLines(picture, text, h, w, bw, blockHeight);
    }

    std::int32_t x = left;
    std::int32_t y = 0;
    if (vjust == -1)
        y = held(std::int64_t(top) + h);
    else if (vjust == 1)
        y = held((std::int64_t(top) + bottom - blockHeight) / 2 + h);
    else if (vjust == -2)
        y = held(std::int64_t(bottom) - blockHeight); // the last baseline a line height above the bottom

    if (manyLines) {
        std::int32_t width = w;
        TextBoxSplitIntoLines(picture, text, hjust, top, left, bottom, right, h, width, x, y, cx, bw);
        return;
    }
    if (hjust == 1)
        x = cx - w / 2;
    else if (hjust == -1)
        x = held(std::int64_t(right) - w);
    picture.drawString(text, x, y);
}

void TableRec::DropTrailingWhitespace(QString &text)
{
    while (!text.isEmpty() && isTrailingWhitespace(text.back())) {
        text.chop(1);
        platform::yield();
    }
}

void TableRec::DropLeadingWhitespace(QString &text)
{
    for (int i = 0; i < 2; ++i) {
        if (!text.isEmpty() && text.front() == u' ')
            text.remove(0, 1);
    }
}

void TableRec::TextBoxSplitIntoLines(platform::PictureRecorder &picture, const QString &text, std::int32_t hjust,
                                     std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                                     std::int32_t lineHeight, std::int32_t &width, std::int32_t x, std::int32_t y,
                                     std::int32_t centerX, std::int32_t boxWidth) const
{
    QString line;
    for (const QChar c : text) {
        line += c;
        width = widthOf(picture, line);
        if (c == kLineBreak) {
            line.chop(1);
            DropLeadingWhitespace(line);
            TextBoxDrawIt(picture, line, x, y, hjust, top, left, bottom, right, centerX, lineHeight);
        } else if (boxWidth < width) {
            // The width that decides is that of the line as built, its leading spaces included.
            QString carried = StringParts(line);
            DropLeadingWhitespace(line);
            TextBoxDrawIt(picture, line, x, y, hjust, top, left, bottom, right, centerX, lineHeight);
            line = carried;
        }
        platform::yield();
    }
    if (!line.isEmpty()) {
        DropLeadingWhitespace(line);
        TextBoxDrawIt(picture, line, x, y, hjust, top, left, bottom, right, centerX, lineHeight);
    }
}

void TableRec::TextBoxDrawIt(platform::PictureRecorder &picture, QString &line, std::int32_t &x, std::int32_t &y,
                             std::int32_t hjust, std::int32_t top, std::int32_t left, std::int32_t bottom,
                             std::int32_t right, std::int32_t centerX, std::int32_t lineHeight) const
{
    (void)top;
    if (!line.isEmpty() && line.front() == u' ')
        line.remove(0, 1);
    if (hjust == 1)
        x = centerX - widthOf(picture, line) / 2;
    else if (hjust == -1)
        x = held(static_cast<std::int64_t>(wholePixels(right - picture.stringWidth(line))));
    else if (hjust == -2)
        x = left;
    if (std::int64_t(y) + lineHeight <= bottom)
        picture.drawString(line, x, y);
    line.clear();
    y = held(std::int64_t(y) + lineHeight);
}

QString TableRec::StringParts(QString &line)
{
    const auto length = static_cast<std::int32_t>(line.size());
    if (length == 0)
        return QString();
    QString carried = line.right(1);
    QString first = line.left(length - 1);
    const std::int32_t n = length - 1;
    if (n > 1) {
        // The rightmost break opportunity; position 1 is reached only by running out.
        std::int32_t p = n;
        while (p >= 2 && !isBreakCharacter(first.at(p - 1)) && !ViewConst::UpperCaseToLowerCaseTransition(first, p)) {
            --p;
            platform::yield();
        }
        const QChar at = first.at(p - 1);
        if (p == 1 && at == u' ') {
            first = line.mid(1);
            carried.clear();
        } else if (at == u' ') {
            carried = first.mid(p) + carried;
            first.truncate(p - 1);
        } else if (isBreakCharacter(at)) {
            carried = first.mid(p) + carried;
            first.truncate(p);
        } else if (ViewConst::UpperCaseToLowerCaseTransition(first, p)) {
            carried = first.mid(p - 1) + carried;
            first.truncate(p - 1);
        }
    }
    line = first;
    return carried;
}

void TableRec::SimulateSplitIntoLines(platform::PictureRecorder &picture, const QString &text,
                                      std::int32_t lineHeight, std::int32_t textWidth, std::int32_t boxWidth,
                                      std::int32_t &blockHeight) const
{
    (void)textWidth; // every line is measured on its own
    const auto addLine = [&] { blockHeight = held(std::int64_t(blockHeight) + lineHeight); };
    QString line;
    for (const QChar c : text) {
        line += c;
        if (c == kLineBreak) {
            line.clear();
            addLine();
        } else if (boxWidth < widthOf(picture, line)) {
            line = StringParts(line);
            addLine();
        }
        platform::yield();
    }
    if (!line.isEmpty())
        addLine();
}
