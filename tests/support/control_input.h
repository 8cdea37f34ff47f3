#pragma once

#include "platform/window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

// A control of a window reached as the user reaches it: found by its name and sent the mouse
// events the window system would send its widget, so the window's own binding of the control
// runs, or nothing does when it is missing or wrong. The window itself need not be on screen.
// Each function fails the test and returns false when the user could not reach the control.
namespace ControlInput {

namespace detail {

inline void mouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The middle of a row of a list, in its viewport; an invalid point when the row does not show.
// A click at `at`, or a double click: press, release, and for the second a double-click
// press and its release, as the window system delivers them.
inline void clickOn(QWidget *widget, QPoint at, bool twice)
{
    mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
    if (twice) {
        mouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
}

inline QPoint rowMiddle(QTreeWidget *tree, int row)
{
    QTreeWidgetItem *item = tree->topLevelItem(row);
    if (!item)
        return QPoint(-1, -1);
    tree->doItemsLayout();
    const QRect box = tree->visualItemRect(item);
    return box.isEmpty() || !tree->viewport()->rect().contains(box.center()) ? QPoint(-1, -1) : box.center();
}

} // namespace detail

// The control's widget when the user could reach it: there, shown on its window and enabled.
inline QWidget *reachable(const platform::Window &window, const QString &name)
{
    platform::Control *control = window.control(name);
    QWidget *widget = control ? control->widget() : nullptr;
    if (!widget) {
        ADD_FAILURE() << "no control " << name.toStdString() << " on " << window.title().toStdString();
        return nullptr;
    }
    if (!widget->isVisibleTo(window.contentWidget())) {
        ADD_FAILURE() << name.toStdString() << " does not show";
        return nullptr;
    }
    if (!widget->isEnabled()) {
        ADD_FAILURE() << name.toStdString() << " is disabled";
        return nullptr;
    }
    return widget;
}

// A left-button press and release at `at` of the control.
inline bool click(const platform::Window &window, const QString &name, QPoint at)
{
    QWidget *widget = reachable(window, name);
    if (!widget)
        return false;
    detail::clickOn(widget, at, false);
    return true;
}

// A click on the middle of the control (a button, a check box).
inline bool click(const platform::Window &window, const QString &name)
{
    QWidget *widget = reachable(window, name);
    return widget && click(window, name, widget->rect().center());
}

// The pointer moved over the control to `at`, no button down.
inline bool moveOver(const platform::Window &window, const QString &name, QPoint at)
{
    QWidget *widget = reachable(window, name);
    if (!widget)
        return false;
    detail::mouse(widget, QEvent::MouseMove, at, Qt::NoButton);
    return true;
}

// The wheel turned over the control at `at` by `notches` (positive: towards the user, which
// scrolls down); turned sideways, positive notches scroll to the right.
inline bool turnWheel(const platform::Window &window, const QString &name, QPoint at, int notches,
                      Qt::Orientation orientation = Qt::Vertical)
{
    QWidget *widget = reachable(window, name);
    if (!widget)
        return false;
    const QPoint angle = orientation == Qt::Vertical ? QPoint(0, -120 * notches) : QPoint(-120 * notches, 0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(widget, &event);
    return true;
}

// A click, or a double click, on the middle of a row of a list.
inline bool clickRow(const platform::Window &window, const QString &name, int row, bool twice = false)
{
    auto *tree = qobject_cast<QTreeWidget *>(reachable(window, name));
    if (!tree)
        return false;
    const QPoint at = detail::rowMiddle(tree, row);
    if (at.x() < 0) {
        ADD_FAILURE() << "row " << row << " of " << name.toStdString() << " does not show";
        return false;
    }
    QWidget *viewport = tree->viewport();
    detail::clickOn(viewport, at, twice);
    return true;
}

inline bool doubleClickRow(const platform::Window &window, const QString &name, int row)
{
    return clickRow(window, name, row, true);
}

// A click, or a double click, on the empty part of a list below its last row.
inline bool clickBelowRows(const platform::Window &window, const QString &name, bool twice = false)
{
    auto *tree = qobject_cast<QTreeWidget *>(reachable(window, name));
    if (!tree)
        return false;
    tree->doItemsLayout();
    QWidget *viewport = tree->viewport();
    const QPoint at(viewport->width() / 2, viewport->height() - 3);
    if (tree->itemAt(at)) {
        ADD_FAILURE() << name.toStdString() << " has no room below its last row";
        return false;
    }
    detail::clickOn(viewport, at, twice);
    return true;
}

inline bool doubleClickBelowRows(const platform::Window &window, const QString &name)
{
    return clickBelowRows(window, name, true);
}

} // namespace ControlInput
