// The tools' menu bar: its items in order, quitting through the program's end, and the
// standard editing items acting on the focused field.
#include "platform/app_exit.h"
#include "platform/application.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "tools/tool_menu/tool_menu_bar.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(ToolMenuBar, HoldsFileAndEditItemsInOrder)
{
    const auto bar = ToolMenuBar();
    QStringList rows;
    for (const platform::Menu &menu : bar->menus()) {
        // Each menu is written as name and title, its items indented below with their shortcut; a
        // separator has the text "-". The ampersand stands before the letter that picks the entry
        // by keyboard.
        rows << menu.name + '|' + menu.title;
        for (const platform::MenuItem &item : menu.items)
            rows << "  " + item.name + '|' + item.text + '|' + item.shortcut;
    }
    EXPECT_EQ(rows, (QStringList{"FileMenu|&File", "  FileQuit|&Quit|Cmd+Q", "EditMenu|&Edit", "  EditUndo|&Undo|Cmd+Z",
                                 "  UntitledMenu1|-|", "  EditCut|Cu&t|Cmd+X", "  EditCopy|&Copy|Cmd+C",
                                 "  EditPaste|&Paste|Cmd+V", "  EditClear|&Delete|", "  UntitledMenu0|-|",
                                 "  EditSelectAll|Select &All|Cmd+A"}));
}

TEST(ToolMenuBar, QuitEndsTheProgramAndSelectAllSelectsTheFocusedField)
{
    platform::Application app;
    app.setMenuBar(ToolMenuBar());
    // The bar only names its items; what Quit does is set here, on the application.
    app.onQuit = [] { platform::endProgram(0); };
    std::optional<int> ended;
    // Must stand before Quit is chosen: it catches the code that endProgram passes on, and the
    // test goes on running.
    const platform::ProgramEndScope end([&ended](int code) { ended = code; });

    platform::Window window(platform::Window::Frame::Document, QStringLiteral("Tool"), 300, 100);
    auto &field = window.add<platform::EditField>(QStringLiteral("Field"), 10, 10, 200, 22);
    field.setText(QStringLiteral("some text"));
    window.show();
    // Select All works on the widget with the focus, which Qt grants only in a shown, active
    // window and after its events have run.
    QApplication::setActiveWindow(window.contentWidget());
    field.widget()->setFocus();
    QApplication::processEvents();

    EXPECT_TRUE(app.chooseMenuItem(QStringLiteral("EditSelectAll")));
    // The cast gives null if the focus is anywhere but in a single-line field, and the check below
    // then stops the test before the pointer is used.
    auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->selectedText(), QStringLiteral("some text"));

    // Still empty here, so the 0 below can come only from Quit.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(app.chooseMenuItem(QStringLiteral("FileQuit")));
    EXPECT_EQ(ended, 0);
}

} // namespace
