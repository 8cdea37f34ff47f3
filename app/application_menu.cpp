/*
 * Builds a menu bar with one Edit menu, whose items other code finds by their internal names
 * rather than by their visible titles.
 */
#include "app/application_menu.h"

Menu::Menu()
{
    using Kind = platform::MenuItem::Kind;
    platform::Menu &edit = addMenu(QStringLiteral("UntitledMenu0"), QStringLiteral("Edit"));
    edit.addItem(QStringLiteral("EditUndo"), QStringLiteral("Undo"), QStringLiteral("Cmd+Z"), false);
    edit.addItem(QStringLiteral("UntitledMenu1"), QStringLiteral("-"), QString(), false);
    edit.addItem(QStringLiteral("EditCut"), QStringLiteral("Cut"), QStringLiteral("Cmd+X"), false);
    edit.addItem(QStringLiteral("EditCopy"), QStringLiteral("Copy"), QStringLiteral("Cmd+C"), false);
    edit.addItem(QStringLiteral("EditPaste"), QStringLiteral("Paste"), QStringLiteral("Cmd+V"), false);
    edit.addItem(QStringLiteral("EditClear"), QStringLiteral("Clear"), QString(), false);
    edit.addItem(QStringLiteral("EditQuit"), QStringLiteral("Quit"), QStringLiteral("Cmd+Q"), true, Kind::Quit);
    // StartVeltorine and App::Event_EnableMenuItems look this item up as "FileAbout"; under
    // another name it would get neither its action nor its enabling, and no error would be shown.
    edit.addItem(QStringLiteral("FileAbout"), QStringLiteral("About Veltorine..."), QString(), false,
                 Kind::ApplicationMenu);
}
