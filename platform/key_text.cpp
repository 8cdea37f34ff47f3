#include "platform/key_text.h"

#include <QKeyEvent>

namespace platform {

namespace {

char16_t controlCharacter(int key)
{
    switch (key) {
    case Qt::Key_Home: return 1;
    case Qt::Key_Enter: return 3; // the keypad's Enter, not Return
    case Qt::Key_End: return 4;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_PageUp: return 11;
    case Qt::Key_PageDown: return 12;
    case Qt::Key_Return: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    case Qt::Key_Delete: return 127;
    default: return 0;
    }
}

} // namespace

QString keyText(const QKeyEvent &event)
{
    if (const char16_t c = controlCharacter(event.key()))
        return QString(QChar(c));
    // A Ctrl chord types a control character (Ctrl+C types 3, the Enter key's): the chord is
    // a shortcut, never the key whose character it shares.
    const QString text = event.text();
    const bool chord = event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (chord && text.size() == 1 && (text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f))
        return {};
    return text;
}

} // namespace platform
