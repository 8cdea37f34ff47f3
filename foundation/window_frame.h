#pragma once

namespace platform {
class Window;
} // namespace platform

// The grow (resize), zoom (maximise) and collapse (minimise) boxes of a window's frame.
// Each call adds or removes its one box; nothing else of the window changes, and its size
// limits stay the caller's business. A window whose frame cannot carry the box ignores it.
namespace GeneralLib {

void SetWindowGrowBox(platform::Window &window, bool on);
void SetWindowZoomBox(platform::Window &window, bool on);
void SetWindowCollapseBox(platform::Window &window, bool on);

} // namespace GeneralLib
