// A picture file as the image library adds it: read by the installed image readers, passed
// through the size check with "No" to the question, made into its pixel string.
#include "document/help_document.h"
#include "foundation/pixel_string.h"
#include "fuzz/fuzz_support.h"
#include "images/image_library_dlg.h"
#include "platform/modal.h"
#include "platform/picture_files.h"
#include "tests/doubles/recording_image_host.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const platform::ResponderScope answers([](platform::ModalRun &run) {
        if (!run.press(QStringLiteral("No")))
            run.cancel();
    });
    static const QString path = fuzz::scratchPath(QStringLiteral("picture"));
    fuzz::writeInputFile(path, data, size);
    const QImage source = platform::readPictureFile(path);
    if (source.isNull())
        return 0;
    if (source.format() != QImage::Format_ARGB32)
        fuzz::fail("a picture read is not 32 bits");
    // Pixel strings of very large pictures only measure the fuzzer's memory.
    if (std::int64_t(source.width()) * source.height() > 1000000)
        return 0;

    static HelpDocument doc;
    static RecordingImageHost host(doc);
    doc.fImageSizeLimit = 200;
    ImageLibraryDlg &library = host.imageLibraryDlg();
    QImage result;
    QString pixels;
    if (!library.ProcessImage(source, result, pixels))
        return 0;
    if (result.size() != source.size())
        fuzz::fail("\"No\" changed the picture's size");
    if (pixels.size() != 6 * qsizetype(result.width()) * result.height())
        fuzz::fail("the pixel string does not hold every pixel");
    const QImage back = ViewConst::PixelStringToPicture(result.width(), result.height(), pixels);
    if (back.size() != result.size() || back.pixel(0, 0) != (result.pixel(0, 0) | 0xff000000u))
        fuzz::fail("the pixel string does not read back");
    return 0;
}
