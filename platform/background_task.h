#pragma once

#include <functional>

namespace platform {

// One step of a background task: a small piece of work; true while more steps remain.
using BackgroundStep = std::function<bool()>;

// Starts a cooperative background task. Its steps run one at a time on the main thread,
// from the event loop (a zero-interval timer) and from yield(); never on a thread of their
// own. While a step runs, no step of any task starts: not from the step's own yields, nor
// from the event loop of a box it shows. `owner` is what the task works on, so the tasks of
// something that goes away can be cancelled.
void startBackgroundTask(BackgroundStep step, const void *owner = nullptr);

// No further step of the owner's tasks runs (nullptr: the tasks started without one). A
// step of theirs that is running now finishes, and sees currentBackgroundTaskCancelled()
// once control comes back to it.
void cancelBackgroundTasks(const void *owner);

// Inside a step: true once its task has been cancelled, so what it worked on may be gone.
bool currentBackgroundTaskCancelled();

// The tasks that have steps left.
int backgroundTaskCount();

// Runs steps until every task has finished, tasks started meanwhile included; for tests and
// for callers that must have the work done now. Does nothing when called inside a step.
void runBackgroundTasksToCompletion();

namespace detail {
// yield()'s share: the steps that are due, for a short slice of time.
void runDueBackgroundSteps();
// Defined beside yield(): true while a yield turn runs the event loop, whose timer then
// leaves the steps to the turn's own call above, where their yields can still run events.
bool yieldTurnRunning();
} // namespace detail

} // namespace platform
