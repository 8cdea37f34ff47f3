#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// What one command gave: its standard output as text and its exit code (non-zero also
// when it could not be started, crashed or overran its time).
struct ShellOutput
{
    QString result;
    int errorCode = 0;
};

// Runs a program with its arguments, to completion. Tests put their own runner in place.
using ShellRunner = std::function<ShellOutput(const QString &program, const QStringList &arguments)>;

class ShellRunnerScope
{
public:
    explicit ShellRunnerScope(ShellRunner runner);
    ~ShellRunnerScope();
    ShellRunnerScope(const ShellRunnerScope &) = delete;
    ShellRunnerScope &operator=(const ShellRunnerScope &) = delete;

private:
    ShellRunner m_previous;
};

// The framework's shell object: one command at a time, waited for, then its result text and
// error code. A command is a program and a list of arguments handed over as they are; no
// shell ever parses a line, so names from outside cannot become commands.
class Shell
{
public:
    void execute(const QString &program, const QStringList &arguments = {});
    QString result() const { return m_result; }
    int errorCode() const { return m_errorCode; }

private:
    QString m_result;
    int m_errorCode = 0;
};

// The current user's login name: what `logname` says, less its line end; when it says
// nothing (there is no controlling terminal for a program started by the desktop or by a
// build machine), the name the user database gives the effective user.
QString loginName();

} // namespace platform
