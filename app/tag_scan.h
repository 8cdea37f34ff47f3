#pragma once

#include <QString>
#include <cstdint>

// Finding the tag around the insertion point of a topic body, where a tag is "%", a tag
// letter, "[", its text and "]". Positions are 1-based; the caret is the number of
// characters before the insertion point (an edit field's selection start).
namespace TagScan {

// The 22 tag letters; a letter matches ignoring case. A tag's kind is its letter's place in
// this list: 10 image, 11 action, 12 table, 13 list.
inline constexpr char16_t kTagLetters[] = u"HIUB@PGRY$ATL123456789";

bool isTagLetter(QChar c);

// Character p is the "[" of a tag start: "%", a tag letter, "[".
bool isTagStart(const QString &text, std::int32_t p);

// The text between the brackets of the tag the caret lies in: the position of its "[" and
// of its "]". The caret just after the "[" or just before the "]" is inside; a "]" or a tag
// start met first in either direction means there is none.
struct Enclosing
{
    std::int32_t open = 0;
    std::int32_t close = 0;
    bool found() const { return open != 0; }
};
Enclosing enclosingTag(const QString &text, std::int32_t caret);

// The kind (10, 11, 12, 13) of the "[" the caret lies after when a "$", "A", "T" or "L"
// precedes it, with no "]" between (the character just before the caret is tested for "["
// only); 0 otherwise.
std::int32_t attributeTagKind(const QString &text, std::int32_t caret);

} // namespace TagScan
