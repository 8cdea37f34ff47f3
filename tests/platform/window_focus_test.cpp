// The focus a field holds stays there through clicks on the controls that take none and
// through the menus they open; only an activation gives it to the window.
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using platform::Window;

// The target is a function because the window does not exist yet when the cases are listed;
// lambdas without captures convert to this pointer.
struct ClickCase
{
    const char *name;
    QWidget *(*target)(Window &);
};

// GoogleTest finds this overload and prints a case by its name.
void PrintTo(const ClickCase &c, std::ostream *os) { *os << c.name; }

class FieldFocusThroughClicks : public ::testing::TestWithParam<ClickCase>
{
protected:
    FieldFocusThroughClicks()
    {
        popup.addRow(QStringLiteral("One"));
        popup.addRow(QStringLiteral("Two"));
        window.show();
        QApplication::setActiveWindow(window.contentWidget());
        // The window takes the focus first, so that it is the click that brings it to the field.
        window.takeFocus();
        UserInput::click(field.widget(), QPoint(5, 5));
    }

    // The window must stay declared before the controls: members are initialised in this order,
    // and each reference below comes from window.add().
    Window window{Window::Frame::Document, QStringLiteral("Focus"), 400, 200};
    platform::EditField &field = window.add<platform::EditField>(QStringLiteral("Field"), 10, 10, 200, 22);
    platform::BevelButton &tool = window.add<platform::BevelButton>(QStringLiteral("Tool"), 10, 40, 60, 22);
    platform::PopupMenu &popup = window.add<platform::PopupMenu>(QStringLiteral("Popup"), 10, 70, 120, 22);
    platform::Canvas &canvas = window.add<platform::Canvas>(QStringLiteral("Canvas"), 200, 40, 150, 100);
};

TEST_P(FieldFocusThroughClicks, TheFieldKeepsIt)
{
    // Without the focus in the field at the start, the final check would prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), field.widget());
    // For the background, (3, 3) is a free spot, since the controls begin at 10.
    UserInput::click(GetParam().target(window), QPoint(3, 3));
    // What the click opened, the user dismisses.
    while (QWidget *opened = QApplication::activePopupWidget())
        opened->close();
    EXPECT_EQ(QApplication::focusWidget(), field.widget());
}

// The names looked up here must match those given to the controls in the fixture.
INSTANTIATE_TEST_SUITE_P(
    Controls, FieldFocusThroughClicks,
    ::testing::Values(ClickCase{"ToolButton", [](Window &w) { return w.control(QStringLiteral("Tool"))->widget(); }},
                      ClickCase{"PopupMenu", [](Window &w) { return w.control(QStringLiteral("Popup"))->widget(); }},
                      ClickCase{"Canvas", [](Window &w) { return w.control(QStringLiteral("Canvas"))->widget(); }},
                      ClickCase{"Background", [](Window &w) { return w.contentArea(); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Coming back from another window, the window holds the focus, not the field.
TEST(WindowFocus, AnActivationGivesItToTheWindow)
{
    Window window{Window::Frame::Document, QStringLiteral("Focus"), 300, 100};
    platform::EditField &field = window.add<platform::EditField>(QStringLiteral("Field"), 10, 10, 200, 22);
    // This handler is what moves the focus; the test checks that it has the last word over the
    // field's earlier focus.
    window.onActivate = [&window] { window.takeFocus(); };
    Window other{Window::Frame::Document, QStringLiteral("Other"), 100, 100};
    window.show();
    other.show();
    QApplication::setActiveWindow(window.contentWidget());
    UserInput::click(field.widget(), QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), field.widget());
    // Activation has to leave the window first, so that the next call is a real return to it.
    QApplication::setActiveWindow(other.contentWidget());
    QApplication::setActiveWindow(window.contentWidget());
    EXPECT_EQ(QApplication::focusWidget(), window.contentWidget());
}

} // namespace
