#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A left-button press at `at` of the widget, as the window system delivers it.
inline void pressAt(QWidget *widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// A press and its release at `at` of the widget.
inline void clickAt(QWidget *widget, QPoint at)
{
    pressAt(widget, at);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}
