#include "platform/timer.h"

#include <QTimer>

namespace platform {

Timer::Timer(int periodMs) : m_timer(std::make_unique<QTimer>()), m_period(periodMs)
{
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() = default;

void Timer::setPeriod(int periodMs)
{
    m_period = periodMs;
    restart();
}

void Timer::setMode(Mode mode)
{
    m_mode = mode;
    restart();
}

void Timer::fire()
{
    if (m_mode == Mode::Single) {
        m_mode = Mode::Off;
        m_timer->stop();
    }
    if (onAction)
        onAction();
}

void Timer::restart()
{
    m_timer->stop();
    if (m_mode == Mode::Off)
        return;
    m_timer->setSingleShot(m_mode == Mode::Single);
    m_timer->start(m_period);
}

} // namespace platform
