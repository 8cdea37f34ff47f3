#pragma once

#include "platform/window.h"
#include "tests/support/mouse_input.h"
#include "tests/support/user_input.h"
#include "tests/support/wait_for.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// The window's bar as the user sees it: one row per menu title and per item ("-" a separator,
// "(off)" after a disabled item), read with the menus opened, so their enabling is current.
inline QStringList shownMenus(platform::Window &window)
{
    QStringList rows;
    auto *bar = qobject_cast<QMenuBar *>(window.menuBarWidget());
    if (!bar)
        return rows;
    for (QAction *title : bar->actions()) {
        rows << title->text();
        QMenu *menu = title->menu();
        if (!menu)
            continue;
        emit menu->aboutToShow();
        for (QAction *item : menu->actions())
            rows << QStringLiteral("  ") + (item->isSeparator() ? QStringLiteral("-") : item->text()) +
                        (item->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return rows;
}

// Chooses an item of the window's bar by the mouse: a click on the menu's title, then on the
// item (found by its name). False when the window does not show, the menu or the item is not
// there or the menu did not open.
inline bool clickMenuItem(platform::Window &window, const QString &menuTitle, const QString &itemName)
{
    auto *bar = qobject_cast<QMenuBar *>(window.menuBarWidget());
    if (!bar || !bar->isVisible())
        return false;
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        if (title->text() != menuTitle || !menu)
            continue;
        // As the window system delivers it: the click moves the focus if anything takes it there.
        UserInput::click(bar, bar->actionGeometry(title).center());
        if (!waitFor([menu] { return menu->isVisible(); }))
            return false;
        QAction *item = nullptr;
        for (QAction *candidate : menu->actions())
            if (candidate->objectName() == itemName)
                item = candidate;
        if (!item) {
            menu->hide();
            return false;
        }
        const QPoint at = menu->actionGeometry(item).center();
        QMouseEvent move(QEvent::MouseMove, at, menu->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(menu, &move);
        clickAt(menu, at);
        // A disabled item leaves its menu open; the user would click elsewhere.
        if (!waitFor([menu] { return !menu->isVisible(); }, 300))
            menu->hide();
        return true;
    }
    return false;
}
