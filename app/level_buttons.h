#pragma once

#include "platform/group_box.h"
#include "platform/radio_button.h"
#include "platform/window.h"

#include <array>
#include <cstdint>

// The "Change Nesting Level" buttons that the move and group dialogs share: -3 to +3 in one
// radio group.

inline platform::RadioButton &levelButton(platform::Window &window, const platform::GroupBox &group,
                                          const char *name, const char *caption, int left, int top)
{
    auto &button = window.add<platform::RadioButton>(QString::fromLatin1(name), left, top, 40, 20, &group);
    button.setCaption(QString::fromLatin1(caption));
    return button;
}

// The change the button that is on stands for, given the buttons from -3 to +3; 0 when none is.
inline std::int32_t levelOffsetOf(const std::array<const platform::RadioButton *, 7> &minus3ToPlus3)
{
    for (std::size_t i = 0; i < minus3ToPlus3.size(); ++i) {
        if (minus3ToPlus3[i]->value())
            return static_cast<std::int32_t>(i) - 3;
    }
    return 0;
}
