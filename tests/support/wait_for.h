#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

// Runs the event loop until the condition holds or the time is up; whether it holds.
template <class Condition>
bool waitFor(Condition condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}
