/*
 * Turns a picture into hex text and back, one row at a time. Each direction moves a row through
 * two buffers, three bytes and six digits per pixel, and the byte and digit helpers convert
 * between them, so the text is the rows joined without separators. The size is not in the text, so
 * the reader needs the same width and height the writer saw. Failures in both directions end in
 * one report box and an empty result, while empty input gives an empty result silently.
 */
#include "foundation/pixel_string.h"

#include "foundation/error_report.h"
#include "foundation/hex_unicode.h"
#include "foundation/report_boxes.h"
#include "platform/yield.h"

#include <QByteArray>
#include <exception>
#include <limits>

namespace ViewConst {

namespace {

// The largest width whose 6 x width digit count still fits 32 bits: 2147483647 / 6 = 357913941.
constexpr std::int32_t kPictureFailure = 343; // "INSUFFICIENT RAM. ..."

// Rows go through the byte <-> digit helpers one at a time, whose counts are 32-bit.
constexpr std::int64_t kMaxWidth = std::numeric_limits<std::int32_t>::max() / 6;

// The code must be set before the call, because the box without an argument shows whatever report
// is current.
void reportFailure()
{
    GeneralConst::gConflictType = kPictureFailure;
    GeneralLib::PoseConflictDialog();
}

} // namespace

QString PictureToPixelString(const QImage &picture)
{
    if (picture.isNull())
        return QString();
    try {
        // Both 32-bit forms hold the colour unpremultiplied, so it is read as it stands.
        QImage image = picture;
        if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
            image = picture.convertToFormat(QImage::Format_ARGB32);
        const std::int64_t w = image.width();
        const std::int64_t h = image.height();
        // A failed conversion gives a null image, so this test comes after it and before any row
        // is read.
        if (image.isNull() || w > kMaxWidth) {
            reportFailure();
            return QString();
        }
        QByteArray bytes(3 * w, Qt::Uninitialized);
        QByteArray digits(6 * w, Qt::Uninitialized);
        // A 2 x 3 picture gives 36 characters, 12 for each row; the loops write every one, so the
        // uninitialized text never shows.
        QString result(6 * w * h, Qt::Uninitialized);
        auto *out = reinterpret_cast<char16_t *>(result.data());
        for (std::int64_t y = 0; y < h; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(static_cast<int>(y)));
            auto *b = reinterpret_cast<unsigned char *>(bytes.data());
            for (std::int64_t x = 0; x < w; ++x, b += 3) {
                b[0] = static_cast<unsigned char>(qRed(line[x]));
                b[1] = static_cast<unsigned char>(qGreen(line[x]));
                b[2] = static_cast<unsigned char>(qBlue(line[x]));
            }
            MemoryBlockByteToHex(bytes, digits, static_cast<std::int32_t>(3 * w));
            const char *d = digits.constData();
            // Widens each one-byte digit to a UTF-16 unit.
            for (std::int64_t k = 0; k < 6 * w; ++k)
                *out++ = static_cast<char16_t>(static_cast<unsigned char>(d[k]));
            platform::yieldSteps(static_cast<std::uint32_t>(w)); // once per pixel
            platform::yield();
        }
        return result;
    } catch (const std::exception &) {
        reportFailure();
        return QString();
    }
}

QImage PixelStringToPicture(std::int32_t width, std::int32_t height, const QString &pixels)
{
    if (pixels.isEmpty())
        return QImage();
    // The size comes from the file beside the string: it must describe the string exactly
    // before anything is allocated from it.
    const std::int64_t count = std::int64_t(width) * height;
    // Comparing count with size / 6 first keeps count * 6 from overflowing; the product then
    // catches leftover digits. For 2 x 2 and 25 digits, 25 / 6 is 4 and passes, but 24 is not 25.
    if (width <= 0 || height <= 0 || width > kMaxWidth || count > pixels.size() / 6
        || count * 6 != pixels.size()) {
        reportFailure();
        return QImage();
    }
    try {
        QImage picture(width, height, QImage::Format_RGB32);
        if (picture.isNull()) {
            reportFailure();
            return QImage();
        }
        QByteArray digits(6 * std::int64_t(width), Qt::Uninitialized);
        QByteArray bytes(3 * std::int64_t(width), Qt::Uninitialized);
        const auto *in = reinterpret_cast<const char16_t *>(pixels.constData());
        for (std::int32_t y = 0; y < height; ++y) {
            char *d = digits.data();
            for (std::int32_t k = 0; k < 6 * width; ++k)
                d[k] = static_cast<char>(*in++); // the digits are ASCII
            MemoryBlockHexToByte(digits, bytes, 3 * width);
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
            // qRgb sets the alpha byte to 255, as the RGB32 format expects.
            for (std::int32_t x = 0; x < width; ++x, b += 3)
                line[x] = qRgb(b[0], b[1], b[2]);
            platform::yieldSteps(static_cast<std::uint32_t>(width)); // once per pixel
            platform::yield();
        }
        return picture;
    } catch (const std::exception &) {
        reportFailure();
        return QImage();
    }
}

} // namespace ViewConst
