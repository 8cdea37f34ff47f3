#pragma once

#include <QRect>
#include <vector>

namespace platform {

// The primary screen's area that windows may use (without panels and docks), in screen
// pixels; empty without a screen.
QRect availableScreenGeometry();

// Every screen's whole area, in screen pixels of the virtual desktop; none without a screen.
std::vector<QRect> screenGeometries();

// The area all screens together span; empty without a screen.
QRect virtualDesktopGeometry();

// The pointer's horizontal position on the screen.
int pointerScreenX();

} // namespace platform
