// A picture's pixel string with the width and height a document gives beside it. Input: a
// first line "<width> <height>", then the pixel string.
#include "foundation/pixel_string.h"
#include "fuzz/fuzz_support.h"
#include "platform/text_compare.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A string that does not fit its size is reported in a box.
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const qsizetype eol = bytes.indexOf('\n');
    const QString header = QString::fromLatin1(bytes.left(eol < 0 ? 0 : eol));
    const QString pixels = QString::fromLatin1(eol < 0 ? bytes : bytes.mid(eol + 1));
    const qsizetype space = header.indexOf(u' ');
    const std::int32_t width = platform::leadingNumber(header.left(space));
    const std::int32_t height = space < 0 ? 0 : platform::leadingNumber(header.mid(space + 1));

    const QImage picture = ViewConst::PixelStringToPicture(width, height, pixels);
    if (picture.isNull())
        return 0;
    if (picture.width() != width || picture.height() != height)
        fuzz::fail("the picture is not the size it was given");
    // Upper-case hex digits are the stored form: they come back exactly.
    static const QRegularExpression storedForm(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-F]*")));
    if (storedForm.match(pixels).hasMatch() && ViewConst::PictureToPixelString(picture) != pixels)
        fuzz::fail("a stored pixel string does not survive decoding and encoding");
    return 0;
}
