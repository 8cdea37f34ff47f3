#include "platform/safe_file_write.h"

#include "platform/binary_stream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A temporary is named for its target and the process that made it, so a later save of the
// same file can tell the leftovers of a killed save from the work of a live one.
QString temporaryPrefix(const QString &targetName) { return QLatin1Char('.') + targetName + QStringLiteral(".vel-"); }

QString newTemporaryName(const QString &folder, const QString &targetName)
{
    return folder + QLatin1Char('/') + temporaryPrefix(targetName) + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate(), 36);
}

bool processIsGone(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// Removes the temporaries of saves of this target whose process no longer runs.
void removeStaleTemporaries(const QString &folder, const QString &targetName)
{
    const QString prefix = temporaryPrefix(targetName);
    const QStringList names = QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString rest = name.mid(prefix.size());
        bool ok = false;
        const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (ok && processIsGone(pid))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
}

// The file's own mode bits, exactly; Qt's permissions also hold what this process may do,
// which for a superuser would make every replaced file writable.
bool copyModeBits(const QString &from, const QString &to)
{
    struct stat info;
    return ::stat(QFile::encodeName(from).constData(), &info) == 0
        && ::chmod(QFile::encodeName(to).constData(), info.st_mode & 07777) == 0;
}

// A new file that gets its name only once it is complete; where the file system cannot do
// that, a named one that the next save removes if this process dies.
struct Temporary
{
    std::unique_ptr<BinaryStream> stream;
    QString name;
    bool unnamed = false;
};

Temporary createTemporary(const QString &folder, const QString &targetName)
{
    Temporary t;
    t.name = newTemporaryName(folder, targetName);
    t.stream = BinaryStream::createUnnamed(FolderItem::fromPosixPath(folder));
    if (t.stream) {
        t.unnamed = true;
        return t;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        QFile file(t.name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            t.stream = BinaryStream::create(FolderItem::fromPosixPath(t.name));
            if (!t.stream)
                QFile::remove(t.name);
            break;
        }
        t.name = newTemporaryName(folder, targetName);
    }
    return t;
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
    const QString folder = targetInfo.absolutePath();
    if (targetInfo.isDir() || !QFileInfo(folder).isDir())
        return SafeWriteResult::NotCreated;

    removeStaleTemporaries(folder, targetInfo.fileName());
    Temporary temporary = createTemporary(folder, targetInfo.fileName());
    if (!temporary.stream)
        return SafeWriteResult::NotCreated;
    bool written = temporary.stream->write(bytes) && temporary.stream->sync();
    if (written && temporary.unnamed)
        written = temporary.stream->giveName(temporary.name);
    temporary.stream->close();
    if (written && targetInfo.exists())
        written = copyModeBits(target, temporary.name);
    written = written
        && std::rename(QFile::encodeName(temporary.name).constData(), QFile::encodeName(target).constData()) == 0;
    if (!written) {
        QFile::remove(temporary.name);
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
