#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

// One-step helpers for texts, numbers, colours and rectangles. Positions are 1-based and
// count QString code units; 0 means "not found".
namespace ViewConst {

// First occurrence of find in source, ignoring case.
std::int32_t Pos(const QString &find, const QString &source);
// First occurrence at or after start. bytewise: positions count UTF-8 bytes and the
// comparison is exact; otherwise code units, ignoring case.
std::int32_t PosAfter(const QString &find, const QString &source, std::int32_t start,
                      bool bytewise);

// text with its field n (1-based, separator matched ignoring case) replaced by value;
// unchanged when text has fewer than n fields.
QString SetNthField(const QString &text, const QString &separator, std::int32_t n,
                    const QString &value);
// Character i replaced by t (t may be empty or longer).
QString ReplaceCharInStr(const QString &text, std::int32_t i, const QString &t);
// Every character equal to ch1 (ignoring case) replaced by ch2; the result ends before
// the first NUL of text.
QString ReplaceCh1WithCh2(const QString &text, const QString &ch1, const QString &ch2);
// Removes every occurrence of the first character of ch.
void RemoveCharacter(QString &text, const QString &ch);

// Space, tab, CR or LF; false for anything else, longer strings included.
bool IsWhitespace(const QString &c);
// Character i is "A".."Z" and character i - 1 is "a".."z" (ASCII letters only).
bool UpperCaseToLowerCaseTransition(const QString &text, std::int32_t i);

// The number at the start of text, fraction dropped; 0 when there is none.
std::int32_t MyStrToInt(const QString &text);
std::int32_t Ord(bool b);
QString TrueOrFalse(bool b);

// "red.green.blue", each field read as the number at its start; missing fields are 0.
QColor GetColor(const QString &text);

// Left and top edges are inside, right and bottom edges are not.
bool PtInRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
              std::int32_t x, std::int32_t y);
// Negative dh, dv enlarge the rectangle.
void InsetRect(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right,
               std::int32_t dh, std::int32_t dv);

// The system's double-click interval in ticks (1/60 s).
std::int32_t API_GetDblTime();

} // namespace ViewConst
