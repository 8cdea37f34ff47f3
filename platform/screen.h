#pragma once

#include <QRect>

namespace platform {

// The primary screen's area that windows may use (without panels and docks), in screen
// pixels; empty without a screen.
QRect availableScreenGeometry();

// The pointer's horizontal position on the screen.
int pointerScreenX();

} // namespace platform
