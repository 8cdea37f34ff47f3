#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The file read as a 32-bit picture by the installed image readers, the format found from
// its contents; null when no reader takes it, it is damaged, or decoding it would need more
// memory than the readers' allocation limit allows.
QImage readPictureFile(const QString &posixPath);

// Writes the picture in the format that the path's extension names (PNG for a name without
// one); false when no writer has that format or the file cannot be written.
bool writePictureFile(const QImage &picture, const QString &posixPath);

} // namespace platform
