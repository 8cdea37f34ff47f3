/*
 * Finds the program's folders and version text. Folder overrides are kept in function-local
 * statics, where empty means none, and are read at every call, so a setter works from the next
 * lookup on.
 */
#include "platform/app_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}

QString &overridePreferencesFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString applicationFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    // Asked only when no override is set. The executable's folder comes next, but Qt knows it only
    // once an application object exists; before that the working directory is used.
    const QString fromEnv = qEnvironmentVariable("VELTORINE_APP_FOLDER");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setApplicationFolder(const QString &posixPath)
{
    overrideFolder() = posixPath.isEmpty() ? QString() : QDir::cleanPath(posixPath);
}

void setPreferencesFolder(const QString &posixPath)
{
    overridePreferencesFolder() = posixPath.isEmpty() ? QString() : QDir::cleanPath(posixPath);
}

QString preferencesFolder()
{
    const QString folder = overridePreferencesFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : overridePreferencesFolder();
    if (folder.isEmpty())
        return {};
    // Makes missing parent folders too, and does no harm when the folder exists.
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QString applicationShortVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0") : version;
}

} // namespace platform
