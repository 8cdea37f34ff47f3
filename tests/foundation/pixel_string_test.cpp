/*
 * Checks that a picture turned into a string of hex digits, six per pixel, comes back with the
 * same size and colours. Most tests build a QImage from a list of colours with pictureOf, encode
 * it with PictureToPixelString, decode with PixelStringToPicture and compare the colours read back
 * by coloursOf. The refusal test also answers the message box that a bad size brings up.
 * GeneralConst::gConflictType is global state shared by the tests: 0 stands for no failure, and a
 * refused picture leaves 343 in it.
 */
#include "foundation/error_report.h"
#include "foundation/hex_unicode.h"
#include "foundation/message_modal.h"
#include "foundation/pixel_string.h"
#include "platform/modal.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ViewConst;

namespace {

// The list is indexed unchecked as y * w + x, so it must hold at least w * h colours. In a 2 x 2
// picture the pixel at x 0, y 1 takes entry 2.
QImage pictureOf(int w, int h, const std::vector<QRgb> &pixels, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, pixels[static_cast<std::size_t>(y * w + x)]);
    return image;
}

// The colour of every pixel as an opaque qRgb, rows from the top.
std::vector<QRgb> coloursOf(const QImage &image)
{
    // The alpha byte is forced to 0xFF because qRgb sets it in the expected colours; without that,
    // a format that keeps alpha could differ from them in alpha alone.
    std::vector<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.push_back(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

using PixelStringTest = ::testing::Test;

} // namespace

// One picture and its string. The list must hold width * height colours, and digits six times as
// many characters.
struct PixelCase
{
    const char *name;
    int width, height;
    std::vector<QRgb> pixels;
    QString digits;
};

// Each case is checked in both directions. In the mixed bytes case 18, 52 and 171 are 0x12, 0x34
// and 0xAB, so the pixel is written 1234AB: red, green, blue, with leading zeros kept.
TEST_F(PixelStringTest, PixelsGoRowByRowAsUpperCaseHex)
{
    const std::vector<PixelCase> cases = {
        {"one red pixel", 1, 1, {qRgb(255, 0, 0)}, "FF0000"},
        {"red then white", 2, 1, {qRgb(255, 0, 0), qRgb(255, 255, 255)}, "FF0000FFFFFF"},
        {"mixed bytes", 1, 1, {qRgb(18, 52, 171)}, "1234AB"},
        {"two by two", 2, 2, {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12)},
         "0102030405060708090A0B0C"},
        {"one column", 1, 3, {qRgb(0, 0, 0), qRgb(0xAB, 0xCD, 0xEF), qRgb(0, 0, 255)}, "000000ABCDEF0000FF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = pictureOf(c.width, c.height, c.pixels);
        EXPECT_EQ(PictureToPixelString(picture), c.digits);

        const QImage decoded = PixelStringToPicture(c.width, c.height, c.digits);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.size(), QSize(c.width, c.height));
        // The depth is checked by itself because coloursOf reads through QImage::pixel, which
        // gives the same colours whatever the depth.
        EXPECT_EQ(decoded.depth(), 32);
        EXPECT_EQ(coloursOf(decoded), c.pixels);
    }
}

// Whatever the picture's own format, its colours are what is stored; alpha is dropped.
TEST_F(PixelStringTest, EncodesTheColoursOfAnyFormat)
{
    // These colours are opaque, so storing them premultiplied changes nothing and all four formats
    // must give the same digits: 200, 100, 50 is C8 64 32.
    const std::vector<QRgb> colours = {qRgb(200, 100, 50), qRgb(0, 128, 255)};
    const QString digits = "C86432" "0080FF";
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                  QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(PictureToPixelString(pictureOf(2, 1, colours, format)), digits);
    }
    // Alpha 0x80 must not darken the colour. Blended onto black, 0x12 would come out near 0x09
    // instead of 12.
    const QImage translucent = pictureOf(1, 1, {qRgba(0x12, 0x34, 0x56, 0x80)}, QImage::Format_ARGB32);
    EXPECT_EQ(PictureToPixelString(translucent), "123456");
}

