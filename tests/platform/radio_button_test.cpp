#include "platform/group_box.h"
#include "platform/radio_button.h"
#include "platform/window.h"

#include <QAbstractButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::RadioButton;
using platform::Window;

// Two groups of two buttons in one window, and a log of whose handler ran.
class RadioButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.add<platform::GroupBox>("ScopeBox", 5, 5, 150, 80).setCaption("Scope");
        for (RadioButton *b : {&local, &global, &natural, &alphabetical})
            b->onAction = [this, b] { actions.push_back(b->name()); };
    }

    void click(RadioButton &b) { static_cast<QAbstractButton *>(b.widget())->click(); }

    Window m_window{Window::Frame::MovableModal, "Radios", 400, 200};
    RadioButton &local = m_window.add<RadioButton>("LocalBtn", 10, 25, 100, 20, QStringLiteral("Scope"));
    RadioButton &global = m_window.add<RadioButton>("GlobalBtn", 10, 50, 100, 20, QStringLiteral("Scope"));
    RadioButton &natural = m_window.add<RadioButton>("NaturalBtn", 200, 25, 100, 20, QStringLiteral("Order"));
    RadioButton &alphabetical = m_window.add<RadioButton>("AlphabeticalBtn", 200, 50, 100, 20, QStringLiteral("Order"));
    std::vector<QString> actions;
};

TEST_F(RadioButtonTest, TurningOneOnTurnsOffItsGroupOnly)
{
    global.setValue(true);
    natural.setValue(true);
    local.setValue(true);
    EXPECT_TRUE(local.value());
    EXPECT_FALSE(global.value());
    EXPECT_TRUE(natural.value()); // another group keeps its choice
    // Only the button turned on hears of it, by code as by a click.
    EXPECT_EQ(actions, (std::vector<QString>{"GlobalBtn", "NaturalBtn", "LocalBtn"}));
}

TEST_F(RadioButtonTest, ClickTurnsOnAndAClickOnTheButtonThatIsOnChangesNothing)
{
    click(global);
    click(global);
    EXPECT_TRUE(global.value());
    click(local);
    EXPECT_TRUE(local.value());
    EXPECT_FALSE(global.value());
    EXPECT_EQ(actions, (std::vector<QString>{"GlobalBtn", "LocalBtn"}));
}

TEST_F(RadioButtonTest, CodeMayLeaveEveryButtonOfAGroupOff)
{
    local.setValue(true);
    local.setValue(false);
    EXPECT_FALSE(local.value());
    EXPECT_FALSE(global.value());
    local.setValue(true); // turned on again: its handler runs again
    EXPECT_EQ(actions, (std::vector<QString>{"LocalBtn", "LocalBtn"}));
}

TEST_F(RadioButtonTest, CaptionKeepsAmpersands)
{
    local.setCaption("This & That");
    EXPECT_EQ(local.caption(), "This & That");
    auto *box = m_window.find<platform::GroupBox>("ScopeBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption(), "Scope");
}

} // namespace
