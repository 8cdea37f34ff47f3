/*
 * Checks that radio buttons exclude each other within their group only, and when their handlers
 * run. The fixture puts four buttons in one window, and every handler adds a line to a shared list
 * with the button's name, its value and the state of all four at that moment. The tests change
 * buttons by code or through click and compare that list, which shows both the order of the calls
 * and what each handler saw.
 */
#include "platform/group_box.h"
#include "platform/radio_button.h"
#include "platform/window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using platform::RadioButton;

// Sends press and release straight to the widget. sendEvent returns after the event is handled, so
// the outcome can be checked right after the call.
void click(platform::Control &control)
{
    QWidget *widget = control.widget();
    const QPoint at(4, control.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The release names the left button as its cause but no button as still held, which is how Qt
    // reports the last button going up.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Two groups in one window: two buttons of the window's own and two in a group box.
class RadioButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (RadioButton *b : {&natural, &alphabetical, &minus, &plus}) {
            b->setCaption(b->name());
            // The pointer b is captured by value, since the loop variable is gone when the handler
            // runs. Turning Natural on first gives "Natural+1000".
            b->onAction = [this, b] { actions << b->name() + (b->value() ? "+" : "-") + state(); };
        }
    }

    // The buttons that are on, as the handler sees them.
    QString state() const
    {
        // One digit per button, in the order Natural, Alphabetical, Minus, Plus: "0110" means
        // Alphabetical and Minus are on.
        QString on;
        for (const RadioButton *b : {&natural, &alphabetical, &minus, &plus})
            on += b->value() ? QLatin1Char('1') : QLatin1Char('0');
        return on;
    }

    // Members are initialised in this order: the window has to come before the buttons it makes,
    // and the box before the two that are placed in it.
    platform::Window window{platform::Window::Frame::MovableModal, "Radios", 300, 200};
    RadioButton &natural = window.add<RadioButton>("Natural", 10, 10, 80, 20);
    RadioButton &alphabetical = window.add<RadioButton>("Alphabetical", 100, 10, 100, 20);
    platform::GroupBox &box = window.add<platform::GroupBox>("Box", 10, 40, 200, 60);
    RadioButton &minus = window.add<RadioButton>("Minus", 20, 60, 60, 20, &box);
    RadioButton &plus = window.add<RadioButton>("Plus", 100, 60, 60, 20, &box);
    QStringList actions;
};

// Turning one on turns the others of its group off before its handler runs, and leaves the
// other group alone; turning one off fires nothing.
TEST_F(RadioButtons, OneOnPerGroupAndTheHandlerSeesTheNewState)
{
    natural.setValue(true);
    minus.setValue(true);
    // Natural goes off here without an entry of its own, and Minus in the box stays on, so the
    // list gets "Alphabetical+0110" only.
    alphabetical.setValue(true);
    EXPECT_EQ(state(), "0110");
    EXPECT_EQ(actions, QStringList({"Natural+1000", "Minus+1010", "Alphabetical+0110"}));

    actions.clear();
    alphabetical.setValue(false);
    minus.setValue(false);
    EXPECT_EQ(state(), "0000") << "code may leave a whole group off";
    EXPECT_TRUE(actions.isEmpty());
}

TEST_F(RadioButtons, ClicksTurnOnAndNeverOff)
{
    click(plus);
    EXPECT_EQ(state(), "0001");
    click(minus);
    EXPECT_EQ(state(), "0010");
    click(minus);
    EXPECT_EQ(state(), "0010") << "a click on the button that is on keeps it on";
    // Three clicks but two entries: the click on the button that was already on runs no handler.
    EXPECT_EQ(actions, QStringList({"Plus+0001", "Minus+0010"}));
}

TEST_F(RadioButtons, CaptionsKeepTheirAmpersands)
{
    // Qt takes a single ampersand in such a text as the mark of a shortcut key; a caption must
    // nevertheless come back just as it was set.
    box.setCaption("Level & Order");
    natural.setCaption("Natural & Plain");
    EXPECT_EQ(box.caption(), "Level & Order");
    EXPECT_EQ(natural.caption(), "Natural & Plain");
}

} // namespace
