#pragma once

#include "platform/folder_item.h"

#include <QString>

// Path texts: volume and folder names joined by ':', a folder's path ending with ':'.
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

} // namespace ViewConst

namespace GeneralLib {

// Resolves a path text field by field from the mounted volumes; none when no volume carries
// the first field's name or a folder along the path is missing. The last field need not exist.
platform::FolderItem MyGetFolderItem(const QString &path);

} // namespace GeneralLib
