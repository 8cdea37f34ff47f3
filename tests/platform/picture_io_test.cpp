#include "platform/clipboard.h"
#include "platform/picture_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PictureFiles, WrittenByExtensionAndReadAs32Bits)
{
    QTemporaryDir dir;
    QImage p(7, 3, QImage::Format_RGB888);
    p.fill(qRgb(200, 100, 50));
    for (const char *name : {"a.png", "a.bmp", "a.jpg", "a.tif", "plain"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(platform::writePictureFile(p, path)) << name;
        const QImage read = platform::readPictureFile(path);
        EXPECT_EQ(read.size(), QSize(7, 3)) << name;
        EXPECT_EQ(read.format(), QImage::Format_ARGB32) << name;
    }
    EXPECT_FALSE(platform::writePictureFile(p, dir.filePath("a.nosuchformat")));
}

// A header that promises a picture beyond the readers' allocation limit is refused unread.
TEST(PictureFiles, DamagedOrTooLargeFilesReadAsNothing)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath("d.png");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG\r\n\x1a\nrubbish");
    f.close();
    EXPECT_TRUE(platform::readPictureFile(damaged).isNull());
    EXPECT_TRUE(platform::readPictureFile(dir.filePath("missing.png")).isNull());

    // A BMP header of 30000 x 30000 at 32 bits: 3.6 GB.
    QByteArray bmp(54, '\0');
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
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

TEST(Clipboard, CarriesPicturesBothWays)
{
    QImage p(5, 6, QImage::Format_ARGB32);
    p.fill(qRgb(1, 2, 3));
    platform::setClipboardPicture(p);
    ASSERT_TRUE(platform::clipboardHasPicture());
    const QImage back = platform::clipboardPicture();
    EXPECT_EQ(back.size(), QSize(5, 6));
    EXPECT_EQ(QColor(back.pixel(2, 2)), QColor(1, 2, 3));
    platform::setClipboardText(QStringLiteral("words"));
    EXPECT_FALSE(platform::clipboardHasPicture());
    EXPECT_TRUE(platform::clipboardPicture().isNull());
}

} // namespace
