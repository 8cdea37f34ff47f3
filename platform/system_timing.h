#pragma once

#include <cstdint>

namespace platform {

// The system's double-click interval in ticks (1/60 s).
std::int32_t doubleClickTicks();

// The system tick count: sixtieths of a second since the system started, wrapping at 32
// bits.
std::int32_t tickCount();

// Ticks from `earlier` to `later`, correct across the 32-bit wrap.
std::int32_t ticksBetween(std::int32_t earlier, std::int32_t later);

// Returns once the tick count has moved more than `ticks` past its value at the call. The
// event loop runs meanwhile, so redrawing, timers and background tasks go on while the
// caller waits; the user's input is held back unless asked for. Under a ClockScope the wait
// runs events while they move that clock, and once a turn passes without a move it moves
// the clock past the end itself, so tests never wait the real time.
enum class WaitInput { HeldBack, Allowed };
void waitTicks(std::int32_t ticks, WaitInput input = WaitInput::HeldBack);

// While alive, tickCount() and doubleClickTicks() answer this clock's values: for tests of
// double clicks and other timing. The clock stands still until the test moves it.
class ClockScope
{
public:
    explicit ClockScope(std::int32_t ticks = 1000000, std::int32_t doubleClickTicks = 30);
    ~ClockScope();
    ClockScope(const ClockScope &) = delete;
    ClockScope &operator=(const ClockScope &) = delete;

    void setTicks(std::int32_t ticks);
    void advance(std::int32_t ticks);
    void setDoubleClickTicks(std::int32_t ticks);

private:
    ClockScope *m_previous;
    std::int32_t m_ticks;
    std::int32_t m_doubleClickTicks;
    friend std::int32_t tickCount();
    friend std::int32_t doubleClickTicks();
};

// Milliseconds on a monotonic clock since some fixed moment: for reporting how long work took.
std::int64_t monotonicMilliseconds();

// The modifier keys and the mouse button, as the keyboard has them now. Command is the
// key that gives menu shortcuts (Ctrl here), option the Alt key, control the Meta key.
struct KeyboardState
{
    bool command = false;
    bool control = false;
    bool shift = false;
    bool option = false;
    bool mouseButton = false;
};

KeyboardState keyboardState();

// While alive, keyboardState() answers the given state: for tests of modifier clicks.
class KeyboardStateScope
{
public:
    explicit KeyboardStateScope(const KeyboardState &state);
    ~KeyboardStateScope();
    KeyboardStateScope(const KeyboardStateScope &) = delete;
    KeyboardStateScope &operator=(const KeyboardStateScope &) = delete;

    void set(const KeyboardState &state) { m_state = state; }

private:
    KeyboardStateScope *m_previous;
    KeyboardState m_state;
    friend KeyboardState keyboardState();
};

} // namespace platform
