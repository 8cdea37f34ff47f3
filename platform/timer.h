#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace platform {

// The framework's timer: off (mode 0), once (1) or repeating (2) with a period in
// milliseconds; each expiry calls onAction on the event loop.
class Timer
{
public:
    Timer();
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    int period() const { return m_period; }
    void setPeriod(int milliseconds);
    int mode() const { return m_mode; }
    void setMode(int mode);

    std::function<void()> onAction;

private:
    void apply();
    std::unique_ptr<QTimer> m_timer;
    int m_period = 1000;
    int m_mode = 0;
};

} // namespace platform