TEST_F(PixelStringTest, RandomPictureRoundTrips)
{
    // The fixed seed gives the same picture on every run, so a failure can be repeated.
    QRandomGenerator random(20240);
    // Unequal sides make a swap of width and height show up. 37 x 23 is 851 pixels, or 5106
    // digits.
    const int w = 37, h = 23;
    std::vector<QRgb> pixels;
    for (int i = 0; i < w * h; ++i)
        pixels.push_back(random.generate() | 0xFF000000u);
    const QImage picture = pictureOf(w, h, pixels);

    const QString digits = PictureToPixelString(picture);
    ASSERT_EQ(digits.size(), 6 * w * h);
    const QImage decoded = PixelStringToPicture(w, h, digits);
    EXPECT_EQ(coloursOf(decoded), pixels);
    EXPECT_EQ(PictureToPixelString(decoded), digits);
}

// No picture and the empty string stand for each other, without a word.
TEST_F(PixelStringTest, NoPictureIsTheEmptyString)
{
    EXPECT_EQ(PictureToPixelString(QImage()), QString());
    // With an empty string the size is not looked at, so 10 x 10 is no mismatch here and no
    // failure is recorded.
    EXPECT_TRUE(PixelStringToPicture(10, 10, QString()).isNull());
    EXPECT_TRUE(PixelStringToPicture(0, 0, QString()).isNull());
    EXPECT_EQ(GeneralConst::gConflictType, 0);
}

// Digits are read by the same rule as every other hex block of the file, lower case
// included, so a picture never reads differently from the bytes beside it.
TEST_F(PixelStringTest, DigitsDecodeByTheBlockRule)
{
    // The second half mixes cases and holds characters that are not hex digits. What they decode
    // to is not written down here; the test only asks that both decoders agree.
    const QString digits = "ff00aa" "4a7G-z";
    const QImage decoded = PixelStringToPicture(2, 1, digits);
    // Twelve digits make six bytes, three for each of the two pixels.
    QByteArray bytes(6, '\0');
    MemoryBlockHexToByte(digits.toLatin1(), bytes, 6);
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    EXPECT_EQ(coloursOf(decoded), std::vector<QRgb>({qRgb(b[0], b[1], b[2]), qRgb(b[3], b[4], b[5])}));
}

struct BadSizeCase
{
    const char *name;
    std::int32_t width, height;
    QString digits;
};

// The size comes from the file, apart from the string: it must describe the string
// exactly, or the picture is refused with the picture failure message, once.
TEST_F(PixelStringTest, SizeThatDoesNotFitTheStringIsRefused)
{
    // The two negative sizes matter because -1 x -1 is one pixel, which a test of the product
    // alone would accept for six digits.
    const std::vector<BadSizeCase> cases = {
        {"string too short", 2, 2, "FF0000FF0000FF0000"},
        {"string too long", 1, 1, "FF0000FF0000"},
        {"not whole pixels", 1, 1, "FF000"},
        {"zero width", 0, 1, "FF0000"},
        {"zero height", 1, 0, "FF0000"},
        {"negative sizes", -1, -1, "FF0000"},
        {"one negative size", -1, 2, "FF0000"},
        {"huge sizes", 0x7FFFFFFF, 0x7FFFFFFF, "FF0000"},
        // 6 x 3 x 715827883 wraps to 6 in 32 bits.
        {"size that wraps to the length", 3, 715827883, "FF0000"},
        {"wide and flat", 0x7FFFFFFF, 1, "FF0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left 343 behind, so it is cleared to prove that this case sets it
        // again.
        GeneralConst::gConflictType = 0;
        int boxes = 0;
        QString shown;
        // The responder must be in place before the decoding call, since it is what presses OK.
        // The cast to a reference throws if the window is not a MessageModal, so another kind of
        // box cannot pass unnoticed.
        platform::ResponderScope answer([&](platform::ModalRun &run) {
            ++boxes;
            shown = dynamic_cast<MessageModal &>(run.window()).MessageText.text();
            run.press("OK");
        });
        EXPECT_TRUE(PixelStringToPicture(c.width, c.height, c.digits).isNull());
        EXPECT_EQ(boxes, 1);
        EXPECT_TRUE(shown.startsWith("INSUFFICIENT RAM.")) << shown.toStdString();
        EXPECT_EQ(GeneralConst::gConflictType, 343);
    }
}
