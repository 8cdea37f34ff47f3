/*
 * Finds the executable behind a path and starts it detached, unless a LauncherScope has put a
 * launcher in place, which then gets the unresolved path instead. openWithDesktop() goes through
 * launchApplication() too, so one scope catches both. Each scope puts back the launcher it found,
 * so nested scopes must end in reverse order.
 */
#include "platform/launch.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

bool runnable(const QFileInfo &info)
{
    return info.isFile() && info.isExecutable();
}

Launcher &currentLauncher()
{
    static Launcher launcher;
    return launcher;
}

} // namespace

QString applicationExecutable(const QString &posixPath)
{
    const QFileInfo info(posixPath);
    if (runnable(info))
        return info.absoluteFilePath();
    if (!info.isDir())
        return {};
    const QDir folder(info.absoluteFilePath());
    for (const QString &name : {info.completeBaseName(), QStringLiteral("AppRun")}) {
        // A folder named ".app" has an empty base name, which leaves only AppRun to try.
        if (name.isEmpty())
            continue;
        if (const QFileInfo inside(folder.filePath(name)); runnable(inside))
            return inside.absoluteFilePath();
    }
    return {};
}

LauncherScope::LauncherScope(Launcher launcher) : m_previous(std::move(currentLauncher()))
{
    currentLauncher() = std::move(launcher);
}

LauncherScope::~LauncherScope() { currentLauncher() = std::move(m_previous); }

bool launchApplication(const QString &applicationPosixPath, const QStringList &documentPosixPaths)
{
    if (currentLauncher())
        return currentLauncher()(applicationPosixPath, documentPosixPaths);
    const QString executable = applicationExecutable(applicationPosixPath);
    if (executable.isEmpty())
        return false;
    // The program starts in its executable's folder, so a relative document path would be looked
    // up there.
    return QProcess::startDetached(executable, documentPosixPaths, QFileInfo(executable).absolutePath());
}

bool openWithDesktop(const QString &documentPosixPath)
{
    const QString opener = QStringLiteral("xdg-open");
    const QString found = QStandardPaths::findExecutable(opener);
    return launchApplication(found.isEmpty() ? opener : found, {documentPosixPath});
}

} // namespace platform
