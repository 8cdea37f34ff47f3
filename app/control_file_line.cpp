/*
 * Takes a control file from raw bytes to a request: the start is read, decoded, cut to one line
 * and sorted by its wording. No state is kept between the steps.
 */
#include "app/control_file_line.h"

#include "platform/mac_roman.h"
#include "platform/text_compare.h"

#include <algorithm>

std::optional<QByteArray> ReadControlFileStart(const std::function<QByteArray(qsizetype)> &read, qsizetype longestLine)
{
    // Small pieces: a host's line is short, and the bytes after its CR are not needed.
    constexpr qsizetype kPiece = 4096;
    // One byte more than the line, for its end: with a limit of 4, "abcd" and its CR still fit.
    const qsizetype most = longestLine + 1;
    QByteArray bytes;
    while (bytes.size() < most) {
        const QByteArray piece = read(std::min(kPiece, most - bytes.size()));
        if (piece.isEmpty())
            return bytes;
        // Earlier pieces held no CR, so only the new bytes are searched.
        const qsizetype searchFrom = bytes.size();
        bytes += piece.left(most - bytes.size());
        if (const qsizetype cr = bytes.indexOf('\r', searchFrom); cr >= 0)
            return bytes.left(cr + 1);
    }
    // LF counts only once the bound is full, since a CR read later would win over it.
    if (const qsizetype lf = bytes.indexOf('\n'); lf >= 0)
        return bytes.left(lf + 1);
    return std::nullopt;
}

QString ControlFileText(const QByteArray &bytes) { return platform::fromMacRoman(bytes); }

QString ControlFileFirstLine(const QString &text)
{
    qsizetype end = text.indexOf(u'\r');
    if (end < 0)
        end = text.indexOf(u'\n');
    return end < 0 ? text : text.left(end);
}

ControlFileLine ParseControlFileLine(const QString &line)
{
    using Kind = ControlFileLine::Kind;
    // Tested before the slash, so "Veltorine/x" is a command, not a document and topic.
    if (line.contains(QLatin1String("Veltorine"), Qt::CaseInsensitive))
        return {Kind::Command};
    if (platform::equalsIgnoringCase(line, QLatin1String("READPARAMETERFILE")))
        return {Kind::ReadParameterFile};
    const qsizetype slash = line.indexOf(u'/');
    if (slash < 0)
        return {Kind::TopicID, {}, line};
    // Only the first slash splits: "a/b/c" gives document "a" and topic "b/c".
    return {Kind::DocumentAndTopic, line.left(slash), line.mid(slash + 1)};
}
