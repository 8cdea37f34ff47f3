/*
 * Builds the two menu bars from scratch on each call and hands them to the caller, who owns them.
 * Both name their Quit item FileQuit and give it the Quit kind; they differ in menu names, in the
 * "&" marks of the texts and in how the edit items are enabled.
 */
#include "tools/tool_menu/tool_menu_bar.h"

std::unique_ptr<platform::MenuBar> ToolMenuBar()
{
    auto bar = std::make_unique<platform::MenuBar>();
    // Every item is enabled by the framework; only Quit has a meaning of its own.
    const auto add = [](platform::Menu &menu, const char *name, const char *text, const char *shortcut,
                        platform::MenuItem::Kind kind = platform::MenuItem::Kind::Plain) {
        // Items are added in the order of the calls. The kind falls back to Plain, so Quit has to
        // name its own.
        menu.addItem(QString::fromLatin1(name), QString::fromLatin1(text), QString::fromLatin1(shortcut), true, kind);
    };
    platform::Menu &file = bar->addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    add(file, "FileQuit", "&Quit", "Cmd+Q", platform::MenuItem::Kind::Quit);
    // The file menu is complete by now, so its reference is not needed after another menu joins
    // the bar.
    platform::Menu &edit = bar->addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    add(edit, "EditUndo", "&Undo", "Cmd+Z");
    add(edit, "UntitledMenu1", "-", "");
    add(edit, "EditCut", "Cu&t", "Cmd+X");
    add(edit, "EditCopy", "&Copy", "Cmd+C");
    add(edit, "EditPaste", "&Paste", "Cmd+V");
    add(edit, "EditClear", "&Delete", "");
    add(edit, "UntitledMenu0", "-", "");
    add(edit, "EditSelectAll", "Select &All", "Cmd+A");
    return bar;
}

std::unique_ptr<platform::MenuBar> TesterMenuBar()
{
    auto bar = std::make_unique<platform::MenuBar>();
    platform::Menu &file = bar->addMenu(QStringLiteral("UntitledMenu2"), QStringLiteral("File"));
    file.addItem(QStringLiteral("FileQuit"), QStringLiteral("Quit"), QStringLiteral("Cmd+Q"), true,
                 platform::MenuItem::Kind::Quit);
    platform::Menu &edit = bar->addMenu(QStringLiteral("UntitledMenu0"), QStringLiteral("Edit"));
    const auto add = [&edit](const char *name, const char *text, const char *shortcut) {
        // The menu is captured by reference, so the items go into the bar's own menu and not into
        // a copy.
        edit.addItem(QString::fromLatin1(name), QString::fromLatin1(text), QString::fromLatin1(shortcut), false);
    };
    add("EditUndo", "Undo", "Cmd+Z");
    add("UntitledMenu1", "-", "");
    add("EditCut", "Cut", "Cmd+X");
    add("EditCopy", "Copy", "Cmd+C");
    add("EditPaste", "Paste", "Cmd+V");
    add("EditClear", "Clear", "");
    return bar;
}
