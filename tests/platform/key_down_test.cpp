/*
 * Checks how key events become the one-character texts that handlers receive, and who gets to see
 * them. The first tests call the translation directly with hand-made events. The later ones send
 * events to real widgets and record what the handlers of a field and a window are given. A
 * handler's return value tells whether it has taken the key.
 */
#include "platform/edit_field.h"
#include "platform/key_text.h"
#include "platform/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct KeyName
{
    const char *name;
    int key;
    // The text Qt would deliver with the key, empty for keys that type nothing.
    const char *typed;
    char16_t expected; // 0: the typed text itself
};

void PrintTo(const KeyName &k, std::ostream *os) { *os << k.name; }

// Enter and Return both type "\r", so the key code has to decide between 3 and 13. The arrow and
// paging keys type nothing, and their characters come from the code alone.
const KeyName kKeyNames[] = {
    {"Enter", Qt::Key_Enter, "\r", 3},       {"Return", Qt::Key_Return, "\r", 13},
    {"Backspace", Qt::Key_Backspace, "\b", 8}, {"ForwardDelete", Qt::Key_Delete, "\x7f", 127},
    {"Left", Qt::Key_Left, "", 28},          {"Right", Qt::Key_Right, "", 29},
    {"Up", Qt::Key_Up, "", 30},              {"Down", Qt::Key_Down, "", 31},
    {"Home", Qt::Key_Home, "", 1},           {"End", Qt::Key_End, "", 4},
    {"PageUp", Qt::Key_PageUp, "", 11},      {"PageDown", Qt::Key_PageDown, "", 12},
    {"Tab", Qt::Key_Tab, "\t", 9},           {"Escape", Qt::Key_Escape, "\x1b", 27},
    {"Letter", Qt::Key_A, "a", 0},
};

class KeyNames : public ::testing::TestWithParam<KeyName>
{
};

// Enter and Return differ: only the keypad's Enter is character 3.
TEST_P(KeyNames, AreTheFrameworksCharacters)
{
    const KeyName &k = GetParam();
    const QKeyEvent event(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromLatin1(k.typed));
    EXPECT_EQ(platform::keyText(event), k.expected ? QString(QChar(k.expected)) : QString::fromLatin1(k.typed));
}

// The prefix makes this suite EachKey/KeyNames, apart from the plain KeyNames tests below.
INSTANTIATE_TEST_SUITE_P(EachKey, KeyNames, ::testing::ValuesIn(kKeyNames),
                         [](const ::testing::TestParamInfo<KeyName> &info) { return std::string(info.param.name); });

TEST(KeyNames, ModifierAloneIsNoKey)
{
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(platform::keyText(event).isEmpty());
}

// A Ctrl chord types a control character (Ctrl+C the Enter key's 3): it is no key here. A
// named key keeps its character with Ctrl held.
TEST(KeyNames, CtrlChordsAreNoControlKeys)
{
    const QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    EXPECT_TRUE(platform::keyText(copy).isEmpty());
    // Ctrl+H types the same character as Backspace; since the key is H, it is dropped.
    const QKeyEvent backspace(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, QStringLiteral("\b"));
    EXPECT_TRUE(platform::keyText(backspace).isEmpty());
    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::ControlModifier, QStringLiteral("\r"));
    EXPECT_EQ(platform::keyText(enter), QString(QChar(3)));
    // The same key and text as the copy chord but without Ctrl, so the modifier is what rules the
    // chord out.
    const QKeyEvent plain(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QString(QChar(3)));
    EXPECT_EQ(platform::keyText(plain), QString(QChar(3))) << "the key that sends 3 without a modifier";
}

// Delivers the key straight to the widget, whatever has the focus. The handlers have run by the
// time this returns, so the tests can look at the results at once.
void press(QWidget *widget, int key, const QString &text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
}

// A field's key-down sees each key first; a consumed key never reaches the text.
TEST(KeyDown, FieldConsumesOnlyWhatItsHandlerTakes)
{
    // Both kinds of field must treat the handler alike.
    for (bool multiline : {false, true}) {
        platform::Window window(platform::Window::Frame::Document, QStringLiteral("Keys"), 200, 100);
        auto &field = window.add<platform::EditField>(QStringLiteral("Field"), 0, 0, 150, 60, multiline);
        QStringList seen;
        field.onKeyDown = [&seen](const QString &key) {
            seen << key;
            return key == QStringLiteral("x");
        };
        press(field.widget(), Qt::Key_A, QStringLiteral("a"));
        press(field.widget(), Qt::Key_X, QStringLiteral("x"));
        // The handler saw both keys but took only x, so a alone arrives in the text.
        EXPECT_EQ(seen, (QStringList{"a", "x"})) << (multiline ? "multi-line" : "single line");
        EXPECT_EQ(field.text(), "a") << (multiline ? "multi-line" : "single line");
    }
}

TEST(KeyDown, WindowHearsTheKeysNoControlTakes)
{
    platform::Window window(platform::Window::Frame::Document, QStringLiteral("Keys"), 200, 100);
    QStringList seen;
    window.onKeyDown = [&seen](const QString &key) {
        seen << key;
        return true;
    };
    // The window has no controls, and Down carries no text, so the handler receives the translated
    // character 31.
    press(window.contentWidget(), Qt::Key_Down, QString());
    EXPECT_EQ(seen, QStringList{QString(QChar(31))});
}

} // namespace
