#pragma once

#include "app/t_button_palette.h"
#include "platform/window.h"
#include "tests/support/control_input.h"

#include <gtest/gtest.h>

// A click on a tool of the main window's control bar, where the user sees it: the tools the
// document shows sit side by side in slots of the palette's tool size, so a tool's place is
// its rank among the shown ones. Fails the test when the tool does not show.
inline bool clickControlBarTool(const platform::Window &window, std::int32_t tool)
{
    constexpr int kToolSize = 23;
    auto *palette = window.find<TButtonPalette>(QStringLiteral("SpeedBtnPalette"));
    if (!palette || !palette->GetVisible(tool)) {
        ADD_FAILURE() << "control bar tool " << tool << " does not show";
        return false;
    }
    int slot = 0;
    for (std::int32_t t = 1; t < tool; ++t)
        slot += palette->GetVisible(t) ? 1 : 0;
    return ControlInput::click(window, QStringLiteral("SpeedBtnPalette"),
                               QPoint(slot * kToolSize + kToolSize / 2, kToolSize / 2));
}
