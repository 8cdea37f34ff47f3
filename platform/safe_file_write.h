#pragma once

#include "platform/folder_item.h"

#include <QByteArray>

#include <QString>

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

// A new file beside the target for a writer that opens the file by its name itself (a PDF
// engine): it replaces the target only at commit(), as writeFileReplacing() does, and the
// target keeps its content until then. The target is judged, and the new file made, when the
// object is made. Uncommitted, the new file is removed when the object goes; when the process
// dies first, the next save of the target removes it. Only this process may write the new
// file in the meantime.
class FileReplacement
{
public:
    explicit FileReplacement(const FolderItem &target);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Why no new file was made: what writeFileReplacing() would have given (Refused,
    // NotPermitted or NotCreated). None when there is one.
    std::optional<SafeWriteResult> failure() const { return m_failure; }
    // The POSIX path of the new file to fill; empty when there is none.
    QString posixPath() const { return m_temporary; }
    // Flushed and synced, given the old file's mode bits and renamed over it: Written, else
    // NotWritten with the new file removed and the old one as it was. A write fault of the
    // streams fails it.
    SafeWriteResult commit();

private:
    std::optional<SafeWriteResult> m_failure;
    QString m_target;
    QString m_temporary;
    bool m_targetExists = false;
};

// The result a write at the item would have, when it is known without writing anything:
// Refused, NotPermitted, or NotCreated for a folder or a path with no folder. None when the
// write may go ahead (it can still fail).
std::optional<SafeWriteResult> refusedWrite(const FolderItem &item);

// Whether a file can be written at the item: an existing file whose permission bits let this
// user write it (judged as for refusedWrite, so a superuser too is kept off a write-protected
// file), or a new name in an existing, writable folder.
bool canWriteItem(const FolderItem &item);

} // namespace platform
