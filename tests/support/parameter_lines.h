#pragma once

// The parameter file's lines two ways, for the tests and the fuzz target that compare them:
// read in pieces by the reader, and cut from the whole text converted to CR line ends.
#include "actions/parameter_file_lines.h"
#include "foundation/line_endings.h"

#include <QByteArrayList>
#include <QString>
#include <algorithm>

// The lines the reader takes from `bytes` given at most `piece` bytes per read.
inline QByteArrayList parameterLinesInPieces(const QByteArray &bytes, qsizetype piece,
                                             qsizetype longest = kLongestParameterLine)
{
    qsizetype at = 0;
    QByteArrayList lines;
    ReadParameterLines(
        [&](qsizetype count) {
            const QByteArray given = bytes.mid(at, std::min(count, piece));
            at += given.size();
            return given;
        },
        [&lines](const QByteArray &line) {
            lines << line;
            return true;
        },
        longest);
    return lines;
}

// The lines of the whole text converted to CR line ends, without an empty last one and those
// longer than `longest`.
inline QByteArrayList parameterLinesOfTheWhole(const QByteArray &bytes, qsizetype longest = kLongestParameterLine)
{
    QString style;
    QByteArrayList lines = GeneralLib::HandleLineEndings(bytes, QStringLiteral("Macintosh"), style).split('\r');
    if (lines.last().isEmpty())
        lines.removeLast();
    lines.removeIf([longest](const QByteArray &line) { return line.size() > longest; });
    return lines;
}
