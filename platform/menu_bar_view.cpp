#include "platform/menu_bar_view.h"

#include "platform/application.h"
#include "platform/menu_bar.h"
#include "platform/window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace platform {

namespace {

bool standsApart(const MenuItem &item)
{
    return item.kind == MenuItem::Kind::Quit || item.kind == MenuItem::Kind::ApplicationMenu;
}

// The enabled state of the menu's items as the application has it now.
void enableItems(QMenu &menu, MenuBar &model)
{
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const MenuItem *item = model.item(action->objectName());
        action->setEnabled(item && item->enabled);
    }
}

} // namespace

int menuBarHeight()
{
    QMenuBar sample;
    sample.addMenu(QStringLiteral("Edit"));
    return sample.sizeHint().height();
}

QString shownShortcut(const QString &shortcut)
{
    QString shown = shortcut;
    if (shown.startsWith(QStringLiteral("Cmd+"), Qt::CaseInsensitive))
        shown.replace(0, 3, QStringLiteral("Ctrl"));
    return shown;
}

void showMenuBar(Window &window, Application *app)
{
    if (!app || !app->menuBar() || !window.contentWidget())
        return;
    auto *bar = new QMenuBar;
    bar->setObjectName(QStringLiteral("menuBar"));
    // The bar never takes the focus from the field its edit items act on.
    bar->setFocusPolicy(Qt::NoFocus);
    // The application may be replaced while the window lives (tests do so).
    const auto current = [app]() -> Application * { return Application::instance() == app ? app : nullptr; };
    for (const Menu &menu : app->menuBar()->menus()) {
        QMenu *shown = bar->addMenu(menu.title);
        shown->setObjectName(menu.name);
        bool separated = true;
        for (const MenuItem &item : menu.items) {
            if (item.isSeparator()) {
                shown->addSeparator()->setObjectName(item.name);
                separated = true;
                continue;
            }
            if (standsApart(item) && !separated)
                shown->addSeparator();
            separated = false;
            // The shortcut is shown only: its key reaches the item through the application,
            // which leaves a text field its own editing keys.
            QString text = item.text;
            if (!item.shortcut.isEmpty())
                text += u'\t' + shownShortcut(item.shortcut);
            QAction *action = shown->addAction(text);
            action->setObjectName(item.name);
            const QString name = item.name;
            QObject::connect(action, &QAction::triggered, action, [current, name] {
                if (Application *running = current())
                    running->chooseMenuItem(name);
            });
        }
        QObject::connect(shown, &QMenu::aboutToShow, shown, [current, shown] {
            if (Application *running = current()) {
                running->updateMenuEnabling();
                enableItems(*shown, *running->menuBar());
            }
        });
    }
    bar->setFixedHeight(menuBarHeight());
    window.setMenuBarWidget(bar);
}

} // namespace platform
