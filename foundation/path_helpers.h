#pragma once

#include "platform/folder_item.h"

#include <QString>
#include <cstdint>

// Path texts: volume and folder names joined by ':', a folder's path ending with ':'.
// Names and paths compare ignoring letter case.
namespace ViewConst {

QString GetPathSeparator();
// Removes one trailing separator.
void DropTrailingPathSeparator(QString &path);
// What follows the last separator; the empty text when the path ends with one.
QString ExtractFileName(const QString &path);
// The item's full path text, with a trailing separator for a folder.
QString MyAbsolutePath(const platform::FolderItem &item);
// True when the path resolves to an item that exists (a folder counts).
bool FileExists(const QString &path);

// What the user sees and types is this platform's form of a path; the program keeps path
// texts. The path as the user sees it: "home:ann:a/b.vtrn" is "/home/ann/a:b.vtrn", a
// folder's ends with "/". A text without a separator (a relative name) is shown as it is.
QString UserPath(const QString &path);
// The path text of what the user typed: a text that begins with "/" or "~/" is this
// platform's form (a "/" at its end names a folder); any other text is a path text already
// and is kept, as is a path outside the volumes.
QString PathFromUser(const QString &typed);
// The file name of a path text as the user sees it.
QString UserFileName(const QString &path);

// The folder that holds the application, ending with the separator; empty when there is none.
QString GetApplicationPath();
// Everything up to and including the last separator; empty when there is none.
QString ExtractFilePath(const QString &path);
// The file name's last "." and what follows it; empty when the name has no ".".
QString ExtractFileExt(const QString &path);
// The path without its extension, then `ext` (which carries its own ".").
QString ChangeFileExt(const QString &path, const QString &ext);
// The text before the n-th separator; the whole path when it has n - 1 separators only;
// empty when it has fewer, or n < 1.
QString DirectoryPathExtract(const QString &path, std::int32_t n);
// True when the path (one trailing separator allowed) names an existing folder.
bool DirectoryExists(const QString &path);
// Deletes the file (or empty folder) at the path, if any; nothing is reported.
void DeleteFile(const QString &path);
// Moves the item at `oldPath` to `newPath`, replacing what is there. False when the paths
// are the same ignoring case, nothing is at `oldPath`, or the move failed; the item at
// `newPath` is kept in every failure.
bool RenameFile(const QString &oldPath, const QString &newPath);
// Makes every missing folder along the path, from the top down. With `report` a failure is
// shown in the stop box: message 335 (no such volume), 336 (a folder could not be made)
// or 337 (a file stands in the way).
void ForceDirectories(const QString &path, bool report);
// The preferences file: "<short version>.ini" in the folder "Dellwyn Software" of the
// user's preferences folder, which is made when missing; a file of that name left directly
// in the preferences folder by an older version is moved in.
QString GetOptionName();
// The open-file dialog "Select a file" showing files of the file-type name `filter`,
// starting at `folder` when it is not empty; the path text chosen, or empty on cancel.
QString MySelectFile(const QString &folder, const QString &filter);
// The same for an application, "Select an Application file"; the path text chosen without
// a trailing separator, or empty on cancel.
QString MySelectApplication(const QString &folder);

} // namespace ViewConst

namespace GeneralLib {

// Resolves a path text field by field from the mounted volumes; none when no volume carries
// the first field's name or a folder along the path is missing. The last field need not exist.
platform::FolderItem MyGetFolderItem(const QString &path);

} // namespace GeneralLib
