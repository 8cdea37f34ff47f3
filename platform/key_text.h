#pragma once

#include <QString>

class QKeyEvent;

namespace platform {

// A key press as the program's key-down events receive it: the character typed, or for a
// key that types none the framework's control character (Home 1, Enter 3, End 4, Backspace
// 8, Tab 9, Page Up 11, Page Down 12, Return 13, Escape 27, the arrows left 28, right 29,
// up 30, down 31, forward delete 127). Empty for a key that is neither (a modifier alone, or
// a Ctrl chord that types a control character: Ctrl+C is no Enter key).
QString keyText(const QKeyEvent &event);

} // namespace platform
