#include "platform/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cstdint>

namespace platform {

namespace {

// Whether JPEG data runs to its end-of-image marker, walked segment by segment. The readers
// decode a file cut short as far as it goes, fill the rest with grey and call it read.
bool jpegIsComplete(QByteArrayView data)
{
    const auto at = [&data](qsizetype i) { return std::uint8_t(data[i]); };
    const auto hasNoLength = [](std::uint8_t marker) {
        return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
    };
    if (data.size() < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < data.size()) {
        // Stray bytes between segments and fill bytes are passed over, as the readers do.
        if (at(i) != 0xFF || at(i + 1) == 0xFF) {
            ++i;
            continue;
        }
        const std::uint8_t marker = at(i + 1);
        if (marker == 0xD9)
            return true;
        if (hasNoLength(marker)) {
            i += 2;
            continue;
        }
        if (i + 3 >= data.size())
            return false;
        const qsizetype length = (qsizetype(at(i + 2)) << 8) | at(i + 3);
        if (length < 2)
            return false;
        i += 2 + length;
        // The entropy-coded data of a scan holds 0xFF only before a 0x00 or a restart marker.
        if (marker == 0xDA) {
            while (i + 1 < data.size() && !(at(i) == 0xFF && !hasNoLength(at(i + 1))))
                ++i;
        }
    }
    return false;
}

bool isCompleteJpegFile(const QString &posixPath)
{
    QFile file(posixPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (const uchar *mapped = file.map(0, file.size()))
        return jpegIsComplete(QByteArrayView(mapped, file.size()));
    return jpegIsComplete(file.readAll());
}

// The writer's format for the path: its extension, PNG for a name without one.
QByteArray formatOf(const QString &posixPath)
{
    const QByteArray format = QFileInfo(posixPath).suffix().toLower().toLatin1();
    return format.isEmpty() ? QByteArrayLiteral("png") : format;
}

} // namespace

QImage readPictureFile(const QString &posixPath)
{
    // The reader refuses, rather than allocates, a picture beyond its allocation limit.
    QImageReader reader(posixPath);
    reader.setDecideFormatFromContent(true);
    if (reader.format() == "jpeg" && !isCompleteJpegFile(posixPath))
        return {};
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {};
    return picture.convertToFormat(QImage::Format_ARGB32);
}

FileFilter writablePictureFiles()
{
    FileFilter filter{QStringLiteral("Pictures"), {}};
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        filter.extensions << u'.' + QString::fromLatin1(format);
    return filter;
}

bool canWritePictureFile(const QString &posixPath)
{
    return QImageWriter::supportedImageFormats().contains(formatOf(posixPath));
}

SafeWriteResult writePictureFile(const QImage &picture, const QString &posixPath)
{
    if (picture.isNull() || !canWritePictureFile(posixPath))
        return SafeWriteResult::NotCreated;
    // Made whole in memory first: the file is replaced only by a complete picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formatOf(posixPath));
    if (!writer.write(picture))
        return SafeWriteResult::NotCreated;
    buffer.close();
    return writeFileReplacing(FolderItem::fromPosixPath(posixPath), bytes);
}

} // namespace platform
