#pragma once

#include <QImage>

// The outline's tiny icons, 16 by 16 with transparent surroundings: a page for a topic, an
// open and a closed book for a topic whose children are listed or not.
namespace TreeIcons {

QImage topic();
QImage bookOpen();
QImage bookClosed();

} // namespace TreeIcons
