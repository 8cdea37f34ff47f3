#pragma once

#include <QImage>

namespace platform {

class Window;

// The window's content area as it is drawn now, controls and all.
QImage grabWindow(Window &window);

} // namespace platform
