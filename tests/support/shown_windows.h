#pragma once

#include "tests/support/control_input.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

// The windows a program shows besides the one a test holds (a window it made for itself and
// keeps to itself), reached as the user reaches them: by their title on the screen, and their
// controls by name, clicked where they show.
namespace ShownWindows {

// Makes the window the active one, as the user's click on it does, once the window system's
// reports still pending are handled: a report that a window shown since is active, for a window
// already gone, would take the activation from it later, in whatever event loop runs next.
inline bool activate(QWidget *window)
{
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window);
    return QApplication::activeWindow() == window;
}

// The shown top-level window of this title; null when none shows.
inline QWidget *titled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

// The control of that name on the shown window, when the user could reach it: showing and
// enabled. Fails the test and gives null otherwise.
inline QWidget *reachable(const QString &title, const QString &name)
{
    QWidget *window = titled(title);
    if (!window) {
        ADD_FAILURE() << "no window \"" << title.toStdString() << "\" shows";
        return nullptr;
    }
    auto *control = window->findChild<QWidget *>(name);
    if (!control || !control->isVisibleTo(window) || !control->isEnabled()) {
        ADD_FAILURE() << name.toStdString() << " cannot be reached on \"" << title.toStdString() << '"';
        return nullptr;
    }
    return control;
}

// A click on the middle of the control.
inline bool click(const QString &title, const QString &name)
{
    QWidget *control = reachable(title, name);
    if (!control)
        return false;
    UserInput::click(control, control->rect().center());
    return true;
}

// A click on the middle of a row of a list.
inline bool clickRow(const QString &title, const QString &name, int row)
{
    auto *tree = qobject_cast<QTreeWidget *>(reachable(title, name));
    if (!tree)
        return false;
    const QPoint at = ControlInput::detail::rowMiddle(tree, row);
    if (at.x() < 0) {
        ADD_FAILURE() << "row " << row << " of " << name.toStdString() << " does not show";
        return false;
    }
    UserInput::click(tree->viewport(), at);
    return true;
}

// The rows of a list, as it shows them.
inline QStringList rows(const QString &title, const QString &name)
{
    QStringList texts;
    if (auto *tree = qobject_cast<QTreeWidget *>(reachable(title, name)))
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            texts << tree->topLevelItem(row)->text(0);
    return texts;
}

} // namespace ShownWindows
