#pragma once

#include <functional>

namespace platform {

// Runs the routine while the application object is destroyed, with the toolkit still
// standing: where program-wide windows are let go, since widgets must not outlive it.
void atApplicationExit(void (*routine)());

// Ends the program with the exit code: the event loop stops and Program::run() returns the
// code. Tests put their own end in place to see that, and how, the program would end.
using ProgramEnd = std::function<void(int exitCode)>;

class ProgramEndScope
{
public:
    explicit ProgramEndScope(ProgramEnd end);
    ~ProgramEndScope();
    ProgramEndScope(const ProgramEndScope &) = delete;
    ProgramEndScope &operator=(const ProgramEndScope &) = delete;

private:
    ProgramEnd m_previous;
};

void endProgram(int exitCode);

} // namespace platform
