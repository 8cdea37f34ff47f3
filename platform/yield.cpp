#include "platform/yield.h"

#include "platform/background_task.h"
#include "platform/deferred_requests.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace platform {

namespace {
int g_noYieldDepth = 0;
std::uint64_t g_turns = 0;
bool g_inTurn = false;
int g_inputWaits = 0;
YieldClockScope *g_clock = nullptr;
std::function<void(std::uint64_t)> g_turnObserver;
std::uint64_t g_observerStart = 0;

QElapsedTimer &sinceLastTurn()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}
} // namespace

void detail::yieldSlow()
{
    constexpr qint64 kTurnIntervalMs = 15;
    auto *app = QCoreApplication::instance();
    if (!app || g_noYieldDepth > 0 || g_inTurn || QThread::currentThread() != app->thread())
        return;
    if (g_clock)
        g_clock->m_now += g_clock->m_msPerRound;
    const qint64 elapsed = g_clock ? g_clock->m_now - g_clock->m_lastTurn : sinceLastTurn().elapsed();
    if (elapsed < kTurnIntervalMs)
        return;
    g_inTurn = true;
    ++g_turns;
    if (g_turnObserver)
        g_turnObserver(g_turns - g_observerStart);
    {
        // The operation that yields is using the document: what would switch or rewrite it
        // waits in the queue until the operation is done.
        const DeferredRequestHold turn;
        // A click or key in the middle of a document's read or write could take a road that
        // writes the half-done model: it waits, in order, for the main loop.
        const bool inputWaits = g_inputWaits > 0 || documentBusy();
        QCoreApplication::processEvents(inputWaits ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    }
    if (g_clock)
        g_clock->m_lastTurn = g_clock->m_now;
    else
        sinceLastTurn().restart();
    g_inTurn = false;
    // Outside the turn, so a step's own yields can still run events.
    detail::runDueBackgroundSteps();
}

bool detail::yieldTurnRunning() { return g_inTurn; }

NoYieldScope::NoYieldScope() { ++g_noYieldDepth; }
NoYieldScope::~NoYieldScope() { --g_noYieldDepth; }

std::uint64_t yieldTurns() { return g_turns; }

UserInputWaitsInYieldsScope::UserInputWaitsInYieldsScope() { ++g_inputWaits; }
UserInputWaitsInYieldsScope::~UserInputWaitsInYieldsScope() { --g_inputWaits; }

YieldTurnObserverScope::YieldTurnObserverScope(std::function<void(std::uint64_t)> observer)
    : m_previous(std::move(g_turnObserver)), m_previousStart(g_observerStart)
{
    g_turnObserver = std::move(observer);
    g_observerStart = g_turns;
}

YieldTurnObserverScope::~YieldTurnObserverScope()
{
    g_turnObserver = std::move(m_previous);
    g_observerStart = m_previousStart;
}

YieldClockScope::YieldClockScope(std::int64_t msPerRound) : m_previous(g_clock), m_msPerRound(msPerRound) { g_clock = this; }
YieldClockScope::~YieldClockScope() { g_clock = m_previous; }

} // namespace platform
