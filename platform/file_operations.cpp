#include "platform/file_operations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <sys/stat.h>

namespace platform {

namespace {

bool renamePosix(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A short name that no entry of the folder has, to keep something aside under.
QString freshNameIn(const QString &folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder + QStringLiteral("/.vel-")
            + QString::number(QRandomGenerator::global()->generate(), 36);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return {};
}

bool isEmptyFolder(const QString &posixPath)
{
    return QDir(posixPath).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

bool deleteItem(const FolderItem &item)
{
    if (item.isNull())
        return false;
    const QFileInfo info(item.posixPath());
    if (info.isDir() && !info.isSymLink())
        return QDir().rmdir(item.posixPath());
    return QFile::remove(item.posixPath());
}

bool createFolder(const FolderItem &item)
{
    return !item.isNull() && QDir().mkdir(item.posixPath());
}

bool moveItem(const FolderItem &from, const FolderItem &to)
{
    if (from.isNull() || to.isNull() || !from.exists())
        return false;
    if (from == to)
        return true;
    const QString source = from.posixPath();
    const QString target = to.posixPath();
    const QFileInfo targetInfo(target);
    const bool targetThere = targetInfo.exists() || targetInfo.isSymLink();
    const bool targetIsFolder = targetInfo.isDir() && !targetInfo.isSymLink();
    if (targetIsFolder && !isEmptyFolder(target))
        return false;

    // rename(2) puts a file over a file, or a folder over an empty folder, in one step.
    const bool sameKind = !targetThere || targetIsFolder == (from.isFolder() && !QFileInfo(source).isSymLink());
    if (sameKind)
        return renamePosix(source, target);

    // A file and a folder trade places: keep what is at the target aside until the move
    // has happened, and put it back when it has not.
    const QString aside = freshNameIn(QFileInfo(target).absolutePath());
    if (aside.isEmpty() || !renamePosix(target, aside))
        return false;
    if (!renamePosix(source, target)) {
        renamePosix(aside, target);
        return false;
    }
    if (QFileInfo(aside).isDir() && !QFileInfo(aside).isSymLink())
        QDir().rmdir(aside);
    else
        QFile::remove(aside);
    return true;
}

bool isLocked(const FolderItem &item)
{
    return item.exists() && !(QFile::permissions(item.posixPath()) & QFile::WriteOwner);
}

bool setLocked(const FolderItem &item, bool locked)
{
    if (!item.exists())
        return false;
    // The owner, group and other bits only: Qt also reports what this process may do,
    // which for a superuser would unlock every file.
    QFile::Permissions permissions = QFile::permissions(item.posixPath())
        & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    if (locked)
        permissions &= ~QFile::Permissions(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    else
        permissions |= QFile::WriteOwner;
    return QFile::setPermissions(item.posixPath(), permissions);
}

std::optional<std::int64_t> modificationTime(const FolderItem &item)
{
    if (item.isNull())
        return std::nullopt;
    const QFileInfo info(item.posixPath());
    if (!info.exists())
        return std::nullopt;
    return info.lastModified().toMSecsSinceEpoch();
}

std::optional<FileIdentity> fileIdentity(const FolderItem &item)
{
    struct stat info;
    if (item.isNull() || ::stat(QFile::encodeName(item.posixPath()).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

} // namespace platform
