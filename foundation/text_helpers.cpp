/*
 * Small helpers for 1-based text positions, character and field replacement, simple parsing,
 * colours and rectangles. Pos and SetNthField both search through PosAfter, and toPosition there
 * turns Qt's 0-based index into the 1-based result. No state is kept between calls:
 * RemoveCharacter and InsetRect change their arguments in place, the others return a new value.
 * The loops of SetNthField and ReplaceCh1WithCh2 call the platform's yield on each pass.
 */
#include "foundation/text_helpers.h"

#include "platform/system_timing.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <QByteArray>
#include <QStringView>
#include <algorithm>

namespace ViewConst {

namespace {

// Positions handed out are 32-bit; texts that long do not occur.
inline std::int32_t toPosition(qsizetype index)
{
    // Qt's -1 for no match becomes 0, and index 0 becomes position 1.
    return index < 0 ? 0 : static_cast<std::int32_t>(index + 1);
}

// Length in code units of ch when it is exactly one character, else 0.
qsizetype singleCharacterLength(const QString &ch)
{
    if (ch.size() == 1)
        return 1;
    // A surrogate pair is one character in two code units; two ordinary letters such as "ab" give
    // 0.
    if (ch.size() == 2 && ch.at(0).isHighSurrogate() && ch.at(1).isLowSurrogate())
        return 2;
    return 0;
}

} // namespace

std::int32_t Pos(const QString &find, const QString &source)
{
    return PosAfter(find, source, 1, false);
}

std::int32_t PosAfter(const QString &find, const QString &source, std::int32_t start,
                      bool bytewise)
{
    // An empty find string has nothing to find.
    if (find.isEmpty())
        return 0;
    // A start below 1 searches from the beginning; start 5 becomes index 4, counted in bytes when
    // bytewise.
    const qsizetype from = std::max<std::int32_t>(start, 1) - 1;
    if (bytewise)
        return toPosition(source.toUtf8().indexOf(find.toUtf8(), from));
    return toPosition(source.indexOf(find, from, Qt::CaseInsensitive));
}

// Walks the separators until field n is reached. With "a,b,c", n = 2 and value "X", the second
// pass finds p = 4 with start = 3, giving "a," + "X" + ",c".
QString SetNthField(const QString &text, const QString &separator, std::int32_t n,
                    const QString &value)
{
    const std::int32_t sepLength = static_cast<std::int32_t>(separator.size());
    std::int32_t start = 1;
    std::int32_t count = 0;
    std::int32_t p = 0;
    for (;;) {
        ++count;
        p = PosAfter(separator, text, start, false);
        platform::yield();
        // Leaving before start advances keeps it on the first character of the current field. An
        // empty separator gives p = 0 at once, so the whole text counts as field 1.
        if (count == n || p == 0)
            break;
        start = p + sepLength;
    }
    // Also catches n below 1, which count never equals.
    if (count != n)
        return text;
    // The last field has no separator after it, so nothing follows the value.
    if (p == 0)
        return text.left(start - 1) + value;
    return text.left(start - 1) + value + text.mid(p - 1);
}

QString ReplaceCharInStr(const QString &text, std::int32_t i, const QString &t)
{
    // Below position 1 there is no character to replace: t goes in front.
    if (i < 1)
        return t + text;
    // Past the end, left gives the whole text and mid nothing, so t is appended: "abc" with i = 9
    // becomes "abc" + t.
    return text.left(i - 1) + t + text.mid(i);
}

// Works on the text itself rather than a MacRoman copy, so no character is lost.
QString ReplaceCh1WithCh2(const QString &text, const QString &ch1, const QString &ch2)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const QStringView body = nul < 0 ? QStringView(text) : QStringView(text).left(nul);
    const qsizetype matchLength = singleCharacterLength(ch1);
    // When ch1 is not a single character nothing is replaced, but the text is still cut at the
    // NUL.
    if (matchLength == 0)
        return body.toString();

    QString result;
    result.reserve(body.size());
    qsizetype i = 0;
    while (i < body.size()) {
        // Pairs are stepped over whole, so half of one is never compared or replaced.
        const qsizetype step = (body.at(i).isHighSurrogate() && i + 1 < body.size()
                                && body.at(i + 1).isLowSurrogate())
                                   ? 2
                                   : 1;
        const QStringView character = body.mid(i, step);
        if (step == matchLength && character.compare(ch1, Qt::CaseInsensitive) == 0)
            result += ch2;
        else
            result += character;
        i += step;
        platform::yield();
    }
    return result;
}

void RemoveCharacter(QString &text, const QString &ch)
{
    if (text.isEmpty() || ch.isEmpty())
        return;
    text.remove(ch.at(0), Qt::CaseSensitive);
}

bool IsWhitespace(const QString &c)
{
    if (c.size() != 1)
        return false;
    const char16_t u = c.at(0).unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n';
}

bool UpperCaseToLowerCaseTransition(const QString &text, std::int32_t i)
{
    // Position 1 has no character before it. In "aB", i = 2 compares index 1 with index 0 and
    // gives true.
    if (i <= 1 || i > text.size())
        return false;
    const char16_t here = text.at(i - 1).unicode();
    const char16_t before = text.at(i - 2).unicode();
    return here >= u'A' && here <= u'Z' && before >= u'a' && before <= u'z';
}

std::int32_t MyStrToInt(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return platform::leadingNumber(text);
}

std::int32_t Ord(bool b)
{
    return b ? 1 : 0;
}

QString TrueOrFalse(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

QColor GetColor(const QString &text)
{
    int rgb[3] = {0, 0, 0};
    int k = 0;
    for (const QStringView field : QStringView(text).tokenize(u'.')) {
        // Fields after the third are ignored; "300.20" gives 255, 20, 0.
        if (k == 3)
            break;
        // A colour component outside 0..255 is held to the nearest end.
        rgb[k++] = std::clamp<std::int32_t>(platform::leadingNumber(field.toString()), 0, 255);
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

bool PtInRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
              std::int32_t x, std::int32_t y)
{
    // With left 0 and right 10, x = 9 is inside and x = 10 is not.
    return left <= x && x < right && top <= y && y < bottom;
}

void InsetRect(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right,
               std::int32_t dh, std::int32_t dv)
{
    // Both sides move, so the height shrinks by twice dv and the width by twice dh.
    top += dv;
    left += dh;
    bottom -= dv;
    right -= dh;
}

std::int32_t API_GetDblTime()
{
    return platform::doubleClickTicks();
}

} // namespace ViewConst
