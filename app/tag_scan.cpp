/*
 * Finds tags by walking outward from the caret one character at a time, without parsing the whole
 * text. enclosingTag looks both ways and needs both brackets; attributeTagKind looks only backward
 * and reads the letter before the bracket. Neither changes the text.
 */
#include "app/tag_scan.h"

#include "platform/yield.h"

#include <algorithm>

namespace TagScan {

namespace {

// Character p (1-based) of text; positions outside it are nothing.
QChar at(const QString &text, std::int32_t p)
{
    return p >= 1 && p <= text.size() ? text.at(p - 1) : QChar();
}

} // namespace

bool isTagLetter(QChar c)
{
    if (c.isNull())
        return false;
    const QChar upper = c.toUpper();
    for (const char16_t *letter = kTagLetters; *letter; ++letter) {
        if (upper == QChar(*letter))
            return true;
    }
    return false;
}

bool isTagStart(const QString &text, std::int32_t p)
{
    // The shortest start, such as "%B[", has its bracket at position 3.
    return p >= 3 && at(text, p) == u'[' && isTagLetter(at(text, p - 1)) && at(text, p - 2) == u'%';
}

Enclosing enclosingTag(const QString &text, std::int32_t caret)
{
    const std::int32_t length = std::int32_t(text.size());
    std::int32_t open = 0;
    // In "a %B[xy] z" with the caret at 6, after the x, this stops at the bracket at 5, the scan
    // below stops at 8, and the result is {5, 8}.
    for (std::int32_t p = caret; p >= 1; --p) {
        if (isTagStart(text, p)) {
            open = p;
            break;
        }
        if (at(text, p) == u']')
            break;
        platform::yield();
    }

    // From the character just before the caret, as the backward scan.
    std::int32_t close = 0;
    std::int32_t q = std::max(1, caret);
    // With the caret at the end of the text no closing bracket can follow.
    if (q < length) {
        while (true) {
            // The first character is not tested as a tag start, so a caret just after "[" does not
            // stop at its own bracket.
            if (at(text, q) == u']') {
                close = q;
                break;
            }
            ++q;
            if (q > length || isTagStart(text, q))
                break;
            platform::yield();
        }
    }
    if (open == 0 || close == 0)
        return {};
    return {open, close};
}

std::int32_t attributeTagKind(const QString &text, std::int32_t caret)
{
    if (caret < 1)
        return 0;
    std::int32_t open = 0;
    std::int32_t p = std::min<std::int32_t>(caret, std::int32_t(text.size()));
    while (true) {
        if (at(text, p) == u'[') {
            open = p;
            break;
        }
        --p;
        if (p == 0 || at(text, p) == u']')
            break;
        platform::yield();
    }
    // A bracket at position 1 has no letter before it.
    if (open <= 1)
        return 0;
    // In "%A[go]" with the caret at 5, the bracket is at 3 and the A before it gives 11.
    switch (at(text, open - 1).toUpper().unicode()) {
    case u'$':
        return 10;
    case u'A':
        return 11;
    case u'L':
        return 13;
    case u'T':
        return 12;
    default:
        return 0;
    }
}

} // namespace TagScan
