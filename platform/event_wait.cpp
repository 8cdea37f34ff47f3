#include "platform/event_wait.h"

#include "platform/system_timing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace platform {

void waitTicksWithEvents(std::int32_t ticks)
{
    // One tick at a time, so the loop sleeps between looks at the clock instead of spinning,
    // and a test's clock that moves in an event is seen.
    constexpr int kSliceMs = 1000 / 60;
    const std::int32_t start = tickCount();
    while (ticksBetween(start, tickCount()) <= ticks) {
        if (!QCoreApplication::instance())
            return;
        QEventLoop loop;
        QTimer::singleShot(kSliceMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace platform
