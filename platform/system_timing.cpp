/*
 * Answers what time it is and which keys are held, from the system or from a scope set up by a
 * test. activeClock and activeKeyboard point at the scope in force; a scope remembers the one
 * before it and restores it when it ends, so scopes must end in the reverse order of their making.
 * waitTicks() reads time through tickCount(), and so follows a ClockScope as well. The two
 * pointers are shared without a lock.
 */
#include "platform/system_timing.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStyleHints>
#include <QThread>
#include <QTimer>

namespace platform {

namespace {
ClockScope *activeClock = nullptr;
KeyboardStateScope *activeKeyboard = nullptr;
} // namespace

std::int32_t doubleClickTicks()
{
    if (activeClock)
        return activeClock->m_doubleClickTicks;
    constexpr int kDefaultMs = 500;
    const int ms = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                       ? QGuiApplication::styleHints()->mouseDoubleClickInterval()
                       : kDefaultMs;
    // Adding 500 rounds to the nearest tick: 500 ms gives 30500 / 1000 = 30, and 410 ms gives
    // 25100 / 1000 = 25.
    return static_cast<std::int32_t>((ms * 60 + 500) / 1000);
}

std::int32_t tickCount()
{
    if (activeClock)
        return activeClock->m_ticks;
    // The monotonic clock counts from system start, as the tick count does; the first
    // click of a session is then never taken for the second of a double click.
    QElapsedTimer clock;
    clock.start();
    const qint64 ms = clock.msecsSinceReference();
    // Multiplying before dividing keeps parts of a second: 50 ms gives 3 ticks. The cast below
    // then drops the high bits, which makes the count wrap.
    const auto ticks = static_cast<std::uint64_t>(ms) * 60u / 1000u;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks));
}

std::int32_t ticksBetween(std::int32_t earlier, std::int32_t later)
{
    // Unsigned subtraction wraps where signed would overflow: from 2147483647 to -2147483648 is 1
    // tick.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) -
                                     static_cast<std::uint32_t>(earlier));
}

void waitTicks(std::int32_t ticks, WaitInput input)
{
    // One tick a turn: the loop sleeps between looks at the clock instead of spinning.
    constexpr int kTickMs = 1000 / 60 + 1;
    const auto flags = input == WaitInput::Allowed ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    const std::int32_t start = tickCount();
    // With start 100 and ticks 3 the loop ends at 104, so at least three whole ticks have passed.
    // A negative count returns at once.
    while (ticksBetween(start, tickCount()) <= ticks) {
        const std::int32_t before = tickCount();
        if (!QCoreApplication::instance()) {
            if (!activeClock)
                QThread::msleep(kTickMs);
        } else {
            QEventLoop loop;
            // The timer bounds the turn at 17 ms; without it exec() would have nothing to end it.
            QTimer::singleShot(kTickMs, &loop, &QEventLoop::quit);
            loop.exec(flags);
        }
        // A scope's clock that stood still for a turn is moved just past the end: start 100, ticks
        // 3 and a clock stopped at 102 advance by 3 + 1 - 2 = 2, to 104.
        if (activeClock && tickCount() == before)
            activeClock->advance(ticks + 1 - ticksBetween(start, tickCount()));
    }
}

ClockScope::ClockScope(std::int32_t ticks, std::int32_t doubleClickTicks)
    : m_previous(activeClock), m_ticks(ticks), m_doubleClickTicks(doubleClickTicks)
{
    activeClock = this;
}

ClockScope::~ClockScope() { activeClock = m_previous; }

void ClockScope::setTicks(std::int32_t ticks) { m_ticks = ticks; }

void ClockScope::advance(std::int32_t ticks)
{
    m_ticks = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_ticks) +
                                        static_cast<std::uint32_t>(ticks));
}

void ClockScope::setDoubleClickTicks(std::int32_t ticks) { m_doubleClickTicks = ticks; }

std::int64_t monotonicMilliseconds()
{
    // The first call starts the clock, so it answers about 0 and only differences between calls
    // mean anything.
    static const QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed();
}

KeyboardState keyboardState()
{
    if (activeKeyboard)
        return activeKeyboard->m_state;
    KeyboardState state;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return state;
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    state.command = keys.testFlag(Qt::ControlModifier);
    state.control = keys.testFlag(Qt::MetaModifier);
    state.shift = keys.testFlag(Qt::ShiftModifier);
    state.option = keys.testFlag(Qt::AltModifier);
    state.mouseButton = QGuiApplication::mouseButtons() != Qt::NoButton;
    return state;
}

KeyboardStateScope::KeyboardStateScope(const KeyboardState &state)
    : m_previous(activeKeyboard), m_state(state)
{
    activeKeyboard = this;
}

KeyboardStateScope::~KeyboardStateScope() { activeKeyboard = m_previous; }

} // namespace platform
