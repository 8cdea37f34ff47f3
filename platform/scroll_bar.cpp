/*
 * Wraps a Qt scroll bar so that, without a widget, the public getters give 0 or false and the
 * setters do nothing. Qt keeps the value in range and signals its changes, which the constructor
 * passes on to onValueChanged. A resize chooses the orientation.
 */
#include "platform/scroll_bar.h"

#include <QScrollBar>
#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(Window &window, const QString &name) : Control(window, name, new QScrollBar)
{
    // Qt's default maximum is 99; 0..0 leaves nothing to scroll until setMaximum().
    bar()->setRange(0, 0);
    QObject::connect(bar(), &QScrollBar::valueChanged, [this] {
        if (onValueChanged)
            onValueChanged();
    });
}

QScrollBar *ScrollBar::bar() const { return static_cast<QScrollBar *>(widget()); }

bool ScrollBar::isVertical() const { return widget() && bar()->orientation() == Qt::Vertical; }

int ScrollBar::value() const { return widget() ? bar()->value() : 0; }

void ScrollBar::setValue(int value)
{
    if (widget())
        bar()->setValue(value);
}

int ScrollBar::maximum() const { return widget() ? bar()->maximum() : 0; }

void ScrollBar::setMaximum(int maximum)
{
    // With minimum 0, a maximum of -5 becomes 0.
    if (widget())
        bar()->setMaximum(std::max(bar()->minimum(), maximum));
}

int ScrollBar::pageStep() const { return widget() ? bar()->pageStep() : 0; }

void ScrollBar::setPageStep(int step)
{
    if (widget())
        bar()->setPageStep(step);
}

int ScrollBar::lineStep() const { return widget() ? bar()->singleStep() : 0; }

void ScrollBar::setLineStep(int step)
{
    if (widget())
        bar()->setSingleStep(step);
}

void ScrollBar::geometryChanged()
{
    // A square bar is vertical, where a square Slider is horizontal.
    if (widget())
        bar()->setOrientation(height() >= width() ? Qt::Vertical : Qt::Horizontal);
}

} // namespace platform
