// Each tool's window shows its menu bar above its controls, and Quit by a click ends the tool.
#include "platform/app_exit.h"
#include "platform/application.h"
#include "tests/support/menu_clicks.h"
#include "tools/fusewick/fusewick.h"
#include "tools/glossmere/glossmere.h"
#include "tools/probelark/probelark.h"
#include "tools/probelark/probelark_app.h"
#include "tools/tool_menu/tool_menu_bar.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

namespace {

// The application object as each tool's start-up makes it, before its window.
std::unique_ptr<platform::Application> toolApplication()
{
    // Setting the bar and onQuit is all that the tools sharing ToolMenuBar need here; Probelark
    // brings its own application class instead.
    auto app = std::make_unique<platform::Application>();
    app->setMenuBar(ToolMenuBar());
    app->onQuit = [] { platform::endProgram(0); };
    return app;
}

// Titles stand at the left and items are indented by two spaces, with a tab before the shortcut.
// The bar's "Cmd+Q" is shown as "Ctrl+Q".
const QStringList kToolMenus{"&File",          "  &Quit\tCtrl+Q",  "&Edit",           "  &Undo\tCtrl+Z",
                             "  -",            "  Cu&t\tCtrl+X",   "  &Copy\tCtrl+C", "  &Paste\tCtrl+V",
                             "  &Delete",      "  -",              "  Select &All\tCtrl+A"};

struct ToolCase
{
    const char *name;
    // Functions and not finished objects, because the cases are built before any test runs, while
    // the application and window must be made inside the test, in that order.
    std::unique_ptr<platform::Application> (*makeApp)();
    std::unique_ptr<platform::Window> (*makeWindow)();
    QStringList menus;
    // The size of the window without its menu bar.
    QSize size;
    const char *control;
    // The control's left and top, counted from below the menu bar.
    QPoint place;
};

void PrintTo(const ToolCase &c, std::ostream *os) { *os << c.name; }

class ToolWindowBar : public ::testing::TestWithParam<ToolCase>
{
};

TEST_P(ToolWindowBar, ShowsItsMenusAboveTheControlsAndQuitsByAClick)
{
    const ToolCase &c = GetParam();
    std::optional<int> ended;
    const platform::ProgramEndScope end([&ended](int code) { ended = code; });
    // Made before the window, which is handed no bar and has to get it from the application. Being
    // declared first, it also outlives the window.
    const auto app = c.makeApp();
    const auto window = c.makeWindow();
    window->show();

    EXPECT_EQ(shownMenus(*window), c.menus);
    const int bar = window->menuBarHeight();
    ASSERT_GT(bar, 0);
    // The window's own width and height leave the bar out, and the content widget is taller by
    // just that much. Glossmere stays 727 by 218, and its control at 20,46 is drawn at 46 plus the
    // bar's height, so the bar pushes the controls down without covering them.
    EXPECT_EQ(QSize(window->width(), window->height()), c.size);
    EXPECT_EQ(window->contentWidget()->size(), c.size + QSize(0, bar));
    const platform::Control *control = window->control(QString::fromLatin1(c.control));
    ASSERT_TRUE(control);
    EXPECT_EQ(QPoint(control->left(), control->top()), c.place);
    EXPECT_EQ(control->widget()->mapTo(window->contentWidget(), QPoint(0, 0)), c.place + QPoint(0, bar));

    ASSERT_FALSE(ended);
    // The first entry of menus is the title of the File menu, with or without its ampersand, so
    // the click opens the right menu for either kind of bar.
    ASSERT_TRUE(clickMenuItem(*window, c.menus.first(), "FileQuit"));
    EXPECT_EQ(ended, 0);
}

// The lambdas name the base class in the pointer they return, since a function pointer in ToolCase
// takes only that exact return type. Probelark's editing items are listed as "(off)", those of the
// shared bar as enabled.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolWindowBar,
    ::testing::Values(
        ToolCase{"Glossmere", toolApplication, [] { return std::unique_ptr<platform::Window>(new Glossmere); },
                 kToolMenus, QSize(727, 218), "HelpFileEdit", QPoint(20, 46)},
        ToolCase{"Fusewick", toolApplication, [] { return std::unique_ptr<platform::Window>(new Fusewick); },
                 kToolMenus, QSize(727, 283), "MainHelpFileEdit", QPoint(20, 46)},
        ToolCase{"Probelark",
                 [] { return std::unique_ptr<platform::Application>(new ProbelarkApp); },
                 [] { return std::unique_ptr<platform::Window>(new Probelark); },
                 {"File", "  Quit\tCtrl+Q", "Edit", "  Undo\tCtrl+Z (off)", "  -", "  Cut\tCtrl+X (off)",
                  "  Copy\tCtrl+C (off)", "  Paste\tCtrl+V (off)", "  Clear (off)"},
                 QSize(703, 329), "LaunchBtn", QPoint(608, 81)}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
