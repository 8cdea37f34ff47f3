/*
 * Returns a slot's picture, decoding its pixel string first if need be and storing the result
 * through the const document.
 */
#include "images/decoded_picture.h"

#include "document/help_document.h"
#include "foundation/pixel_string.h"

QImage decodedPicture(const HelpDocument &doc, std::int32_t id)
{
    if (id < 1 || id > HelpDocument::MaxImages)
        return {};
    if (!doc.fImage[id].isNull() || doc.fImagePixelString[id].isEmpty() || doc.pictureFailed(id))
        return doc.fImage[id];
    const std::int32_t width = doc.fImageX[id];
    const std::int32_t height = doc.fImageY[id];
    const QString pixels = doc.fImagePixelString[id];
    QImage picture = ViewConst::PixelStringToPicture(width, height, pixels);
    // Compared by value with the copies taken before decoding; a picture stored meanwhile wins
    // over this one.
    const bool unchanged = doc.fImagePixelString[id] == pixels && doc.fImageX[id] == width && doc.fImageY[id] == height;
    if (!unchanged || !doc.fImage[id].isNull())
        return doc.fImage[id];
    if (picture.isNull())
        doc.notePictureFailed(id);
    doc.fImage[id] = picture;
    return picture;
}
