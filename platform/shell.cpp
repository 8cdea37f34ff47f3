/*
 * Runs a command to its end and keeps its output and exit code. Shell::execute() hands it to the
 * runner a ShellRunnerScope has installed, or to a QProcess when there is none. That runner is
 * shared by the whole process, so it also answers loginName().
 */
#include "platform/shell.h"

#include <QProcess>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

// A command that has not ended by then is taken as failed rather than hanging the program.
constexpr int kCommandTimeoutMs = 60000;

ShellOutput runProcess(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // A command that reads its input meets end of file at once instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {QString(), -1};
    if (!process.waitForFinished(kCommandTimeoutMs)) {
        process.kill();
        // Lets the killed process end before its output is read and the QProcess destroyed.
        process.waitForFinished();
        return {QString::fromLocal8Bit(process.readAllStandardOutput()), -1};
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // exitCode() means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit)
        return {output, -1};
    return {output, process.exitCode()};
}

ShellRunner &currentRunner()
{
    static ShellRunner runner;
    return runner;
}

} // namespace

// Scopes nest: each puts back the runner it found, so they must end in reverse order.
ShellRunnerScope::ShellRunnerScope(ShellRunner runner) : m_previous(std::move(currentRunner()))
{
    currentRunner() = std::move(runner);
}

ShellRunnerScope::~ShellRunnerScope() { currentRunner() = std::move(m_previous); }

void Shell::execute(const QString &program, const QStringList &arguments)
{
    const ShellOutput output = currentRunner() ? currentRunner()(program, arguments) : runProcess(program, arguments);
    m_result = output.result;
    m_errorCode = output.errorCode;
}

QString loginName()
{
    Shell shell;
    shell.execute(QStringLiteral("logname"));
    QString name = shell.result();
    if (name.endsWith(u'\n'))
        name.chop(1);
    // Success with empty output falls through to the user database too.
    if (shell.errorCode() == 0 && !name.isEmpty())
        return name;
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return {};
}

} // namespace platform
