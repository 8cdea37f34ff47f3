#include "app/control_file_line.h"

#include "platform/mac_roman.h"
#include "platform/text_compare.h"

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
    if (line.contains(QLatin1String("Veltorine"), Qt::CaseInsensitive))
        return {Kind::Command};
    if (platform::equalsIgnoringCase(line, QLatin1String("READPARAMETERFILE")))
        return {Kind::ReadParameterFile};
    const qsizetype slash = line.indexOf(u'/');
    if (slash < 0)
        return {Kind::TopicID, {}, line};
    return {Kind::DocumentAndTopic, line.left(slash), line.mid(slash + 1)};
}
