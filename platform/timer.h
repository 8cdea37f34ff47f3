#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace platform {

// The framework's timer: runs its action every period (Multiple), once (Single) or not at
// all (Off), on the event loop.
class Timer
{
public:
    enum class Mode { Off, Single, Multiple };

    explicit Timer(int periodMs = 1000);
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    int period() const { return m_period; }
    void setPeriod(int periodMs);
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

    // Runs the action as if the period had passed (tests).
    void fire();

    std::function<void()> onAction;

private:
    void restart();

    std::unique_ptr<QTimer> m_timer;
    int m_period;
    Mode m_mode = Mode::Off;
};

} // namespace platform
