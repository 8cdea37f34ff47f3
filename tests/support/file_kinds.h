#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Files of the kinds a save can meet, made for a test, and a record of a folder that tells
// whether anything in it changed. Nothing here opens a FIFO, a socket or a device.
namespace file_kinds {

inline QByteArray native(const QString &posixPath) { return QFile::encodeName(posixPath); }

inline bool isSuperuser() { return ::geteuid() == 0; }

inline bool makeFifo(const QString &posixPath) { return ::mkfifo(native(posixPath).constData(), 0644) == 0; }

// A socket bound to the path and closed again: the node stays.
inline bool makeSocket(const QString &posixPath)
{
    const QByteArray name = native(posixPath);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A null device node of the test's own, so that a faulty save replaces nothing of the
// system's. Only a superuser can make one: false otherwise.
inline bool makeDevice(const QString &posixPath)
{
    return ::mknod(native(posixPath).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

inline bool makeLink(const QString &linkText, const QString &posixPath)
{
    return ::symlink(native(linkText).constData(), native(posixPath).constData()) == 0;
}

// The file given to the user "nobody", in that user's group or in the process's own.
// Only a superuser can: false otherwise.
inline bool giveToAnotherUser(const QString &posixPath, bool ourGroup = false)
{
    constexpr uid_t kNobody = 65534;
    return isSuperuser() && ::chown(native(posixPath).constData(), kNobody, ourGroup ? ::getegid() : kNobody) == 0;
}

inline bool setMode(const QString &posixPath, mode_t mode) { return ::chmod(native(posixPath).constData(), mode) == 0; }

// Empties the folder of every entry, special files too (Qt lists those only as "system").
inline void clear(const QString &folder)
{
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (::unlink(native(path).constData()) != 0)
            QDir(path).removeRecursively();
    }
}

// One line per entry of the folder and its sub-folders, in name order: its name, kind, mode,
// owner and group, and its link text or, for a regular file, its content.
inline QStringList snapshot(const QString &folder)
{
    QStringList lines;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        struct stat info;
        if (::lstat(native(path).constData(), &info) != 0) {
            lines << name + QStringLiteral(" <gone>");
            continue;
        }
        QString line = name + QStringLiteral(" mode %1 owner %2:%3 ")
                                  .arg(info.st_mode, 0, 8)
                                  .arg(info.st_uid)
                                  .arg(info.st_gid);
        if (S_ISLNK(info.st_mode)) {
            QByteArray text(PATH_MAX, '\0');
            const ssize_t length = ::readlink(native(path).constData(), text.data(), text.size());
            line += QStringLiteral("-> ") + QFile::decodeName(text.left(std::max<ssize_t>(length, 0)));
        } else if (S_ISREG(info.st_mode)) {
            QFile file(path);
            line += file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QStringLiteral("?");
        }
        lines << line;
        if (S_ISDIR(info.st_mode))
            for (const QString &inner : snapshot(path))
                lines << name + QLatin1Char('/') + inner;
    }
    return lines;
}

} // namespace file_kinds
