#pragma once

#include <QString>
#include <vector>

namespace platform {

// One item of a folder: its name, whether it is a folder, and whether it is an alias (a
// symbolic link, whatever it points at).
struct FolderEntry
{
    QString name;
    bool isFolder = false;
    bool isAlias = false;
};

// The items of the folder at the POSIX path, hidden ones included, in the order the file
// system lists them (nothing is sorted); empty when it is not a folder.
std::vector<FolderEntry> folderEntries(const QString &posixFolder);

} // namespace platform
