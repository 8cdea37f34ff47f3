/*
 * Takes pictures through files and the clipboard and checks what comes back. The file tests write
 * into a temporary folder of their own, either with writePictureFile or byte by byte to get a
 * damaged file, and then read with readPictureFile, where a null image means that the file was
 * refused. The JPEG cases share one test body: it writes a whole file, lets the case change the
 * bytes, and reads the result. The clipboard test sets a picture, then a text in its place.
 */
#include "platform/clipboard.h"
#include "platform/picture_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

TEST(PictureFiles, WrittenByExtensionAndReadAs32Bits)
{
    QTemporaryDir dir;
    QImage p(7, 3, QImage::Format_RGB888);
    p.fill(qRgb(200, 100, 50));
    // The last name has no extension and must still be written and read back. Only size and format
    // are compared, since JPEG does not keep exact colours.
    for (const char *name : {"a.png", "a.bmp", "a.jpg", "a.tif", "plain"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(platform::writePictureFile(p, path), platform::SafeWriteResult::Written) << name;
        const QImage read = platform::readPictureFile(path);
        EXPECT_EQ(read.size(), QSize(7, 3)) << name;
        EXPECT_EQ(read.format(), QImage::Format_ARGB32) << name;
    }
    // An extension without a writer must fail before a file appears, so the folder is checked as
    // well as the result.
    EXPECT_EQ(platform::writePictureFile(p, dir.filePath("a.nosuchformat")), platform::SafeWriteResult::NotCreated);
    EXPECT_FALSE(QFile::exists(dir.filePath("a.nosuchformat")));
}

// A header that promises a picture beyond the readers' allocation limit is refused unread.
TEST(PictureFiles, DamagedOrTooLargeFilesReadAsNothing)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath("d.png");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The eight signature bytes are those of a real PNG, so a reader that goes by them takes the
    // file for one and has to fail on what follows.
    f.write("\x89PNG\r\n\x1a\nrubbish");
    f.close();
    EXPECT_TRUE(platform::readPictureFile(damaged).isNull());
    EXPECT_TRUE(platform::readPictureFile(dir.filePath("missing.png")).isNull());

    // A BMP header of 30000 x 30000 at 32 bits: 3.6 GB.
    QByteArray bmp(54, '\0');
    // BMP numbers are stored with the lowest byte first: 30000 is 0x7530 and goes in as 30 75 00
    // 00.
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    // File size and pixel offset are both 54, the 14 bytes of the file header plus the 40 of the
    // info header, so the file ends where its pixels would begin.
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 30000);
    put32(22, 30000);
    bmp[26] = 1;
    bmp[28] = 32;
    const QString huge = dir.filePath("huge.bmp");
    QFile h(huge);
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.write(bmp);
    h.close();
    EXPECT_TRUE(platform::readPictureFile(huge).isNull());
}

// A JPEG file as a test makes it from a whole one.
struct JpegCase
{
    const char *name;
    // Gets the bytes of the complete file and returns those to be written for the case.
    std::function<QByteArray(const QByteArray &whole)> make;
    bool reads;
};

void PrintTo(const JpegCase &c, std::ostream *os) { *os << c.name; }

class JpegFiles : public ::testing::TestWithParam<JpegCase>
{
};

// The readers decode a JPEG cut short as far as it goes and fill the rest with grey; such a
// file is damaged, and reads as nothing.
TEST_P(JpegFiles, ReadOnlyWhenTheyRunToTheirEnd)
{
    QTemporaryDir dir;
    QImage picture(64, 48, QImage::Format_RGB32);
    // The channels stay within 0 to 255: 63 * 4 is 252, 47 * 5 is 235, and the product is taken
    // modulo 256.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    const QString wholePath = dir.filePath("whole.jpg");
    ASSERT_EQ(platform::writePictureFile(picture, wholePath), platform::SafeWriteResult::Written);
    QFile whole(wholePath);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = GetParam().make(whole.readAll());
    const QString path = dir.filePath("case.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes; without it the reader could find a file shorter than the
    // case made it.
    file.close();
    const QImage read = platform::readPictureFile(path);
    EXPECT_EQ(!read.isNull(), GetParam().reads);
    if (GetParam().reads) {
        EXPECT_EQ(read.size(), QSize(64, 48));
    }
}

// Offset of the first FF DA, the marker that starts a scan. With the scan at 600 in a file of 1000
// bytes, CutInItsScan keeps (600 + 1000) / 2 = 800 bytes, which ends halfway through the scan
// data.
qsizetype scanStart(const QByteArray &jpeg) { return jpeg.indexOf("\xFF\xDA"); }

// Dropping the last two bytes takes away FF D9, the end-of-image marker, while the picture data
// stays complete; that alone must make the file read as nothing.
INSTANTIATE_TEST_SUITE_P(
    PictureFiles, JpegFiles,
    ::testing::Values(
        JpegCase{"Whole", [](const QByteArray &b) { return b; }, true},
        JpegCase{"WithBytesAfterItsEnd", [](const QByteArray &b) { return b + "trailing"; }, true},
        JpegCase{"CutInItsScan", [](const QByteArray &b) { return b.left((scanStart(b) + b.size()) / 2); }, false},
        JpegCase{"CutBeforeItsScan", [](const QByteArray &b) { return b.left(scanStart(b)); }, false},
        JpegCase{"WithoutItsEndMarker", [](const QByteArray &b) { return b.chopped(2); }, false}),
    [](const ::testing::TestParamInfo<JpegCase> &info) { return std::string(info.param.name); });

TEST(Clipboard, CarriesPicturesBothWays)
{
    QImage p(5, 6, QImage::Format_ARGB32);
    p.fill(qRgb(1, 2, 3));
    platform::setClipboardPicture(p);
    ASSERT_TRUE(platform::clipboardHasPicture());
    const QImage back = platform::clipboardPicture();
    EXPECT_EQ(back.size(), QSize(5, 6));
    // A QColor made from a QRgb ignores the alpha, so this compares red, green and blue only.
    EXPECT_EQ(QColor(back.pixel(2, 2)), QColor(1, 2, 3));
    // Text replaces the whole clipboard content, so the picture set before must no longer be
    // offered.
    platform::setClipboardText(QStringLiteral("words"));
    EXPECT_FALSE(platform::clipboardHasPicture());
    EXPECT_TRUE(platform::clipboardPicture().isNull());
}

} // namespace
