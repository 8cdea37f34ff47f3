#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

// A picture stored as text: six upper-case hex digits (red, green, blue) per pixel, rows
// from the top, pixels from the left, no alpha. Its owner keeps the width and height.
namespace ViewConst {

// The empty string for no picture (a null image).
QString PictureToPixelString(const QImage &picture);

// A new 32-bit picture; none for the empty string. A string that is not exactly
// 6 x width x height digits, or a picture that cannot be made, shows message 343 and
// gives none.
QImage PixelStringToPicture(std::int32_t width, std::int32_t height, const QString &pixels);

} // namespace ViewConst
