/*
 * Works with path texts whose parts are joined by a colon, such as "Disk:Docs:a.txt", and links
 * them to file-system items. MyGetFolderItem turns a text into an item and MyAbsolutePath turns an
 * item into a text; the file operations and choosers go through these two. The remaining helpers
 * cut or join the text alone, without touching the disk. Folder texts may end in a separator, and
 * one is dropped before they are resolved.
 */
#include "foundation/path_helpers.h"

#include "foundation/dialog_hooks.h"
#include "foundation/error_report.h"
#include "foundation/file_types.h"
#include "foundation/line_break.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/app_folders.h"
#include "platform/file_dialogs.h"
#include "platform/file_operations.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <functional>

namespace {

// The position of the extension's "." in the path's file name, or -1 when it has none: the
// scan runs backwards and gives up at the first separator.
qsizetype extensionStart(const QString &path)
{
    const QChar separator = ViewConst::GetPathSeparator().at(0);
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        platform::yield();
        // Keeps a dot in a folder's name from counting: "Disk:Old.dir:notes" stops at the
        // separator before "notes" and has no extension.
        if (path[i] == separator)
            return -1;
        if (path[i] == u'.')
            return i;
    }
    return -1;
}

void reportFolderFailure(const QString &text)
{
    // PoseConflictDialog takes no arguments, so both globals are set before it is called.
    GeneralConst::gConflictType = -1;
    GeneralConst::gErrorString = text;
    GeneralLib::PoseConflictDialog();
}

// The path text of a chosen POSIX path; empty when nothing was chosen.
QString chosenPath(const QString &posixPath)
{
    const platform::FolderItem item = platform::FolderItem::fromPosixPath(posixPath);
    return item.isNull() ? QString() : ViewConst::MyAbsolutePath(item);
}

// Runs one of the platform's choosers between the dialog hooks, starting at the folder item
// of `folder` when it names one, else in the application's folder.
QString selectWith(const QString &folder, const std::function<QString(const QString &)> &choose)
{
    ViewConst::DialogStart(QStringLiteral("Dialog"));
    QString start;
    if (!folder.isEmpty()) {
        // A text that resolves to no item falls back to the application's folder, while an empty
        // one leaves the start empty.
        const platform::FolderItem item = GeneralLib::MyGetFolderItem(folder);
        start = item.isNull() ? platform::applicationFolder() : item.posixPath();
    }
    const QString chosen = choose(start);
    // Runs before the choice is looked at, so a cancelled dialog closes the DialogStart pair as
    // well.
    ViewConst::DialogEnd(nullptr);
    return chosenPath(chosen);
}

} // namespace

// Must stay a single character: others here chop one, skip one or take at(0).
QString ViewConst::GetPathSeparator() { return QStringLiteral(":"); }

void ViewConst::DropTrailingPathSeparator(QString &path)
{
    // Removes one separator at most, in the caller's own string.
    if (!path.isEmpty() && path.endsWith(GetPathSeparator()))
        path.chop(1);
}

QString ViewConst::ExtractFileName(const QString &path)
{
    const qsizetype last = path.lastIndexOf(GetPathSeparator());
    // A path that ends in a separator gives an empty name.
    return last < 0 ? path : path.mid(last + 1);
}

QString ViewConst::MyAbsolutePath(const platform::FolderItem &item)
{
    const QString separator = GetPathSeparator();
    QString text = item.name();
    // Builds the text from the item upwards: "a.txt", then "Docs:a.txt", then "Disk:Docs:a.txt",
    // until there is no parent.
    for (platform::FolderItem parent = item.parent(); !parent.isNull(); parent = parent.parent()) {
        text = parent.name() + separator + text;
        platform::yield();
    }
    // Callers build on this ending: GetOptionName appends a name directly to a folder's text.
    if (item.isFolder())
        text += separator;
    return text;
}

bool ViewConst::FileExists(const QString &path)
{
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    // A folder passes as well, since the kind of item is not looked at; DirectoryExists is the
    // stricter test.
    return !item.isNull() && item.exists();
}

QString ViewConst::UserPath(const QString &path)
{
    QString shown = path.contains(GetPathSeparator()) ? platform::posixPathOfPathText(path) : path;
    // A NUL shows as typed: unseen, it would hide where the path differs from a file's.
    return shown.replace(QChar(u'\0'), QLatin1String("\\0"));
}

