#include "platform/yield.h"

#include "platform/background_task.h"
#include "platform/deferred_requests.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace platform {

namespace {
int g_noYieldDepth = 0;
std::uint64_t g_turns = 0;
bool g_inTurn = false;
int g_inputWaits = 0;
YieldClockScope *g_clock = nullptr;
std::function<void(std::uint64_t)> g_turnObserver;
std::uint64_t g_observerStart = 0;
bool g_releaseArmed = false;

QElapsedTimer &sinceLastTurn()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}
// Clicks and keys kept back by a turn stay in the window system's queue, which a dispatcher may
// look at again only when it is woken: once a loop that takes input runs (the next event loop
// pass outside a turn), it is woken so that they come through, in order.
void releaseHeldInputLater()
{
    if (g_releaseArmed)
        return;
    g_releaseArmed = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        g_releaseArmed = false;
        if (g_inTurn)
            return; // the turn that runs this timer arms it again when it ends
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
    });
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
    bool inputWaits = false;
    ++g_turns;
    if (g_turnObserver)
        g_turnObserver(g_turns - g_observerStart);
    {
        // The operation that yields is using the document: what would switch or rewrite it
        // waits in the queue until the operation is done.
        const DeferredRequestHold turn;
        // A click or key in the middle of a document's read or write could take a road that
        // writes the half-done model: it waits, in order, for the main loop.
        inputWaits = g_inputWaits > 0 || documentBusy();
        QCoreApplication::processEvents(inputWaits ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    }
    if (g_clock)
        g_clock->m_lastTurn = g_clock->m_now;
    else
        sinceLastTurn().restart();
    g_inTurn = false;
    if (inputWaits)
        releaseHeldInputLater();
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
