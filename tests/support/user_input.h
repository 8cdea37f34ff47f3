#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Input as the window system hands it over: the events are spontaneous, so a click moves the
// keyboard focus by the focus policies on its way, and typed keys go to whatever holds the
// focus, as they do for the user.
namespace UserInput {

inline void send(QWidget *widget, QEvent &event)
{
    // sendEvent would clear the mark again.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

// A left-button press and release at `at` of the widget.
inline void click(QWidget *widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    send(widget, press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    send(widget, release);
}

// The characters typed one by one into the widget holding the focus; false when none does.
inline bool type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        send(focus, press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        send(focus, release);
    }
    return true;
}

} // namespace UserInput
