#include "platform/yield.h"

#include "platform/background_task.h"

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
    const qint64 elapsed = g_clock ? g_clock->m_now - g_clock->m_lastTurn : sinceLastTurn().elapsed();
    if (elapsed < kTurnIntervalMs)
        return;
    g_inTurn = true;
    ++g_turns;
    QCoreApplication::processEvents();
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

YieldClockScope::YieldClockScope() : m_previous(g_clock) { g_clock = this; }
YieldClockScope::~YieldClockScope() { g_clock = m_previous; }

} // namespace platform
