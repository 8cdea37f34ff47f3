#pragma once

#include <QString>

// What a path names, judged before anything is opened there: reading a FIFO or a device
// blocks or never ends, and replacing one destroys it.
namespace platform {

enum class FileKind {
    Missing,
    Regular, // a regular file, also through symbolic links
    Folder,
    Special, // a FIFO, socket or device, or a link to one; a link that leads nowhere is Missing
};

FileKind fileKind(const QString &posixPath);

// Whether the file system can hold the path as it stands: no NUL (the system calls would cut
// the path there and name another file) and nothing the file-name encoding cannot carry.
bool isStorablePath(const QString &posixPath);

} // namespace platform
