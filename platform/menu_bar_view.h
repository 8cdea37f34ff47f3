#pragma once

#include <QString>

namespace platform {

class Application;
class Window;

// Shows the application's menus in a bar at the top of the window. Choosing an item runs it
// as its shortcut does; a menu brings its items' enabling up to date as it opens. The items
// the other platform kept in its application menu (Quit, About) stand apart, behind a
// separator. Nothing without an application or a menu bar.
void showMenuBar(Window &window, Application *app);

// The height of every window's menu bar on this display: what another program's window shows
// above its content area.
int menuBarHeight();

// The shortcut as this platform writes it ("Cmd+Q" is "Ctrl+Q").
QString shownShortcut(const QString &shortcut);

} // namespace platform
