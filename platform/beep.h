#pragma once

#include <functional>

namespace platform {

// The system beep. Tests put their own sound in place to count beeps.
void beep();

class BeepScope
{
public:
    explicit BeepScope(std::function<void()> sound);
    ~BeepScope();
    BeepScope(const BeepScope &) = delete;
    BeepScope &operator=(const BeepScope &) = delete;

private:
    std::function<void()> m_previous;
};

} // namespace platform
