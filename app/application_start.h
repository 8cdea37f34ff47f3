#pragma once

#include "app/application.h"
#include "app/application_main_window.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The program's own creator code, which names its event channel.
QString VeltorineCreatorCode();

// What the command line holds that can name no document, said as the program says it on
// stderr before it ends with code 2: an option (anything beginning with "-"), or a name whose
// bytes the system's encoding cannot read. None when every argument may name a document.
std::optional<QByteArray> CommandLineRefusal(const std::vector<QByteArray> &arguments);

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
// answer, or cannot open a document, or a document named is missing: said on stderr); the
// preferences are read; the application object gets its menu bar and About
// handler; the main window is made and opened, on the first document `arguments` name when
// they name one that is there; the channel is served, and the further documents arrive as
// open-document events once the loop runs. A document named that is missing (or is no file)
// is reported, once the loop runs, and never made.
StartedVeltorine StartVeltorine(const QStringList &arguments, const MainWindowFactory &makeMainWindow);
