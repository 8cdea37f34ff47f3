#pragma once

#include "platform/control.h"

#include <functional>

class QScrollBar;

namespace platform {

// A scroll bar; vertical when taller than wide. The value stays within 0..maximum; every
// change of it fires onValueChanged, whether the user or code made it (a smaller maximum
// that pulls the value down included).
class ScrollBar : public Control
{
public:
    ScrollBar(Window &window, const QString &name);

    bool isVertical() const;
    int value() const;
    void setValue(int value);
    int maximum() const;
    void setMaximum(int maximum);
    int pageStep() const;
    void setPageStep(int step);
    // How far one click on an arrow moves the value.
    int lineStep() const;
    void setLineStep(int step);

    std::function<void()> onValueChanged;

protected:
    void geometryChanged() override;

private:
    QScrollBar *bar() const;
};

} // namespace platform
