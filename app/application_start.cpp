#include "app/application_start.h"

#include "app/application_menu.h"
#include "foundation/file_types.h"
#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/beep.h"
#include "platform/first_paint.h"
#include "platform/menu_bar_view.h"

#include <cstdio>

namespace {

// The path text of the document named first on the command line; empty when none is named,
// or it names no usable file (which sounds the beep an open-document event would).
QString namedFirstDocument(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return {};
    const platform::FolderItem item = platform::commandLineItem(arguments.first());
    if (item.isNull()) {
        platform::beep();
        return {};
    }
    return ViewConst::MyAbsolutePath(item);
}

} // namespace

QString VeltorineCreatorCode()
{
    const FileTypes::FileType *own = FileTypes::find(QStringLiteral("veltorine/app"));
    return own ? own->macCreator : QStringLiteral("vtrn");
}

StartedVeltorine StartVeltorine(const QStringList &arguments, const MainWindowFactory &makeMainWindow)
{
    StartedVeltorine started;
    switch (platform::handToRunningProgram(VeltorineCreatorCode(), arguments)) {
    case platform::HandOff::HandedOff:
        started.exitCode = 0;
        return started;
    case platform::HandOff::Failed:
        // A second copy beside it could not be reached by hosts and could write the same
        // document.
        std::fprintf(stderr, "veltorine: the running copy does not answer\n");
        started.exitCode = 1;
        return started;
    case platform::HandOff::NotRunning:
        break;
    }

    started.app = std::make_unique<App>();
    App &app = *started.app;
    app.setMenuBar(std::make_unique<Menu>());
    if (platform::MenuItem *about = app.menuBar()->item(QStringLiteral("FileAbout")))
        about->onAction = [&app] { return app._FileAbout_Action(); };

    started.mainWindow = makeMainWindow();
    ApplicationMainWindow &window = *started.mainWindow;
    app.setMainWindow(&window);
    // Before the set-up places the window: its places and sizes are the content area's.
    platform::showMenuBar(window.window(), &app);
    // The window's set-up reads the preferences; one that is no preferences file ends the
    // program there, before the window shows.
    std::optional<int> ended;
    {
        const platform::ProgramEndScope end([&ended](int code) { ended = code; });
        window.FormCreate(namedFirstDocument(arguments));
    }
    if (ended) {
        app.setMainWindow(nullptr);
        started.mainWindow.reset();
        started.app.reset();
        started.exitCode = *ended;
        return started;
    }
    window.show();
    platform::watchFirstPaint(window.window(), window.firstTopicCanvas(), [&window] { window.close(); });

    if (!app.serveEvents(VeltorineCreatorCode()))
        std::fprintf(stderr, "veltorine: host applications cannot reach this copy: %s\n",
                     qPrintable(app.channelError()));
    app.openDocumentsLater(arguments.mid(1));
    return started;
}
