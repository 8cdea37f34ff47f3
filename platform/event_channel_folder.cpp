// Where the channels' sockets live. A socket in a folder others can write could be
// replaced by theirs, so only a folder of this user's own, closed to others, is used.
#include "platform/event_channel.h"
#include "platform/event_channel_peer.h"

#include <QDir>
#include <QFileInfo>
#include <cctype>

namespace platform {

namespace {

QString &overrideFolder()
{
    static QString folder;
    return folder;
}

bool isPrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != currentUserId())
        return false;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (info.permissions() & others) == 0;
}

QString temporaryFolder()
{
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("veltorine-%1").arg(currentUserId()));
    if (!QFileInfo::exists(path) && QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner))
        return path;
    return isPrivateFolder(path) ? path : QString();
}

} // namespace

QString eventChannelFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    return temporaryFolder();
}

void setEventChannelFolder(const QString &posixPath)
{
    overrideFolder() = posixPath.isEmpty() ? QString() : QDir::cleanPath(posixPath);
}

QString eventChannelPath(const QString &creatorCode)
{
    const QString folder = eventChannelFolder();
    if (folder.isEmpty())
        return {};
    // Codes may hold characters no file name should: each byte but letters and digits
    // goes in as %XX.
    QString name;
    for (char c : creatorCode.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte))
            name += QChar(byte);
        else
            name += QStringLiteral("%%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    return QDir(folder).filePath(QStringLiteral("veltorine-%1.channel").arg(name));
}

} // namespace platform
