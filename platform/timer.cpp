/*
 * Runs one QTimer that any change of mode or period stops and, unless the mode is 0, starts
 * afresh.
 */
#include "platform/timer.h"

#include <QTimer>

namespace platform {

Timer::Timer() : m_timer(std::make_unique<QTimer>())
{
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        // Cleared before the callback, so that onAction can set mode 1 again.
        if (m_mode == 1)
            m_mode = 0;
        if (onAction)
            onAction();
    });
}

Timer::~Timer() = default;

void Timer::setPeriod(int milliseconds)
{
    m_period = milliseconds;
    apply();
}

void Timer::setMode(int mode)
{
    m_mode = mode;
    apply();
}

void Timer::apply()
{
    m_timer->stop();
    if (m_mode == 0)
        return;
    m_timer->setSingleShot(m_mode == 1);
    m_timer->start(m_period);
}

} // namespace platform
