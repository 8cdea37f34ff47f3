#pragma once

#include "app/application.h"
#include "app/application_main_window.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The program's own creator code, which names its event channel.
QString VeltorineCreatorCode();

// The program as start-up leaves it for the event loop: the application object with its
// menu bar, and the main window, opened, shown and serving the event channel.
struct StartedVeltorine
{
    std::unique_ptr<App> app;
    std::unique_ptr<ApplicationMainWindow> mainWindow;
    // The program must end at once with this code (another copy took the request, or the
    // preferences could not be read); nothing above is made then.
    std::optional<int> exitCode;
};

using MainWindowFactory = std::function<std::unique_ptr<ApplicationMainWindow>()>;

// Everything before the event loop, in order: a request handed to a copy already running
// for this user ends here (code 0; code 1 when that copy takes the request but does not
// answer); the preferences are read; the application object gets its menu bar and About
// handler; the main window is made and opened, on the first document `arguments` name when
// they name one; the channel is served, and the further documents arrive as open-document
// events once the loop runs.
StartedVeltorine StartVeltorine(const QStringList &arguments, const MainWindowFactory &makeMainWindow);
