#pragma once

#include "platform/folder_item.h"

#include <QByteArray>

// Replacing a file's whole content so that a failure can never cost the old content.
namespace platform {

enum class SafeWriteResult {
    Written,
    NotCreated, // no new file could be made beside the old one
    NotWritten, // the new file was made but could not be filled, synced or put in place
};

// Writes the bytes as the whole content of the file the item names: into a new file in the
// same folder, flushed and synced, then renamed over the old one, which keeps its content
// until then (and its permissions afterwards). A link is followed. On failure the old file
// is as it was and no new file is left behind. The stream faults apply: an open fault gives
// NotCreated, a write fault NotWritten.
SafeWriteResult writeFileReplacing(const FolderItem &item, const QByteArray &bytes);

// Whether a file can be written at the item: an existing file that is writable, or a new
// name in an existing, writable folder.
bool canWriteItem(const FolderItem &item);

} // namespace platform
