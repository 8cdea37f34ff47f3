/*
 * Each query or input action here is one run of the xdotool program, waited for until it ends, so
 * calls block and no state is kept between them. The functions build an argument list, hand it to
 * one shared runner and parse the text it prints. A failed run becomes an empty list, no geometry,
 * window 0 or false, so callers cannot tell a broken tool from a search without matches.
 */
#include "x_display.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace XDisplay {

namespace {

// Applies to each wait on its own: start, finish and the wait after a kill can together take up to
// three times this.
constexpr int kToolTimeoutMs = 10000;

// The tool's output; nothing when it could not run, failed or took too long.
std::optional<QString> xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(kToolTimeoutMs))
        return std::nullopt;
    if (!tool.waitForFinished(kToolTimeoutMs)) {
        // Killing only asks for the end; the second wait lets the process be gone before `tool` is
        // destroyed.
        tool.kill();
        tool.waitForFinished(kToolTimeoutMs);
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The text as an extended regular expression that matches it literally.
QString literalPattern(const QString &text)
{
    // With these escaped, "a.b (1)" becomes "a\.b \(1\)", so the dot no longer matches just any
    // character.
    static const QString special = QStringLiteral(".[]()*+?{}|^$\\");
    QString pattern;
    for (const QChar c : text) {
        if (special.contains(c))
            pattern += u'\\';
        pattern += c;
    }
    return pattern;
}

QList<WindowId> windowIds(const QString &lines)
{
    QList<WindowId> ids;
    for (const QString &line : lines.split(u'\n', Qt::SkipEmptyParts)) {
        bool ok = false;
        const WindowId id = line.trimmed().toULong(&ok);
        // Lines that are not a plain decimal number are dropped, and the rest keep their order.
        if (ok)
            ids << id;
    }
    return ids;
}

} // namespace

bool available() { return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }

QList<WindowId> windowsTitled(const QString &title, bool viewableOnly)
{
    // The name is matched as a pattern: the title is taken literally and whole.
    QStringList arguments{QStringLiteral("search")};
    if (viewableOnly)
        arguments << QStringLiteral("--onlyvisible");
    // Without the anchors a title that merely contains the text would match too.
    arguments << QStringLiteral("--name") << QStringLiteral("^") + literalPattern(title) + QStringLiteral("$");
    // A search that finds nothing ends with a failure code.
    return windowIds(xdotool(arguments).value_or(QString()));
}

std::optional<QRect> geometry(WindowId window)
{
    const std::optional<QString> shell =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    if (!shell)
        return std::nullopt;
    // The move calls keep the size and the set calls keep the corner, so the lines may come in any
    // order.
    QRect place;
    int found = 0;
    for (const QString &line : shell->split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals);
        const int value = line.mid(equals + 1).toInt();
        if (key == QLatin1String("X"))
            place.moveLeft(value);
        else if (key == QLatin1String("Y"))
            place.moveTop(value);
        else if (key == QLatin1String("WIDTH"))
            place.setWidth(value);
        else if (key == QLatin1String("HEIGHT"))
            place.setHeight(value);
        else
            continue;
        // Reached only for the four keys above; with fewer of them the result is nothing rather
        // than a half-filled rectangle.
        ++found;
    }
    return found == 4 ? std::optional<QRect>(place) : std::nullopt;
}

WindowId focusedWindow()
{
    const QList<WindowId> ids =
        windowIds(xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("-f")}).value_or(QString()));
    return ids.isEmpty() ? 0 : ids.first();
}

bool click(QPoint screenPoint)
{
    // Both commands go in one run, and --sync holds the click back until the pointer has moved.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screenPoint.x()),
                    QString::number(screenPoint.y()), QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

bool pressKeys(WindowId window, const QString &keys)
{
    // The key command names no window, so the keys go wherever the focus is; the focus change must
    // be complete first.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window),
                    QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys})
        .has_value();
}

} // namespace XDisplay
