/*
 * Sends synthetic key events to widgets and to the application object and checks what isKeyDown
 * then answers for the F1 key code. The pressed state lives outside the fixture, so a test that
 * left F1 down would disturb the next one. The cases cover repeats, a release that lands in
 * another window, other keys, the program losing the front, and a KeyDownScope that answers in
 * place of the keyboard while it lives.
 */
#include "platform/edit_field.h"
#include "platform/key_state.h"
#include "platform/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using platform::isKeyDown;
using platform::kMacKeyF1;

// The event can live on the stack because sendEvent delivers it before returning; postEvent would
// take ownership and need a heap object.
void sendKey(QWidget *widget, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// A window with a text field, as a host application has; F1 is let go after each test.
class KeyStateTest : public ::testing::Test
{
protected:
    // Runs before the members are destroyed, so the window can still take the event. The scope
    // test, for one, ends with F1 down.
    void TearDown() override { sendKey(m_window.contentWidget(), QEvent::KeyRelease, Qt::Key_F1); }

    platform::Window m_window{platform::Window::Frame::Document, QStringLiteral("Host"), 200, 100};
    // Must stay below m_window, since its initialiser calls add on it.
    platform::EditField &m_field = m_window.add<platform::EditField>(QStringLiteral("Field"), 0, 0, 150, 20);
};

TEST_F(KeyStateTest, F1PressedAndReleasedInAWindowIsTheHelpKey)
{
    // Keys go to whichever widget has the focus, so the state has to follow the window's content
    // and a field inside it alike.
    for (QWidget *target : {m_window.contentWidget(), static_cast<QWidget *>(m_field.widget())}) {
        EXPECT_FALSE(isKeyDown(kMacKeyF1));
        sendKey(target, QEvent::KeyPress, Qt::Key_F1);
        EXPECT_TRUE(isKeyDown(kMacKeyF1)) << target->objectName().toStdString();
        sendKey(target, QEvent::KeyRelease, Qt::Key_F1);
        EXPECT_FALSE(isKeyDown(kMacKeyF1)) << target->objectName().toStdString();
    }
}

// Held down, the key repeats as release-press pairs marked as repeats.
TEST_F(KeyStateTest, AHeldKeyStaysDownThroughItsRepeats)
{
    sendKey(m_field.widget(), QEvent::KeyPress, Qt::Key_F1);
    // The last argument marks this release as half of a repeat pair, so the key still reads as
    // down. Only the unmarked release at the end lets it go.
    sendKey(m_field.widget(), QEvent::KeyRelease, Qt::Key_F1, true);
    EXPECT_TRUE(isKeyDown(kMacKeyF1));
    sendKey(m_field.widget(), QEvent::KeyPress, Qt::Key_F1, true);
    sendKey(m_field.widget(), QEvent::KeyRelease, Qt::Key_F1);
    EXPECT_FALSE(isKeyDown(kMacKeyF1));
}

// Pressed in one window and let go in another of the same program.
TEST_F(KeyStateTest, TheReleaseMayReachAnotherWindow)
{
    platform::Window other(platform::Window::Frame::Document, QStringLiteral("Palette"), 100, 100);
    sendKey(m_field.widget(), QEvent::KeyPress, Qt::Key_F1);
    // The window that saw the press gets no release, so the state cannot be kept per window.
    sendKey(other.contentWidget(), QEvent::KeyRelease, Qt::Key_F1);
    EXPECT_FALSE(isKeyDown(kMacKeyF1));
}

TEST_F(KeyStateTest, OtherKeysAreNotTheHelpKey)
{
    sendKey(m_field.widget(), QEvent::KeyPress, Qt::Key_F2);
    // Qt has a separate Help key, which does not count as F1 here.
    sendKey(m_field.widget(), QEvent::KeyPress, Qt::Key_Help);
    EXPECT_FALSE(isKeyDown(kMacKeyF1));
    sendKey(m_field.widget(), QEvent::KeyPress, Qt::Key_F1);
    sendKey(m_field.widget(), QEvent::KeyRelease, Qt::Key_F2);
    EXPECT_TRUE(isKeyDown(kMacKeyF1));
    sendKey(m_field.widget(), QEvent::KeyRelease, Qt::Key_Help);
}

struct LeavingCase
{
    const char *name;
    QEvent::Type type;
};

// gtest finds this by argument-dependent lookup and prints the name for a case instead of its raw
// bytes.
void PrintTo(const LeavingCase &c, std::ostream *os) { *os << c.name; }

class KeyStateLeaving : public KeyStateTest, public ::testing::WithParamInterface<LeavingCase>
{
};

// The help key brings the viewer to the front, which then gets the release: the key must not
// stay down here.
TEST_P(KeyStateLeaving, LettingAnotherProgramToTheFrontReleasesTheKey)
{
    sendKey(m_field.widget(), QEvent::KeyPress, Qt::Key_F1);
    ASSERT_TRUE(isKeyDown(kMacKeyF1));
    if (GetParam().type == QEvent::ApplicationStateChange) {
        // This type carries the new state in its own event class, so a plain QEvent with only a
        // type would not do.
        QApplicationStateChangeEvent event(Qt::ApplicationInactive);
        QApplication::sendEvent(qApp, &event);
    } else {
        QEvent event(GetParam().type);
        QApplication::sendEvent(qApp, &event);
    }
    EXPECT_FALSE(isKeyDown(kMacKeyF1));
}

const LeavingCase kLeavingCases[] = {
    {"Deactivated", QEvent::ApplicationDeactivate},
    {"Inactive", QEvent::ApplicationStateChange},
};

INSTANTIATE_TEST_SUITE_P(Ways, KeyStateLeaving, ::testing::ValuesIn(kLeavingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KeyStateTest, AScopeAnswersInsteadOfTheKeyboardUntilItEnds)
{
    sendKey(m_field.widget(), QEvent::KeyPress, Qt::Key_F1);
    {
        // Given no keys, the scope reports F1 as up although the press sent before it still
        // stands.
        platform::KeyDownScope keys;
        EXPECT_FALSE(isKeyDown(kMacKeyF1));
        {
            // The inner scope answers alone and adds nothing from the outer one or the keyboard.
            platform::KeyDownScope inner{0x78};
            EXPECT_TRUE(isKeyDown(0x78));
            EXPECT_FALSE(isKeyDown(kMacKeyF1));
        }
        keys.setDown(kMacKeyF1, true);
        EXPECT_TRUE(isKeyDown(kMacKeyF1));
        keys.setDown(kMacKeyF1, false);
        EXPECT_FALSE(isKeyDown(kMacKeyF1));
    }
    // The keyboard's own state was kept under the scopes, not cleared by them.
    EXPECT_TRUE(isKeyDown(kMacKeyF1));
}

} // namespace
