#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// An application is an executable file, or a folder that holds its program the way a
// bundle does: an executable of the folder's own name less its extension ("Tool.app/Tool"),
// else an executable "AppRun" (an application directory). The executable that runs for
// it; the empty text when the path names no application.
QString applicationExecutable(const QString &posixPath);

// Starts an application on its own, detached from this program, with the documents' POSIX
// paths on its command line (each one argument, never through a shell). True when it
// started. Tests put their own launcher in place.
using Launcher = std::function<bool(const QString &applicationPosixPath, const QStringList &documentPosixPaths)>;

class LauncherScope
{
public:
    explicit LauncherScope(Launcher launcher);
    ~LauncherScope();
    LauncherScope(const LauncherScope &) = delete;
    LauncherScope &operator=(const LauncherScope &) = delete;

private:
    Launcher m_previous;
};

bool launchApplication(const QString &applicationPosixPath, const QStringList &documentPosixPaths = {});

// Opens a document with the program the desktop chooses for its kind: the desktop's opener
// ("xdg-open") started through the launcher with the path as its one argument, so a name
// can never become a command. True when the opener started.
bool openWithDesktop(const QString &documentPosixPath);

} // namespace platform
