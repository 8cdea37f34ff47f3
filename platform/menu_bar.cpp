/*
 * Holds the menus and their items as plain data. Lookups walk the menus in the order they were
 * added, so the first match wins when a name or shortcut repeats.
 */
#include "platform/menu_bar.h"

namespace platform {

MenuItem &Menu::addItem(const QString &name, const QString &text, const QString &shortcut, bool autoEnable,
                        MenuItem::Kind kind)
{
    MenuItem item;
    item.name = name;
    item.text = text;
    item.shortcut = shortcut;
    item.autoEnable = autoEnable;
    item.kind = kind;
    items.push_back(std::move(item));
    // The reference points into a vector: the next addItem on this menu may move the items and
    // leave it dangling.
    return items.back();
}

Menu &MenuBar::addMenu(const QString &name, const QString &title)
{
    m_menus.push_back(Menu{name, title, {}});
    return m_menus.back();
}

MenuItem *MenuBar::item(const QString &name)
{
    for (Menu &menu : m_menus)
        for (MenuItem &entry : menu.items)
            if (entry.name == name)
                return &entry;
    return nullptr;
}

MenuItem *MenuBar::itemForShortcut(const QString &key)
{
    const QString shortcut = QStringLiteral("Cmd+") + key;
    // A disabled match is passed over, so a later enabled item with the same shortcut is still
    // found.
    for (Menu &menu : m_menus)
        for (MenuItem &entry : menu.items)
            if (entry.enabled && entry.shortcut.compare(shortcut, Qt::CaseInsensitive) == 0)
                return &entry;
    return nullptr;
}

} // namespace platform
