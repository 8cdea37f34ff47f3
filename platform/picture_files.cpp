#include "platform/picture_files.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace platform {

QImage readPictureFile(const QString &posixPath)
{
    // The reader refuses, rather than allocates, a picture beyond its allocation limit.
    QImageReader reader(posixPath);
    reader.setDecideFormatFromContent(true);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {};
    return picture.convertToFormat(QImage::Format_ARGB32);
}

bool writePictureFile(const QImage &picture, const QString &posixPath)
{
    if (picture.isNull())
        return false;
    // A name without an extension gets the platform's common picture format.
    QByteArray format = QFileInfo(posixPath).suffix().toLower().toLatin1();
    if (format.isEmpty())
        format = "png";
    if (!QImageWriter::supportedImageFormats().contains(format))
        return false;
    QImageWriter writer(posixPath, format);
    return writer.write(picture);
}

} // namespace platform