QString ViewConst::PathFromUser(const QString &typed)
{
    if (!typed.startsWith(u'/') && !typed.startsWith(u"~/"))
        return typed;
    const QString text = platform::pathTextOfPosixPath(platform::expandHome(typed));
    // Falls back to the typed text when the conversion yields nothing, so the user's input is not
    // lost.
    return text.isEmpty() ? typed : text;
}

QString ViewConst::UserFileName(const QString &path)
{
    return platform::FolderItem::posixNameFromProgram(ExtractFileName(path));
}

QString ViewConst::GetApplicationPath()
{
    const platform::FolderItem item = platform::FolderItem::fromSingleName(QString());
    // Cutting after the last separator keeps a folder's text whole and reduces a file's text to
    // its folder, so a found path ends in a separator.
    return item.isNull() ? QString() : ExtractFilePath(MyAbsolutePath(item));
}

QString ViewConst::ExtractFilePath(const QString &path)
{
    const qsizetype last = path.lastIndexOf(GetPathSeparator());
    // Keeps the separator, so this part followed by ExtractFileName gives the whole path again.
    return last < 0 ? QString() : path.left(last + 1);
}

QString ViewConst::ExtractFileExt(const QString &path)
{
    const qsizetype dot = extensionStart(path);
    return dot < 0 ? QString() : path.mid(dot);
}

QString ViewConst::ChangeFileExt(const QString &path, const QString &ext)
{
    const qsizetype dot = extensionStart(path);
    // The extension must bring its own dot: "Disk:a.txt" with ".bak" gives "Disk:a.bak". A name
    // without an extension just gets it appended.
    return (dot < 0 ? path : path.left(dot)) + ext;
}

QString ViewConst::DirectoryPathExtract(const QString &path, std::int32_t n)
{
    const QString separator = GetPathSeparator();
    qsizetype p = -1; // 0-based; -1 before the first search and when none was found
    std::int32_t count = 0;
    // Returns what precedes the n-th separator. For "Disk:A:B", 1 gives "Disk", 2 gives "Disk:A",
    // 3 finds no further separator and gives the whole path, and 4 gives an empty text, as does n
    // below 1. ForceDirectories relies on that empty text to know it is done.
    do {
        p = path.indexOf(separator, p + 1);
        ++count;
        platform::yield();
        if (count == n)
            return p >= 0 ? path.left(p) : path;
    } while (p >= 0);
    return {};
}

bool ViewConst::DirectoryExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    QString folder = path;
    DropTrailingPathSeparator(folder);
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(folder);
    // Something must be there and be a folder; a file of that name does not count.
    return !item.isNull() && item.isFolder() && item.exists();
}

void ViewConst::DeleteFile(const QString &path)
{
    // Returns no result, so a caller that needs the outcome has to look for the item afterwards.
    if (const platform::FolderItem item = GeneralLib::MyGetFolderItem(path); !item.isNull())
        platform::deleteItem(item);
}

bool ViewConst::RenameFile(const QString &oldPath, const QString &newPath)
{
    // Paths that differ only in letter case count as equal, so such a rename is turned down.
    if (platform::equalsIgnoringCase(oldPath, newPath))
        return false;
    const platform::FolderItem from = GeneralLib::MyGetFolderItem(oldPath);
    if (from.isNull() || !from.exists())
        return false;
    // Whatever is at the new path goes only once the move has taken its place.
    return platform::moveItem(from, GeneralLib::MyGetFolderItem(newPath));
}

