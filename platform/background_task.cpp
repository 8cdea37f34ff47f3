#include "platform/background_task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct Task
{
    const void *owner = nullptr;
    BackgroundStep step;
    bool cancelled = false;
};

// Steps follow each other for this long before the event loop gets its turn again.
constexpr qint64 kSliceMs = 4;

std::vector<std::shared_ptr<Task>> g_tasks;
std::size_t g_next = 0; // round robin over g_tasks
std::shared_ptr<Task> g_running;
QPointer<QTimer> g_timer;

// Without an application there is no event loop and only the calling thread.
bool onMainThread()
{
    const auto *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void runSlice();

void startTimer()
{
    if (!QCoreApplication::instance() || !onMainThread())
        return;
    if (!g_timer) {
        g_timer = new QTimer(QCoreApplication::instance());
        g_timer->setInterval(0);
        QObject::connect(g_timer, &QTimer::timeout, [] {
            if (!detail::yieldTurnRunning())
                runSlice();
        });
    }
    if (!g_timer->isActive())
        g_timer->start();
}

void stopTimerWhenIdle()
{
    if (g_tasks.empty() && g_timer)
        g_timer->stop();
}

// Marks the running step for its whole length, whatever way it leaves.
class RunningScope
{
public:
    explicit RunningScope(std::shared_ptr<Task> task) { g_running = std::move(task); }
    ~RunningScope() { g_running.reset(); }
    RunningScope(const RunningScope &) = delete;
    RunningScope &operator=(const RunningScope &) = delete;
};

// One step of the next task in turn; false when no step could start.
bool runOneStep()
{
    if (g_running || g_tasks.empty() || !onMainThread())
        return false;
    if (g_next >= g_tasks.size())
        g_next = 0;
    const std::shared_ptr<Task> task = g_tasks[g_next];
    bool more = false;
    {
        RunningScope running(task);
        more = task->step();
    }
    // The step may have started or cancelled tasks: find it again.
    const auto it = std::find(g_tasks.begin(), g_tasks.end(), task);
    if (it != g_tasks.end()) {
        const auto index = static_cast<std::size_t>(it - g_tasks.begin());
        if (more && !task->cancelled) {
            g_next = index + 1;
        } else {
            g_tasks.erase(it);
            g_next = index;
        }
    }
    stopTimerWhenIdle();
    return true;
}

void runSlice()
{
    QElapsedTimer slice;
    slice.start();
    while (runOneStep() && slice.elapsed() < kSliceMs) {
    }
}

} // namespace

void startBackgroundTask(BackgroundStep step, const void *owner)
{
    auto task = std::make_shared<Task>();
    task->owner = owner;
    task->step = std::move(step);
    g_tasks.push_back(task);
    startTimer();
}

void cancelBackgroundTasks(const void *owner)
{
    for (const auto &task : g_tasks) {
        if (task->owner == owner)
            task->cancelled = true;
    }
    // The running task stays listed until its step returns; runOneStep drops it then.
    std::erase_if(g_tasks, [](const std::shared_ptr<Task> &task) { return task->cancelled && task != g_running; });
    g_next = 0;
    stopTimerWhenIdle();
}

bool currentBackgroundTaskCancelled() { return g_running && g_running->cancelled; }

int backgroundTaskCount() { return static_cast<int>(g_tasks.size()); }

void runBackgroundTasksToCompletion()
{
    while (runOneStep()) {
    }
}

void detail::runDueBackgroundSteps()
{
    if (!g_tasks.empty())
        runSlice();
}

} // namespace platform
