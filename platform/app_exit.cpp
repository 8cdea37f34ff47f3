/*
 * Ends the program through a replaceable routine, falling back to QCoreApplication::exit when none
 * is set. Scopes must nest, since each destructor puts back the routine its constructor moved out.
 */
#include "platform/app_exit.h"

#include <QCoreApplication>

namespace platform {

namespace {
ProgramEnd &currentEnd()
{
    static ProgramEnd end;
    return end;
}
} // namespace

void atApplicationExit(void (*routine)()) { qAddPostRoutine(routine); }

ProgramEndScope::ProgramEndScope(ProgramEnd end) : m_previous(std::move(currentEnd()))
{
    currentEnd() = std::move(end);
}

ProgramEndScope::~ProgramEndScope() { currentEnd() = std::move(m_previous); }

void endProgram(int exitCode)
{
    if (currentEnd())
        currentEnd()(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

} // namespace platform
