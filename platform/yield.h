#pragma once

#include <cstdint>
#include <functional>

namespace platform {

namespace detail {
inline thread_local std::uint32_t yieldCounter = 0;
void yieldSlow();
}

// The framework's background-task yield: long loops call it once per step so the
// interface stays alive. The common path is one increment; only every few hundred
// calls is the clock read, and events run only after ~15 ms have passed.
inline void yield()
{
    if ((++detail::yieldCounter & 0xFFu) != 0)
        return;
    detail::yieldSlow();
}

// The same as `steps` calls of yield(): for a tight per-unit loop that counts its yields a
// block at a time, so the counter stays out of the inner loop.
inline void yieldSteps(std::uint32_t steps)
{
    const std::uint32_t before = detail::yieldCounter;
    detail::yieldCounter = before + steps;
    if ((before >> 8) != ((before + steps) >> 8))
        detail::yieldSlow();
}

// While alive, yield() does nothing: for code that must not be re-entered from an event.
class NoYieldScope
{
public:
    NoYieldScope();
    ~NoYieldScope();
    NoYieldScope(const NoYieldScope &) = delete;
    NoYieldScope &operator=(const NoYieldScope &) = delete;
};

// While alive, a yield turn serves paints, timers and background steps but no clicks or keys:
// they wait, in order, for the main loop. The viewer lives so: what a click starts could
// switch or rewrite the document that the yielding operation is using. Programs whose yields
// keep their fields editable do not make one.
class UserInputWaitsInYieldsScope
{
public:
    UserInputWaitsInYieldsScope();
    ~UserInputWaitsInYieldsScope();
    UserInputWaitsInYieldsScope(const UserInputWaitsInYieldsScope &) = delete;
    UserInputWaitsInYieldsScope &operator=(const UserInputWaitsInYieldsScope &) = delete;
};

// Called at the start of each yield turn, before its events run, with the turn's number
// counted from the scope's start; for tests that deliver a request the way it arrives (a
// posted event, a frame on a channel, a new file) at a chosen turn of an operation.
class YieldTurnObserverScope
{
public:
    explicit YieldTurnObserverScope(std::function<void(std::uint64_t turn)> observer);
    ~YieldTurnObserverScope();
    YieldTurnObserverScope(const YieldTurnObserverScope &) = delete;
    YieldTurnObserverScope &operator=(const YieldTurnObserverScope &) = delete;

private:
    std::function<void(std::uint64_t)> m_previous;
    std::uint64_t m_previousStart;
};

// How often yield() actually ran the event loop; for benchmarks and tests.
std::uint64_t yieldTurns();

// While alive, yield() measures the time since its last turn on this clock instead of the
// system's: the clock stands still until the test moves it, so whether a yield runs events
// follows from the calls made and the time given, never from the machine's load.
class YieldClockScope
{
public:
    // `msPerRound`: the clock moves by itself by that much every round of 256 yields, as if
    // each took that long (15: every round runs events), so the turns of a long loop come at
    // the same calls on any machine.
    explicit YieldClockScope(std::int64_t msPerRound = 0);
    ~YieldClockScope();
    YieldClockScope(const YieldClockScope &) = delete;
    YieldClockScope &operator=(const YieldClockScope &) = delete;

    void advance(std::int64_t ms) { m_now += ms; }

private:
    YieldClockScope *m_previous;
    std::int64_t m_msPerRound;
    std::int64_t m_now = 0;
    std::int64_t m_lastTurn = 0;
    friend void detail::yieldSlow();
};

} // namespace platform
