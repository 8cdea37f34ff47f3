#include "platform/safe_file_write.h"

#include "platform/binary_stream.h"
#include "platform/file_kind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Removes the temporaries of saves of this target whose process no longer runs. The name is
// matched literally: a document's name may hold the characters of a wildcard.
void removeStaleTemporaries(const QString &folder, const QString &targetName)
{
    const QString prefix = temporaryPrefix(targetName);
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!name.startsWith(prefix))
            continue;
        const QString rest = name.mid(prefix.size());
        bool ok = false;
        const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (ok && processIsGone(pid))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
}

bool inProcessGroups(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int listed = ::getgroups(count, groups.data());
    return listed > 0 && std::find(groups.begin(), groups.begin() + listed, group) != groups.begin() + listed;
}

// The permission bits as the file system applies them to anyone but a superuser: the owner's,
// else the group's, else the others'. A superuser may write anything, yet a write-protected
// file is not for it to replace either.
bool bitsPermitWriting(const struct stat &info)
{
    if (info.st_uid == ::geteuid())
        return info.st_mode & S_IWUSR;
    if (inProcessGroups(info.st_gid))
        return info.st_mode & S_IWGRP;
    return info.st_mode & S_IWOTH;
}

// Where the path's chain of symbolic links ends, or the path itself when it is no link; none
// for a chain that does not end or a link whose text cannot be taken as a path.
std::optional<QString> linkEnd(const QString &path)
{
    constexpr int kMostLinks = 40; // as the system's own resolution allows
    QString current = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        const QByteArray name = QFile::encodeName(current);
        struct stat info;
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        QByteArray text(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), text.data(), text.size());
        if (length < 0 || length >= text.size())
            return std::nullopt;
        text.truncate(length);
        const QString target = QFile::decodeName(text);
        if (!isStorablePath(target) || QFile::encodeName(target) != text)
            return std::nullopt;
        current = QDir::cleanPath(QFileInfo(current).absoluteDir().absoluteFilePath(target));
    }
    return std::nullopt;
}

// What a save at the item replaces, or why it may not.
struct Target
{
    std::optional<SafeWriteResult> refusal;
    QString path;
    bool exists = false;
};

Target refusal(SafeWriteResult result)
{
    Target target;
    target.refusal = result;
    return target;
}

Target judgeTarget(const FolderItem &item)
{
    if (item.isNull())
        return refusal(SafeWriteResult::NotCreated);
    // Judged before any call: the system would cut the path at a NUL and name another file.
    if (!isStorablePath(item.posixPath()))
        return refusal(SafeWriteResult::Refused);
    const std::optional<QString> end = linkEnd(item.posixPath());
    if (!end)
        return refusal(SafeWriteResult::Refused);
    Target target;
    target.path = *end;
    struct stat info;
    if (::lstat(QFile::encodeName(target.path).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return refusal(SafeWriteResult::NotCreated);
        // Renaming over a FIFO, socket or device would destroy it.
        if (!S_ISREG(info.st_mode))
            return refusal(SafeWriteResult::Refused);
        if (!bitsPermitWriting(info))
            return refusal(SafeWriteResult::NotPermitted);
        target.exists = true;
    }
    if (!QFileInfo(QFileInfo(target.path).absolutePath()).isDir())
        return refusal(SafeWriteResult::NotCreated);
    return target;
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

// A new named temporary, made with no other file's name; its stream is open for writing.
Temporary createNamedTemporary(const QString &folder, const QString &targetName)
{
    Temporary t;
    for (int attempt = 0; attempt < 100; ++attempt) {
        t.name = newTemporaryName(folder, targetName);
        QFile file(t.name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            t.stream = BinaryStream::create(FolderItem::fromPosixPath(t.name));
            if (!t.stream)
                QFile::remove(t.name);
            break;
        }
    }
    return t;
}

Temporary createTemporary(const QString &folder, const QString &targetName)
{
    Temporary t;
    t.name = newTemporaryName(folder, targetName);
    t.stream = BinaryStream::createUnnamed(FolderItem::fromPosixPath(folder));
    if (t.stream) {
        t.unnamed = true;
        return t;
    }
    return createNamedTemporary(folder, targetName);
}

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

SafeWriteResult writeFileReplacing(const FolderItem &item, const QByteArray &bytes)
{
    const Target judged = judgeTarget(item);
    if (judged.refusal)
        return *judged.refusal;
    const QString &target = judged.path;
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();

    removeStaleTemporaries(folder, targetInfo.fileName());
    Temporary temporary = createTemporary(folder, targetInfo.fileName());
    if (!temporary.stream)
        return SafeWriteResult::NotCreated;
    bool written = temporary.stream->write(bytes) && temporary.stream->sync();
    if (written && temporary.unnamed)
        written = temporary.stream->giveName(temporary.name);
    temporary.stream->close();
    if (written && judged.exists)
        written = copyModeBits(target, temporary.name);
    written = written && renameOver(temporary.name, target);
    if (!written) {
        QFile::remove(temporary.name);
        return SafeWriteResult::NotWritten;
    }
    return SafeWriteResult::Written;
}

FileReplacement::FileReplacement(const FolderItem &target)
{
    const Target judged = judgeTarget(target);
    if (judged.refusal) {
        m_failure = judged.refusal;
        return;
    }
    m_target = judged.path;
    m_targetExists = judged.exists;
    const QFileInfo targetInfo(m_target);
    removeStaleTemporaries(targetInfo.absolutePath(), targetInfo.fileName());
    Temporary temporary = createNamedTemporary(targetInfo.absolutePath(), targetInfo.fileName());
    if (!temporary.stream) {
        m_failure = SafeWriteResult::NotCreated;
        return;
    }
    temporary.stream->close();
    m_temporary = temporary.name;
}

FileReplacement::~FileReplacement()
{
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

SafeWriteResult FileReplacement::commit()
{
    if (m_temporary.isEmpty())
        return m_failure.value_or(SafeWriteResult::NotWritten);
    const auto stream = BinaryStream::open(FolderItem::fromPosixPath(m_temporary), BinaryStream::Mode::ReadWrite);
    bool written = stream && stream->sync();
    if (stream)
        stream->close();
    if (written && m_targetExists)
        written = copyModeBits(m_target, m_temporary);
    written = written && renameOver(m_temporary, m_target);
    if (!written)
        return SafeWriteResult::NotWritten; // the destructor removes the new file
    m_temporary.clear();
    return SafeWriteResult::Written;
}

std::optional<SafeWriteResult> refusedWrite(const FolderItem &item) { return judgeTarget(item).refusal; }

bool canWriteItem(const FolderItem &item)
{
    if (item.isNull() || !isStorablePath(item.posixPath()))
        return false;
    const QString path = item.posixPath();
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return !S_ISDIR(info.st_mode) && bitsPermitWriting(info);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace platform
