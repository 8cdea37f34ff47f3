#include "tools/tool_menu/tool_menu_bar.h"

std::unique_ptr<platform::MenuBar> ToolMenuBar()
{
    using Kind = platform::MenuItem::Kind;
    auto bar = std::make_unique<platform::MenuBar>();
    const auto add = [](platform::Menu &menu, const char *name, const char *text, const char *shortcut,
                        Kind kind = Kind::Plain) {
        platform::MenuItem item;
        item.name = QString::fromLatin1(name);
        item.text = QString::fromLatin1(text);
        item.shortcut = QString::fromLatin1(shortcut);
        item.autoEnable = true;
        item.kind = kind;
        menu.items.push_back(std::move(item));
    };
    platform::Menu &file = bar->addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    add(file, "FileQuit", "&Quit", "Cmd+Q", Kind::Quit);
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
