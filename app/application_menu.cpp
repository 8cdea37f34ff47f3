#include "app/application_menu.h"

Menu::Menu()
{
    using Kind = platform::MenuItem::Kind;
    auto &edit = addMenu(QStringLiteral("UntitledMenu0"), QStringLiteral("Edit"));
    auto item = [&edit](const char *name, const char *text, const char *shortcut, bool autoEnable, Kind kind) {
        platform::MenuItem entry;
        entry.name = QString::fromLatin1(name);
        entry.text = QString::fromLatin1(text);
        entry.shortcut = QString::fromLatin1(shortcut);
        entry.autoEnable = autoEnable;
        entry.kind = kind;
        edit.items.push_back(std::move(entry));
    };
    item("EditUndo", "Undo", "Cmd+Z", false, Kind::Plain);
    item("UntitledMenu1", "-", "", false, Kind::Plain);
    item("EditCut", "Cut", "Cmd+X", false, Kind::Plain);
    item("EditCopy", "Copy", "Cmd+C", false, Kind::Plain);
    item("EditPaste", "Paste", "Cmd+V", false, Kind::Plain);
    item("EditClear", "Clear", "", false, Kind::Plain);
    item("EditQuit", "Quit", "Cmd+Q", true, Kind::Quit);
    item("FileAbout", "About Veltorine...", "", false, Kind::ApplicationMenu);
}
