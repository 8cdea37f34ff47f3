#pragma once

#include <QImage>

namespace platform {

// The picture drawn smoothly at width by height, over transparency, so a masked picture
// keeps its mask. A null picture when either size is not positive.
QImage scaledPicture(const QImage &picture, int width, int height);

} // namespace platform