void ViewConst::ForceDirectories(const QString &path, bool report)
{
    QString folder = path;
    DropTrailingPathSeparator(folder);
    if (folder.isEmpty() || DirectoryExists(folder))
        return;

    // The first part names a volume, which cannot be created like a folder, so it has to be among
    // the mounted ones before anything is made.
    const QString volumeName = DirectoryPathExtract(folder, 1);
    bool mounted = false;
    for (const platform::FolderItem &volume : platform::FolderItem::volumes()) {
        if (platform::equalsIgnoringCase(volume.name(), volumeName))
            mounted = true;
        platform::yield();
    }
    if (!mounted) {
        if (report)
            reportFolderFailure(Strings::MyGetString(335) + volumeName);
        return;
    }

    // Cleared for the walk; a reported failure sets it to -1 again. With report off, a failure
    // leaves it at 0.
    GeneralConst::gConflictType = 0;
    // Goes from the top down because a folder needs its parent first: for "Disk:A:B" the levels
    // are "Disk:A", "Disk:A:B" and then the empty text that ends the loop.
    for (std::int32_t level = 2;; ++level) {
        const QString prefix = DirectoryPathExtract(folder, level);
        if (prefix.isEmpty())
            return;
        const platform::FolderItem item = GeneralLib::MyGetFolderItem(prefix);
        // A step that resolves to no item at all cannot be made either.
        if (item.isNull() || !item.exists()) {
            if (!item.isNull())
                platform::createFolder(item);
            // Asks the item again instead of relying on the call above, so a folder that could not
            // be made is noticed here.
            if (item.isNull() || !item.exists()) {
                if (report)
                    reportFolderFailure(Strings::MyGetString(336) + ViewConst::gCR + ViewConst::gCR +
                                        UserPath(prefix));
                // Folders made at earlier levels stay in place.
                return;
            }
        } else if (!item.isFolder()) {
            if (report)
                reportFolderFailure(Strings::MyGetString(337) + UserPath(prefix));
            return;
        }
        platform::yield();
    }
}

QString ViewConst::GetOptionName()
{
    const platform::FolderItem preferences = platform::FolderItem::fromPosixPath(platform::preferencesFolder());
    const QString preferencesPath = preferences.isNull() ? QString() : MyAbsolutePath(preferences);
    const QString folder = preferencesPath + QStringLiteral("Dellwyn Software");
    if (!DirectoryExists(folder))
        platform::createFolder(GeneralLib::MyGetFolderItem(folder));

    const QString fileName = platform::applicationShortVersion() + QStringLiteral(".ini");
    const QString path = folder + GetPathSeparator() + fileName;
    // An older file directly in the preferences folder is moved in only when the new place has
    // none, so existing preferences are not replaced. The path is returned whether or not a file
    // is there.
    if (!FileExists(path)) {
        const QString oldPath = preferencesPath + fileName;
        if (FileExists(oldPath))
            RenameFile(oldPath, path);
    }
    return path;
}

QString ViewConst::MySelectFile(const QString &folder, const QString &filter)
{
    platform::FileFilter fileFilter;
    // An unknown filter leaves the name and the extensions unset, and a type without an extension
    // sets only the name.
    if (const FileTypes::FileType *type = FileTypes::find(filter)) {
        fileFilter.name = type->name;
        if (!type->extension.isEmpty())
            fileFilter.extensions << type->extension;
    }
    // Capturing by reference works because selectWith calls the function before it returns.
    return selectWith(folder, [&](const QString &start) {
        return platform::chooseFile(QStringLiteral("Select a file"), start, fileFilter);
    });
}

QString ViewConst::MySelectApplication(const QString &folder)
{
    QString path = selectWith(folder, [](const QString &start) {
        return platform::chooseApplication(QStringLiteral("Select an Application file"), start);
    });
    // An application that is a folder comes back as the folder's path, without its ':'.
    DropTrailingPathSeparator(path);
    return path;
}

platform::FolderItem GeneralLib::MyGetFolderItem(const QString &path)
{
    QString text = path;
    ViewConst::DropTrailingPathSeparator(text);
    if (text.isEmpty())
        return {};
    const QStringList fields = text.split(ViewConst::GetPathSeparator());
    // A text without separators names no volume, so it is resolved by name alone.
    if (fields.size() == 1)
        return platform::FolderItem::fromSingleName(text);

    platform::FolderItem current;
    const QList<platform::FolderItem> volumes = platform::FolderItem::volumes();
    for (const platform::FolderItem &volume : volumes) {
        // The first field picks the volume; if none matches, the item stays null and the walk
        // below does not start.
        if (platform::equalsIgnoringCase(volume.name(), fields[0]))
            current = volume;
        platform::yield();
    }
    // Descends one field at a time and stops at the first null item. A non-null result does not
    // prove that the item exists, which is why callers also ask exists().
    for (qsizetype i = 1; i < fields.size() && !current.isNull(); ++i) {
        current = current.child(fields[i]);
        platform::yield();
    }
    return current;
}
