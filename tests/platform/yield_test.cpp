#include "platform/yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Spins yield() until a queued event has run or the time is up.
bool queuedEventRunsWhileYielding(int waitMs)
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QElapsedTimer timer;
    timer.start();
    while (!ran && timer.elapsed() < waitMs)
        platform::yield();
    QCoreApplication::processEvents(); // leave nothing queued for the next test
    return ran;
}

TEST(Yield, LongLoopsLetEventsRun)
{
    const auto before = platform::yieldTurns();
    EXPECT_TRUE(queuedEventRunsWhileYielding(2000));
    EXPECT_GT(platform::yieldTurns(), before);
}

TEST(Yield, NoYieldScopeKeepsEventsOut)
{
    bool ran = false;
    {
        platform::NoYieldScope noYield;
        QTimer::singleShot(0, [&ran] { ran = true; });
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 100)
            platform::yield();
        EXPECT_FALSE(ran);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST(Yield, AnEventHandlerThatYieldsDoesNotReenter)
{
    int depth = 0;
    int maxDepth = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        QElapsedTimer spin;
        spin.start();
        while (spin.elapsed() < 40)
            platform::yield();
        --depth;
    });
    timer.start();
    QElapsedTimer outer;
    outer.start();
    while (outer.elapsed() < 200)
        platform::yield();
    timer.stop();
    EXPECT_EQ(maxDepth, 1);
}

} // namespace
