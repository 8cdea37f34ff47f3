#include "platform/app_folders.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString applicationFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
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

} // namespace platform
