/*
 * Lists one folder level in a single pass, returning an empty list for an empty or missing path.
 */
#include "platform/folder_entries.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

std::vector<FolderEntry> folderEntries(const QString &posixFolder)
{
    std::vector<FolderEntry> entries;
    const QDir dir(posixFolder);
    if (posixFolder.isEmpty() || !dir.exists())
        return entries;
    const QFileInfoList items =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    entries.reserve(std::size_t(items.size()));
    for (const QFileInfo &info : items) {
        // isDir follows links, so a link to a folder would pass as one; it is marked as an alias
        // only.
        const bool alias = info.isSymLink();
        entries.push_back(FolderEntry{info.fileName(), !alias && info.isDir(), alias});
    }
    return entries;
}

} // namespace platform
