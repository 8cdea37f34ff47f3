#pragma once

#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>

namespace platform {

// A dialog's controls made and given their text in one step, as its constructor lists them.
template <class T>
T &captioned(T &control, const QString &caption)
{
    control.setCaption(caption);
    return control;
}

inline StaticText &addLabel(Window &window, const QString &name, const QString &text, int left, int top, int width,
                            int height = 20)
{
    auto &label = window.add<StaticText>(name, left, top, width, height);
    label.setText(text);
    return label;
}

} // namespace platform
