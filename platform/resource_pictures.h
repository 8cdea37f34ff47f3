#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The program's pictures read by name: the tool icons ("toolleftarrowon", ...: an "on"
// picture in colour, an "off" one greyed), "verticalseparator" (the 8 x 20 grip of a
// splitter), "tooltagon" (the tag button's icon), "style1" to "style8" (the image layouts)
// and the 100 x 100 stand-ins of a picture: "UndefinedPicture" (none chosen), "nopicture"
// (an empty slot), "pictureloading" (not decoded yet), and "aboutpicture" (the About box's
// 306 x 76 banner). An unknown name gives a null picture.
QImage resourcePicture(const QString &name);

} // namespace platform
