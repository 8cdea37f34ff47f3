#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace platform {

// One item of a menu. A shortcut is written as the framework writes it ("Cmd+Q"); the
// Command key is the Control key here.
struct MenuItem
{
    enum class Kind {
        Plain,
        Quit,            // ends the program through the application's quit command
        ApplicationMenu, // an item of the application's own menu (About)
    };

    QString name;
    QString text; // "-" is a separator
    QString shortcut;
    bool autoEnable = false;
    Kind kind = Kind::Plain;
    bool enabled = false;
    // Runs when the item is chosen; true: handled.
    std::function<bool()> onAction;

    bool isSeparator() const { return text == QStringLiteral("-"); }
};

struct Menu
{
    QString name;
    QString title;
    std::vector<MenuItem> items;

    // Appends an item with no action of its own.
    MenuItem &addItem(const QString &name, const QString &text, const QString &shortcut, bool autoEnable,
                      MenuItem::Kind kind = MenuItem::Kind::Plain);
};

// The program's menus and their items, found by name.
class MenuBar
{
public:
    virtual ~MenuBar() = default;

    Menu &addMenu(const QString &name, const QString &title);
    const std::deque<Menu> &menus() const { return m_menus; }
    // The item of that name in any menu; null when there is none.
    MenuItem *item(const QString &name);
    // The enabled item whose shortcut is Cmd with that key ("Q"); null when none.
    MenuItem *itemForShortcut(const QString &key);

private:
    std::deque<Menu> m_menus;
};

} // namespace platform
