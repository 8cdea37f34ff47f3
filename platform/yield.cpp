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
YieldClockScope *g_clock = nullptr;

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
    // A click or key in the middle of a document's read or write could take a road that
    // writes the half-done model: it waits, in order, for the main loop.
    QCoreApplication::processEvents(documentBusy() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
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

YieldClockScope::YieldClockScope(std::int64_t msPerRound) : m_previous(g_clock), m_msPerRound(msPerRound) { g_clock = this; }
YieldClockScope::~YieldClockScope() { g_clock = m_previous; }

} // namespace platform
