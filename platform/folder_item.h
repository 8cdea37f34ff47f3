#pragma once

#include <QString>
#include <QStringList>

// Files and folders as the program names them. Volumes are the folders directly under the
// volume root ("/", or a folder that tests put in its place); a path text is the volume name
// and the names down to the item joined by ':', with one more ':' after a folder. A ':'
// inside a POSIX name shows as '/' in the program's names and back, so nothing is lost.
namespace platform {

QString volumeRoot();
void setVolumeRoot(const QString &posixFolder); // empty: back to "/"

// Puts a volume root in place for a scope (tests).
class VolumeRootScope
{
public:
    explicit VolumeRootScope(const QString &posixFolder);
    ~VolumeRootScope();
    VolumeRootScope(const VolumeRootScope &) = delete;
    VolumeRootScope &operator=(const VolumeRootScope &) = delete;

private:
    QString m_previous;
};

// The POSIX path of a path text, existing or not: "home:ann:a/b.vtrn" is "/home/ann/a:b.vtrn",
// and a folder's path text ending with ':' gives a path ending with '/'.
QString posixPathOfPathText(const QString &pathText);
// The path text of an absolute POSIX path below the volume root, tidied ("//", ".", ".."),
// with a trailing ':' when the path ends with '/'; empty outside the volume root.
QString pathTextOfPosixPath(const QString &posixPath);
// A path beginning with "~/" with the user's home folder in its place; others as they are.
QString expandHome(const QString &path);

class FolderItem
{
public:
    FolderItem() = default; // no item ("nil")

    // The item at an absolute POSIX path below the volume root; none outside it.
    static FolderItem fromPosixPath(const QString &posixPath);
    // The item a POSIX path from the command line names, relative to the working folder.
    static FolderItem fromArgument(const QString &posixPath);

    // The framework's own lookup of a one-field path text: a volume's name (exact, else
    // ignoring letter case) gives that volume; the empty text gives the application folder;
    // any other name is an item inside the application folder.
    static FolderItem fromSingleName(const QString &name);

    // The mounted volumes, 0-based, in name order.
    static QList<FolderItem> volumes();

    bool isNull() const { return m_posixPath.isEmpty(); }
    explicit operator bool() const { return !isNull(); }

    bool exists() const;
    bool isFolder() const;
    bool isVolume() const;

    // The item's own name as the program shows it.
    QString name() const;

    // None for a volume.
    FolderItem parent() const;

    // The item of that name inside this folder, existing or not. When no entry has the name
    // exactly, the single entry that matches it ignoring letter case is taken. None when this
    // item is not an existing folder or the name is empty or cannot be a file name.
    FolderItem child(const QString &name) const;

    QString posixPath() const { return m_posixPath; }

    // Volume and folder names joined by ':'; a folder's path ends with ':'.
    QString pathText() const;

    bool operator==(const FolderItem &other) const { return m_posixPath == other.m_posixPath; }
    // Whether both items name one file: the same path, or existing entries that are one
    // file on disk (through a link, or a name that differs in letter case only).
    bool isSameFile(const FolderItem &other) const;

    // Name mapping between the program and the file system.
    static QString programNameFromPosix(const QString &posixName);
    static QString posixNameFromProgram(const QString &programName);

private:
    explicit FolderItem(const QString &posixPath) : m_posixPath(posixPath) {}
    QString m_posixPath;
};

} // namespace platform
