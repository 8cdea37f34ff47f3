#include "platform/safe_file_write.h"

#include "platform/binary_stream.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A name no entry of the folder has, reserved by creating the file empty.
QString reserveTemporaryIn(const QString &folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder + QStringLiteral("/.vel-")
            + QString::number(QRandomGenerator::global()->generate(), 36);
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return candidate;
    }
    return {};
}

bool syncToDisk(const QString &posixPath)
{
    QFile file(posixPath);
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

// The file's own mode bits, exactly; Qt's permissions also hold what this process may do,
// which for a superuser would make every replaced file writable.
bool copyModeBits(const QString &from, const QString &to)
{
    struct stat info;
    return ::stat(QFile::encodeName(from).constData(), &info) == 0
        && ::chmod(QFile::encodeName(to).constData(), info.st_mode & 07777) == 0;
}

} // namespace

SafeWriteResult writeFileReplacing(const FolderItem &item, const QByteArray &bytes)
{
    if (item.isNull() || item.isFolder())
        return SafeWriteResult::NotCreated;
    QString target = item.posixPath();
    if (const QFileInfo info(target); info.isSymLink())
        target = info.symLinkTarget();
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir() || !QFileInfo(targetInfo.absolutePath()).isDir())
        return SafeWriteResult::NotCreated;

    const QString temporary = reserveTemporaryIn(targetInfo.absolutePath());
    if (temporary.isEmpty())
        return SafeWriteResult::NotCreated;
    auto stream = BinaryStream::create(FolderItem::fromPosixPath(temporary));
    if (!stream) {
        QFile::remove(temporary);
        return SafeWriteResult::NotCreated;
    }
    bool written = stream->write(bytes) && stream->flush();
    stream->close();
    written = written && syncToDisk(temporary);
    if (written && targetInfo.exists())
        written = copyModeBits(target, temporary);
    written = written
        && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0;
    if (!written) {
        QFile::remove(temporary);
        return SafeWriteResult::NotWritten;
    }
    return SafeWriteResult::Written;
}

bool canWriteItem(const FolderItem &item)
{
    if (item.isNull())
        return false;
    const QFileInfo info(item.posixPath());
    if (info.exists())
        return !info.isDir() && info.isWritable();
    const QFileInfo folder(info.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace platform
