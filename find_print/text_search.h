#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

class HelpDocument;

namespace FindPrint {

// A word character of the whole-word tests: an ASCII letter or digit. The underscore,
// punctuation and everything outside ASCII separate words.
inline bool isWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

// The text in lower case, character for character, so positions in it are positions in the
// text (a character whose lower case is longer keeps its place).
QString lowered(const QString &text);

// Whether the occurrence of length n at position p (from 0) of text stands as a whole word:
// no word character right before or right after it.
bool isWholeWordAt(QStringView text, qsizetype p, qsizetype n);

// The first occurrence of s in text at or after from (positions from 0) that passes the
// whole-word test when wholeWords is on; after a rejected occurrence the look goes on one
// character after its start, so occurrences may overlap. -1 when there is none; an empty s
// occurs nowhere. Both texts are compared as given: the caller lowers them.
qsizetype findOccurrence(QStringView text, QStringView s, qsizetype from, bool wholeWords);

// The topics, in document order, of the topics shown under their conditions whose lowered
// body, with its false conditional blocks removed, holds the text (lowered here). Titles are
// not searched; tags and parameter names count as text.
std::vector<std::int32_t> findTopics(HelpDocument &doc, const QString &text, bool wholeWords);

// Replaces each occurrence of s (lowered) in text, found as Find Next finds them one after
// another: the look goes on right after the inserted text, so what the replacement brings
// in is never matched again, and the whole-word test sees the text as replaced so far. The
// number of replacements is added to count. The replacement goes in as given.
QString replaceAllIn(const QString &text, const QString &s, const QString &replacement, bool wholeWords,
                     std::int32_t &count);

// The topics ordered by their topics' titles, ascending and ignoring case; equal titles keep
// their order. The row order of the topic lists in alphabetical order.
void sortSlotsByTitle(const HelpDocument &doc, std::vector<std::int32_t> &topics);

} // namespace FindPrint
