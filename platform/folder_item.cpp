/*
 * Translates between POSIX paths and colon-separated path texts, and answers questions about items
 * by combining the stored path with what is on disk. One process-wide root, read afresh by each
 * call that needs it, decides where path texts begin and which folders are volumes, so an item
 * keeps its meaning only while the root it was made under stays in place. Paths from outside enter
 * through cleanInsideVolumes; parent, child and volumes extend or cut paths already tidied.
 */
#include "platform/folder_item.h"

#include "platform/app_folders.h"
#include "platform/text_compare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform {

namespace {
QString &rootOverride()
{
    static QString root;
    return root;
}

// Ends in exactly one "/": "/" stays as it is and "/tmp/r" becomes "/tmp/r/". The closing slash
// keeps a neighbour such as "/tmp/r2" from matching as if it lay inside the root.
QString rootPrefix()
{
    const QString root = volumeRoot();
    return root.endsWith(u'/') ? root : root + u'/';
}

// The absolute path made clean when it lies inside a volume; empty when it does not.
QString cleanInsideVolumes(const QString &posixPath)
{
    if (!QDir::isAbsolutePath(posixPath))
        return {};
    const QString clean = QDir::cleanPath(posixPath);
    const QString prefix = rootPrefix();
    // The root itself is refused too, since it is no volume: "/" has the prefix's own size, and
    // "/tmp/r" lacks the closing slash of its prefix.
    if (!clean.startsWith(prefix) || clean.size() == prefix.size())
        return {};
    return clean;
}
} // namespace

QString volumeRoot()
{
    return rootOverride().isEmpty() ? QStringLiteral("/") : rootOverride();
}

void setVolumeRoot(const QString &posixFolder)
{
    rootOverride() = posixFolder.isEmpty() ? QString() : QDir::cleanPath(posixFolder);
}

VolumeRootScope::VolumeRootScope(const QString &posixFolder) : m_previous(rootOverride())
{
    setVolumeRoot(posixFolder);
}

// Puts back the stored value as it was, empty included, so nested scopes unwind correctly from the
// inside out.
VolumeRootScope::~VolumeRootScope() { rootOverride() = m_previous; }

QString posixPathOfPathText(const QString &pathText)
{
    // "home:ann:" splits into "home", "ann" and an empty last name; that one is dropped here and
    // comes back as the closing "/" below.
    const bool folder = pathText.endsWith(u':');
    QStringList names = pathText.split(u':');
    if (folder)
        names.removeLast();
    for (QString &name : names)
        name = FolderItem::posixNameFromProgram(name);
    return rootPrefix() + names.join(u'/') + (folder ? QStringLiteral("/") : QString());
}

QString pathTextOfPosixPath(const QString &posixPath)
{
    const QString clean = cleanInsideVolumes(posixPath);
    if (clean.isEmpty())
        return {};
    QStringList names = clean.mid(rootPrefix().size()).split(u'/');
    for (QString &name : names)
        name = FolderItem::programNameFromPosix(name);
    // cleanPath has removed a closing slash, so the folder mark is taken from the path as it was
    // given.
    return names.join(u':') + (posixPath.endsWith(u'/') ? QStringLiteral(":") : QString());
}

QString expandHome(const QString &path)
{
    return path.startsWith(u"~/") ? QDir::homePath() + path.mid(1) : path;
}

FolderItem FolderItem::fromArgument(const QString &posixPath)
{
    return fromPosixPath(QDir::current().absoluteFilePath(posixPath));
}

FolderItem FolderItem::fromPosixPath(const QString &posixPath)
{
    const QString clean = cleanInsideVolumes(posixPath);
    return clean.isEmpty() ? FolderItem() : FolderItem(clean);
}

FolderItem FolderItem::fromSingleName(const QString &name)
{
    const FolderItem appFolder = fromPosixPath(applicationFolder());
    if (name.isEmpty())
        return appFolder;
    const QList<FolderItem> vols = volumes();
    for (const FolderItem &v : vols) {
        if (v.name() == name)
            return v;
    }
    // Only after no volume matched exactly, so two volumes that differ in letter case alone can
    // each still be reached by name.
    for (const FolderItem &v : vols) {
        if (equalsIgnoringCase(v.name(), name))
            return v;
    }
    return appFolder.child(name);
}

QList<FolderItem> FolderItem::volumes()
{
    QList<FolderItem> result;
    const QDir root(volumeRoot());
    const QStringList names =
        root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &n : names)
        result.append(FolderItem(rootPrefix() + n));
    return result;
}

bool FolderItem::exists() const
{
    return !isNull() && QFileInfo::exists(m_posixPath);
}

bool FolderItem::isSameFile(const FolderItem &other) const
{
    if (isNull() || other.isNull())
        return false;
    // Equal paths count as the same file even when nothing exists there; different ones need both
    // stat calls to succeed.
    if (m_posixPath == other.m_posixPath)
        return true;
    struct stat mine;
    struct stat theirs;
    return ::stat(QFile::encodeName(m_posixPath).constData(), &mine) == 0
        && ::stat(QFile::encodeName(other.m_posixPath).constData(), &theirs) == 0
        && mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

bool FolderItem::isFolder() const
{
    return !isNull() && QFileInfo(m_posixPath).isDir();
}

bool FolderItem::isVolume() const
{
    // With root "/" the prefix has size 1: "/home" has its last slash at 0 and is a volume,
    // "/home/ann" has it at 5 and is not.
    return !isNull() && m_posixPath.lastIndexOf(u'/') == rootPrefix().size() - 1;
}

QString FolderItem::name() const
{
    if (isNull())
        return {};
    return programNameFromPosix(m_posixPath.mid(m_posixPath.lastIndexOf(u'/') + 1));
}

FolderItem FolderItem::parent() const
{
    if (isNull() || isVolume())
        return {};
    return FolderItem(m_posixPath.left(m_posixPath.lastIndexOf(u'/')));
}

FolderItem FolderItem::child(const QString &name) const
{
    // A "/" in the name becomes ":", so a name cannot reach down into a subfolder; "." and ".."
    // are refused below because they would lead out of the child position.
    const QString posixName = posixNameFromProgram(name);
    if (posixName.isEmpty() || posixName == u"." || posixName == u".." || !isFolder())
        return {};
    const QString exact = m_posixPath + u'/' + posixName;
    if (QFileInfo::exists(exact))
        return FolderItem(exact);
    const QStringList entries =
        QDir(m_posixPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QString match;
    int matches = 0;
    for (const QString &entry : entries) {
        if (equalsIgnoringCase(entry, posixName)) {
            match = entry;
            ++matches;
        }
    }
    // With "Notes" and "NOTES" both present, asking for "notes" gives two matches; the name is
    // then kept as asked rather than picking one of them.
    return FolderItem(m_posixPath + u'/' + (matches == 1 ? match : posixName));
}

QString FolderItem::pathText() const
{
    if (isNull())
        return {};
    const QStringList posixNames = m_posixPath.mid(rootPrefix().size()).split(u'/');
    QString text;
    for (const QString &n : posixNames)
        text += programNameFromPosix(n) + u':';
    // The loop puts ':' after every name, and only a folder found on disk keeps the last one, so
    // an item that does not exist reads like a file.
    if (!isFolder())
        text.chop(1);
    return text;
}

QString FolderItem::programNameFromPosix(const QString &posixName)
{
    QString n = posixName;
    return n.replace(u':', u'/');
}

QString FolderItem::posixNameFromProgram(const QString &programName)
{
    QString n = programName;
    return n.replace(u'/', u':');
}

} // namespace platform
