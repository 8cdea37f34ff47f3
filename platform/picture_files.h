#pragma once

#include "platform/file_dialogs.h"
#include "platform/safe_file_write.h"

#include <QImage>
#include <QString>

namespace platform {

// The file read as a 32-bit picture by the installed image readers, the format found from
// its contents; null when no reader takes it, it is damaged or cut short, or decoding it
// would need more memory than the readers' allocation limit allows.
QImage readPictureFile(const QString &posixPath);

// The picture files the installed writers can make, by their extensions.
FileFilter writablePictureFiles();

// Whether the path's extension names a format the installed writers can make (a name without
// one is written as PNG).
bool canWritePictureFile(const QString &posixPath);

// Writes the picture in the format that the path's extension names (PNG for a name without
// one) through the safe write (safe_file_write.h): the file at the path keeps its content
// until the new one is complete. NotCreated when no writer has that format.
SafeWriteResult writePictureFile(const QImage &picture, const QString &posixPath);

} // namespace platform
