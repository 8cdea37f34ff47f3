// The text of a wrapping table cell: trimmed, split at "|" and wherever a line grows wider
// than the box, placed by the cell's justification and drawn line by line.
#include "foundation/text_helpers.h"
#include "platform/picture_recorder.h"
#include "platform/yield.h"
#include "tables/table_coordinates.h"
#include "tables/table_rec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using table_coordinates::held;
using table_coordinates::highestBaseline;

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

// Where the line that runs from start ends, the characters before next being on it already:
// at the first "|", or at the first character with which it is wider than the box; at the
// text's length when it runs on to the end. A line never narrows as it grows by a character,
// so that character is found by steps that double and then halve, each measuring the line as
// built up to it: the widths of measuring after every character, for a logarithm of the cost.
// The one exception is a line that ends inside a surrogate pair, where half a character may
// measure wider than the whole: those lines are measured one by one.
qsizetype lineEnd(const platform::PictureRecorder &picture, const QString &text, qsizetype start,
                  qsizetype next, std::int32_t boxWidth)
{
    const qsizetype bar = text.indexOf(kLineBreak, next);
    const qsizetype limit = bar < 0 ? text.size() : bar;
    const auto wider = [&](qsizetype last) {
        platform::yield();
        return boxWidth < widthOf(picture, text.mid(start, last - start + 1));
    };
    // A low surrogate is never "|", so a pair never straddles the limit.
    const auto halfPair = [&](qsizetype i) {
        return text.at(i).isHighSurrogate() && i + 1 < limit && text.at(i + 1).isLowSurrogate();
    };

    qsizetype fits = next - 1; // the last whole character known to leave the line within the box
    qsizetype over = limit;    // the first known to make it wider, or none before the limit
    for (qsizetype step = 1;; step *= 2) {
        qsizetype probe = std::min(fits + step, limit - 1);
        if (probe <= fits)
            break;
        if (halfPair(probe))
            ++probe;
        if (wider(probe)) {
            over = probe;
            break;
        }
        fits = probe;
    }
    for (;;) {
        qsizetype middle = fits + (over - fits) / 2;
        if (middle <= fits)
            break;
        if (halfPair(middle)) {
            if (middle - 1 > fits)
                --middle;
            else if (middle + 1 < over)
                ++middle;
            else
                break;
        }
        if (wider(middle))
            over = middle;
        else
            fits = middle;
    }
    for (qsizetype i = next; i < over; ++i) {
        if (halfPair(i) && wider(i))
            return i;
    }
    return over;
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

    // A line takes h rows with its font's descent at their foot, so its baseline lies that
    // descent above the line's lower end: the lowest line's descenders stay inside the box.
    // A block that the box cannot hold starts at the box's top, whatever the code, and loses
    // its last lines rather than the top of its first.
    const std::int32_t highest = highestBaseline(top, h, picture.textDescent());
    const std::int64_t rise = std::int64_t(highest) - top;
    std::int32_t x = left;
    std::int32_t y = highest;
    if (vjust == 1)
        y = std::max(y, held((std::int64_t(top) + bottom - blockHeight) / 2 + rise));
    else if (vjust == -2)
        y = std::max(y, held(std::int64_t(bottom) - blockHeight + rise));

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
    const qsizetype length = text.size();
    qsizetype start = 0;      // the line being built runs from here
    qsizetype lastStart = 0;  // the line the last character joined
    for (qsizetype next = 0; next < length;) {
        const qsizetype end = lineEnd(picture, text, start, next, boxWidth);
        lastStart = start;
        if (end == length) // the rest fits
            break;
        QString line = text.mid(start, end - start + 1);
        if (text.at(end) == kLineBreak) {
            line.chop(1);
            start = end + 1;
        } else {
            // The width that decides is that of the line as built, its leading spaces included.
            start = end + 1 - StringParts(line).size();
        }
        DropLeadingWhitespace(line);
        TextBoxDrawIt(picture, line, x, y, hjust, top, left, bottom, right, centerX, lineHeight);
        next = end + 1;
    }
    if (length > 0)
        width = widthOf(picture, text.mid(lastStart));
    if (start < length) {
        QString line = text.mid(start);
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
    // Drawn only when its descenders end above the box's last row, as the bottom placement
    // leaves them; the line above it then lies whole in the box too.
    if (std::int64_t(y) + picture.textDescent() <= bottom)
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
    const qsizetype length = text.size();
    qsizetype start = 0;
    for (qsizetype next = 0; next < length;) {
        const qsizetype end = lineEnd(picture, text, start, next, boxWidth);
        if (end == length)
            break;
        if (text.at(end) == kLineBreak) {
            start = end + 1;
        } else {
            QString line = text.mid(start, end - start + 1);
            start = end + 1 - StringParts(line).size();
        }
        addLine();
        next = end + 1;
    }
    if (start < length)
        addLine();
}
