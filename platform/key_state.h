#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>

namespace platform {

// Macintosh virtual key code of F1, the help key.
constexpr std::int32_t kMacKeyF1 = 0x7A;

// Whether the key with that Macintosh virtual key code is held down, as the key presses and
// releases that reach this program's windows tell it: a key held while another program is
// in front is not seen, and every key counts as up once this program leaves the front.
// Keys the program never asks about (any but F1) answer false.
bool isKeyDown(std::int32_t macVirtualKeyCode);

// While alive, isKeyDown() answers from this set of key codes: for tests of key polling.
class KeyDownScope
{
public:
    explicit KeyDownScope(std::initializer_list<std::int32_t> down = {});
    ~KeyDownScope();
    KeyDownScope(const KeyDownScope &) = delete;
    KeyDownScope &operator=(const KeyDownScope &) = delete;

    void setDown(std::int32_t macVirtualKeyCode, bool down);

private:
    KeyDownScope *m_previous;
    std::set<std::int32_t> m_down;
    friend bool isKeyDown(std::int32_t macVirtualKeyCode);
};

} // namespace platform
