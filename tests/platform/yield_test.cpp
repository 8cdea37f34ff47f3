#include "platform/yield.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each test's clock stands still unless the test moves it, so a yield turn comes exactly when
// the calls and the time given make one due, however loaded the machine is.
class Yield : public ::testing::Test
{
protected:
    void TearDown() override { QCoreApplication::processEvents(); } // nothing left queued

    // A long loop's yields, each call a millisecond of work.
    void yieldFor(int calls)
    {
        for (int i = 0; i < calls; ++i) {
            m_clock.advance(1);
            platform::yield();
        }
    }

    platform::YieldClockScope m_clock;
};

TEST_F(Yield, LongLoopsLetEventsRun)
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    m_clock.advance(15);
    const auto before = platform::yieldTurns();
    // The interval has passed: the turn comes on the counter's next round, not before.
    int calls = 0;
    while (platform::yieldTurns() == before && calls < 256) {
        EXPECT_FALSE(ran) << "an event ran between turns, after " << calls << " calls";
        platform::yield();
        ++calls;
    }
    EXPECT_EQ(platform::yieldTurns(), before + 1);
    EXPECT_TRUE(ran);

    // The next turn needs both the interval's time and the counter's next round.
    bool again = false;
    QTimer::singleShot(0, [&again] { again = true; });
    for (int i = 0; i < 512; ++i)
        platform::yield();
    m_clock.advance(14);
    for (int i = 0; i < 512; ++i)
        platform::yield();
    EXPECT_FALSE(again);
    EXPECT_EQ(platform::yieldTurns(), before + 1);
    m_clock.advance(1);
    for (int i = 0; i < 256; ++i)
        platform::yield();
    EXPECT_TRUE(again);
    EXPECT_EQ(platform::yieldTurns(), before + 2);
}

TEST_F(Yield, NoYieldScopeKeepsEventsOut)
{
    bool ran = false;
    const auto before = platform::yieldTurns();
    {
        platform::NoYieldScope noYield;
        QTimer::singleShot(0, [&ran] { ran = true; });
        yieldFor(10 * 256); // time for ten turns
        EXPECT_FALSE(ran);
        EXPECT_EQ(platform::yieldTurns(), before);
    }
    yieldFor(256);
    EXPECT_TRUE(ran);
    EXPECT_EQ(platform::yieldTurns(), before + 1);
}

TEST_F(Yield, AnEventHandlerThatYieldsDoesNotReenter)
{
    int runs = 0;
    int depth = 0;
    int maxDepth = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++runs;
        maxDepth = std::max(maxDepth, ++depth);
        yieldFor(4 * 256); // time for several turns of its own
        if (runs == 3)
            timer.stop();
        --depth;
    });
    timer.start();
    for (int turns = 0; runs < 3 && turns < 1000; ++turns)
        yieldFor(256);
    timer.stop();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(maxDepth, 1);
}

// A clock that moves by itself a turn's interval every round: every round of a loop is a turn.
TEST(YieldClock, MovingByItselfGivesATurnEveryRound)
{
    const platform::YieldClockScope clock(15);
    const auto before = platform::yieldTurns();
    for (int i = 0; i < 4 * 256; ++i)
        platform::yield();
    EXPECT_EQ(platform::yieldTurns(), before + 4);
}

} // namespace
