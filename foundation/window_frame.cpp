/*
 * Passes each frame box setting straight to the window, which must outlive only the call itself.
 */
#include "foundation/window_frame.h"

#include "platform/window.h"

void GeneralLib::SetWindowGrowBox(platform::Window &window, bool on) { window.setGrowBox(on); }

void GeneralLib::SetWindowZoomBox(platform::Window &window, bool on) { window.setZoomBox(on); }

void GeneralLib::SetWindowCollapseBox(platform::Window &window, bool on)
{
    window.setCollapseBox(on);
}
