#pragma once

#include "platform/folder_item.h"

#include <QByteArray>

#include <optional>

// Replacing a file's whole content so that a failure can never cost the old content.
namespace platform {

enum class SafeWriteResult {
    Written,
    NotCreated,   // no new file could be made beside the old one
    NotWritten,   // the new file was made but could not be filled, synced or put in place
    Refused,      // the path holds what the file system cannot store (a NUL), or names neither a
                  // regular file nor nothing: a FIFO, socket or device, or a link to one
    NotPermitted, // the file's permission bits give this user no write access
};

// Writes the bytes as the whole content of the file the item names: into a new file in the
// same folder, flushed and synced, then renamed over the old one, which keeps its content
// until then (and its permissions afterwards). A link to a regular file is followed and that
// file written in its own folder; the link stays. Only a regular file or a missing one is
// ever replaced, and only one this user may write by its permission bits, even a superuser:
// anything else is refused before any file is opened or made. On failure the old file is as
// it was and no new file is left behind. The stream faults apply: an open fault gives
// NotCreated, a write fault NotWritten.
SafeWriteResult writeFileReplacing(const FolderItem &item, const QByteArray &bytes);

// The result a write at the item would have, when it is known without writing anything:
// Refused, NotPermitted, or NotCreated for a folder or a path with no folder. None when the
// write may go ahead (it can still fail).
std::optional<SafeWriteResult> refusedWrite(const FolderItem &item);

// Whether a file can be written at the item: an existing file whose permission bits let this
// user write it (judged as for refusedWrite, so a superuser too is kept off a write-protected
// file), or a new name in an existing, writable folder.
bool canWriteItem(const FolderItem &item);

} // namespace platform
