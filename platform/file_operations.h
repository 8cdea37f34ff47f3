#pragma once

#include "platform/folder_item.h"

#include <cstdint>
#include <optional>

// What the program does to files and folders as a whole. Every operation answers whether
// it succeeded; none shows anything.
namespace platform {

// Deletes a file, or a folder that is empty.
bool deleteItem(const FolderItem &item);

// Makes the folder the item names; its parent folder must exist.
bool createFolder(const FolderItem &item);

// Moves the item to the place `to` names, under `to`'s name, replacing a file or an empty
// folder there. What is at `to` is kept until the move has succeeded, so a failed move
// loses nothing; a folder that is not empty is never replaced. Moving an item onto itself
// succeeds without a change.
bool moveItem(const FolderItem &from, const FolderItem &to);

// A locked file is one nobody may write to: no write permission for its owner. Locking
// takes every write permission away; unlocking gives the owner's back.
bool isLocked(const FolderItem &item);
bool setLocked(const FolderItem &item, bool locked);

// When the item's content last changed, in milliseconds since the epoch (the file system's
// full precision, so two writes within one second differ); none when it does not exist.
std::optional<std::int64_t> modificationTime(const FolderItem &item);

// Where a file lies on disk: one value for every path that reaches it (a link, a name that
// differs in letter case), which a file put in its place later does not share.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
};

// None when nothing can be found at the item's path.
std::optional<FileIdentity> fileIdentity(const FolderItem &item);

} // namespace platform
