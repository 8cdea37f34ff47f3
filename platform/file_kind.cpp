/*
 * Sorts a path with a single stat call, turning away beforehand a path that the call could not
 * receive unchanged.
 */
#include "platform/file_kind.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

FileKind fileKind(const QString &posixPath)
{
    if (posixPath.isEmpty() || !isStorablePath(posixPath))
        return FileKind::Missing;
    struct stat info;
    if (::stat(QFile::encodeName(posixPath).constData(), &info) != 0)
        return FileKind::Missing;
    if (S_ISREG(info.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(info.st_mode))
        return FileKind::Folder;
    return FileKind::Special;
}

bool isStorablePath(const QString &posixPath)
{
    if (posixPath.contains(QChar(u'\0')))
        return false;
    // A character that the file-name encoding lacks comes back changed from the round trip, so the
    // comparison fails.
    return QFile::decodeName(QFile::encodeName(posixPath)) == posixPath;
}

} // namespace platform
