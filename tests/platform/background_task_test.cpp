#include "platform/background_task.h"
#include "platform/yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A task that writes its letter into a shared trace at every step, `steps` times.
platform::BackgroundStep tracing(QString &trace, QChar letter, int steps)
{
    return [&trace, letter, left = steps]() mutable {
        trace += letter;
        return --left > 0;
    };
}

// Spins a kind of main-thread work until the tasks are done. The cap only keeps a broken
// scheduler from hanging the run; no loaded machine comes near it.
template <class Turn>
bool tasksFinishWhile(Turn turn)
{
    QElapsedTimer timer;
    timer.start();
    while (platform::backgroundTaskCount() > 0 && timer.elapsed() < 60000)
        turn();
    return platform::backgroundTaskCount() == 0;
}

// The yield clock stands still unless a test moves it: a yield turn comes when the calls and
// the time given make one due, however loaded the machine is.
class BackgroundTask : public ::testing::Test
{
protected:
    // A test that failed half-way leaves tasks bound to its locals: they must not run.
    void TearDown() override
    {
        platform::cancelBackgroundTasks(nullptr);
        QCoreApplication::processEvents();
    }

    // One call of a long loop that yields, a millisecond of work.
    void yieldOnce()
    {
        m_clock.advance(1);
        platform::yield();
    }

    platform::YieldClockScope m_clock;
};

TEST_F(BackgroundTask, StepsRunFromTheEventLoopAndFromYield)
{
    struct Case { const char *name; std::function<void()> turn; };
    const std::vector<Case> cases = {
        {"event loop", [] { QCoreApplication::processEvents(); }},
        {"long loop that yields", [this] { yieldOnce(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString trace;
        platform::startBackgroundTask(tracing(trace, 'a', 3));
        platform::startBackgroundTask(tracing(trace, 'b', 5));
        EXPECT_EQ(trace, ""); // nothing runs inside the call that starts it
        ASSERT_TRUE(tasksFinishWhile(c.turn));
        EXPECT_EQ(trace, "ababab" "bb"); // in turn, each to its end
    }
}

TEST_F(BackgroundTask, NoStepRunsInsideNoYieldScope)
{
    QString trace;
    platform::startBackgroundTask(tracing(trace, 'a', 1));
    {
        platform::NoYieldScope noYield;
        for (int i = 0; i < 10 * 256; ++i) // time for ten turns
            yieldOnce();
        EXPECT_EQ(trace, "");
    }
    platform::runBackgroundTasksToCompletion();
    EXPECT_EQ(trace, "a");
}

TEST_F(BackgroundTask, RunToCompletionIncludesTasksStartedByASteps)
{
    QString trace;
    platform::startBackgroundTask([&trace] {
        trace += 'a';
        platform::startBackgroundTask(tracing(trace, 'c', 2));
        return false;
    });
    platform::runBackgroundTasksToCompletion();
    EXPECT_EQ(trace, "acc");
    EXPECT_EQ(platform::backgroundTaskCount(), 0);
}

// A step that yields for a while lets events run, but no step of any task starts meanwhile:
// not from the timer, not from yield, not from a nested call to run everything. This holds
// whichever way the step was started.
TEST_F(BackgroundTask, AStepThatYieldsIsNotReentered)
{
    struct Driver { const char *name; std::function<void()> turn; };
    const std::vector<Driver> drivers = {
        {"run to completion", [] { platform::runBackgroundTasksToCompletion(); }},
        {"event loop", [] { QCoreApplication::processEvents(); }},
        {"long loop that yields", [this] { yieldOnce(); }},
    };
    for (const Driver &d : drivers) {
        SCOPED_TRACE(d.name);
        int depth = 0;
        int maxDepth = 0;
        int eventsDuringSteps = 0;
        QString trace;
        const auto step = [&](QChar letter) {
            return [&, letter, left = 2]() mutable {
                trace += letter;
                maxDepth = std::max(maxDepth, ++depth);
                bool eventRan = false;
                QTimer::singleShot(0, [&eventRan] { eventRan = true; });
                for (int i = 0; i < 4 * 256; ++i) // time for several turns
                    yieldOnce();
                eventsDuringSteps += eventRan ? 1 : 0;
                QCoreApplication::processEvents();
                platform::runBackgroundTasksToCompletion();
                --depth;
                return --left > 0;
            };
        };
        platform::startBackgroundTask(step('a'));
        platform::startBackgroundTask(step('b'));
        ASSERT_TRUE(tasksFinishWhile(d.turn));
        EXPECT_EQ(trace, "abab");
        EXPECT_EQ(maxDepth, 1);
        EXPECT_EQ(eventsDuringSteps, 4);
    }
}

TEST_F(BackgroundTask, CancelledTasksTakeNoFurtherStep)
{
    int owner = 0;
    int other = 0;
    QString trace;
    bool sawCancel = false;
    platform::startBackgroundTask(tracing(trace, 'a', 5), &owner);
    platform::startBackgroundTask([&] {
        trace += 'b';
        platform::cancelBackgroundTasks(&owner); // what the owner does as it goes away
        sawCancel = platform::currentBackgroundTaskCancelled();
        return true;
    }, &owner);
    platform::startBackgroundTask(tracing(trace, 'c', 2), &other);
    platform::runBackgroundTasksToCompletion();
    EXPECT_EQ(trace, "abcc");
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(platform::currentBackgroundTaskCancelled()); // outside any step
    EXPECT_EQ(platform::backgroundTaskCount(), 0);
}

} // namespace
