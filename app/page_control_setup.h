#pragma once

namespace platform {
class Canvas;
class ScrollBar;
} // namespace platform

// The set-up the pages' controls of one kind share.
namespace PageControlSetup {

// The grip of a splitter draws the vertical separator picture.
void splitterGrip(platform::Canvas &grip);
// A topic scrolls by the pixel, a tree by the row.
void verticalScrollBar(platform::ScrollBar &bar, int lineStep);

} // namespace PageControlSetup
