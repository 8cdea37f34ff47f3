#pragma once

#include <functional>
#include <memory>

namespace platform {

// Runs `first` once, just before the next user input reaches the program (a key, a click, a
// wheel turn, a drop, a shortcut, a window closed, moved or resized), ahead of the input itself.
// Dropping the handle, or disarm(), first withdraws it.
class InputGate
{
public:
    explicit InputGate(std::function<void()> first);
    ~InputGate();
    // Withdraws what has not run; also from inside it.
    void disarm();
    InputGate(const InputGate &) = delete;
    InputGate &operator=(const InputGate &) = delete;

private:
    struct Filter;
    std::unique_ptr<Filter> m_filter;
};

} // namespace platform
