#pragma once

#include "platform/control.h"

#include <functional>

class QSlider;

namespace platform {

// A slider over a range of whole numbers; horizontal when wider than tall. The value stays
// within minimum..maximum, and every change of it fires onValueChanged.
class Slider : public Control
{
public:
    Slider(Window &window, const QString &name);

    int minimum() const;
    int maximum() const;
    // A range whose maximum lies below its minimum is taken as minimum..minimum.
    void setRange(int minimum, int maximum);
    int value() const;
    void setValue(int value);
    // How far an arrow key moves the value, and a click beside the thumb.
    int lineStep() const;
    void setLineStep(int step);
    int pageStep() const;
    void setPageStep(int step);

    std::function<void()> onValueChanged;

protected:
    void geometryChanged() override;

private:
    QSlider *slider() const;
};

} // namespace platform
