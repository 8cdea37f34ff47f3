/*
 * Puts a Qt slider behind the Control interface; without a widget, reads give 0 and writes are
 * dropped. Range and value live in the Qt object alone, and its change signal reaches the owner
 * through onValueChanged. The slider starts horizontal and is turned to fit its shape when its
 * geometry changes.
 */
#include "platform/slider.h"

#include <QSlider>
#include <algorithm>

namespace platform {

Slider::Slider(Window &window, const QString &name) : Control(window, name, new QSlider(Qt::Horizontal))
{
    // The callback is looked up at each change, so it may be set or replaced after construction.
    QObject::connect(slider(), &QSlider::valueChanged, [this] {
        if (onValueChanged)
            onValueChanged();
    });
}

QSlider *Slider::slider() const { return static_cast<QSlider *>(widget()); }

int Slider::minimum() const { return widget() ? slider()->minimum() : 0; }

int Slider::maximum() const { return widget() ? slider()->maximum() : 0; }

void Slider::setRange(int minimum, int maximum)
{
    // (5, 2) becomes 5..5; a value of 8 is then pulled to 5, which fires onValueChanged.
    if (widget())
        slider()->setRange(minimum, std::max(minimum, maximum));
}

int Slider::value() const { return widget() ? slider()->value() : 0; }

void Slider::setValue(int value)
{
    if (widget())
        slider()->setValue(value);
}

int Slider::lineStep() const { return widget() ? slider()->singleStep() : 0; }

void Slider::setLineStep(int step)
{
    if (widget())
        slider()->setSingleStep(step);
}

int Slider::pageStep() const { return widget() ? slider()->pageStep() : 0; }

void Slider::setPageStep(int step)
{
    if (widget())
        slider()->setPageStep(step);
}

void Slider::geometryChanged()
{
    // Equal sides, such as 20 x 20, give a horizontal slider.
    if (widget())
        slider()->setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
}

} // namespace platform
