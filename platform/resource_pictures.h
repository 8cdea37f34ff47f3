#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The program's pictures read by name: the tool icons ("toolleftarrowon", ...: an "on"
// picture in colour, an "off" one greyed), "verticalseparator" (the 8 x 20 grip of a
// splitter) and "tooltagon" (the tag button's icon). An unknown name gives a null picture.
QImage resourcePicture(const QString &name);

} // namespace platform
