#pragma once

#include <QByteArray>
#include <functional>

// The parameter file's lines, taken from its bytes in pieces as they are read, so that a huge
// or endless file costs no more memory than the longest line taken.
//
// Lines end as in the whole file converted to CR line ends, where the first line break
// decides: after a first CR LF, CR ends a line and every LF is dropped; after a first CR
// alone (or with no break at all), CR ends a line and an LF is part of it; after a first
// LF, both CR and LF end a line and the text ends before its first NUL.

// The longest line taken, in bytes without its line end.
inline constexpr qsizetype kLongestParameterLine = 16 * 1024;

// Hands each line, without its end, to `take` until `take` returns false or `read` (which
// gives at most the count asked for, and nothing at the file's end) gives nothing more. A
// line longer than `longestLine` is passed over; an empty last line is not handed on.
void ReadParameterLines(const std::function<QByteArray(qsizetype)> &read,
                        const std::function<bool(const QByteArray &)> &take,
                        qsizetype longestLine = kLongestParameterLine);
