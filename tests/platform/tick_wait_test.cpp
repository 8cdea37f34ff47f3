#include "platform/system_timing.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(TickWait, UnderATestClockMovesItPastTheEndAtOnce)
{
    platform::ClockScope clock(100);
    platform::waitTicks(120);
    EXPECT_EQ(platform::tickCount(), 221);
}

// The caller waits; what the event loop has to do goes on meanwhile.
TEST(TickWait, TimersRunWhileTheCallerWaits)
{
    QObject context;
    bool timerRan = false;
    QTimer::singleShot(0, &context, [&timerRan] { timerRan = true; });
    const std::int32_t start = platform::tickCount();
    platform::waitTicks(2);
    EXPECT_GT(platform::ticksBetween(start, platform::tickCount()), 2);
    EXPECT_TRUE(timerRan);
}

} // namespace
