#include "app/application_start.h"

#include "app/application_menu.h"
#include "app/document_path_reports.h"
#include "foundation/file_types.h"
#include "foundation/path_helpers.h"
#include "foundation/strings.h"
#include "platform/app_exit.h"
#include "platform/beep.h"
#include "platform/deferred_requests.h"
#include "platform/event_channel.h"
#include "platform/event_channel_listener.h"
#include "platform/file_kind.h"
#include "platform/first_paint.h"
#include "platform/menu_bar_view.h"
#include "platform/program.h"

#include <cstdio>

namespace {

constexpr std::int32_t kFileNotFound = 142;

// What a command-line argument names, judged before anything is opened: a null item is a
// path outside the volumes.
struct NamedOnCommandLine
{
    platform::FolderItem item;
    platform::FileKind kind = platform::FileKind::Missing;
    QString pathText() const { return platform::pathTextOfPosixPath(item.posixPath()); }
};

NamedOnCommandLine namedOnCommandLine(const QString &argument)
{
    NamedOnCommandLine named{platform::commandLineItem(argument)};
    if (!named.item.isNull())
        named.kind = platform::fileKind(named.item.posixPath());
    return named;
}

// Says, once the event loop runs, why a document named on the command line is not opened.
// True when it is not.
bool reportedLater(const NamedOnCommandLine &named)
{
    const QString path = named.pathText();
    switch (named.kind) {
    case platform::FileKind::Regular:
        return false;
    case platform::FileKind::Missing:
        platform::deferRequest([path] { reportMissingDocument(path); });
        return true;
    case platform::FileKind::Folder:
    case platform::FileKind::Special:
        platform::deferRequest([path] { reportNotADocumentFile(path); });
        return true;
    }
    return true;
}

// The path text of the document named first on the command line; empty when none is named,
// or it names no document the window can open: a path outside the volumes sounds the beep an
// open-document event would, and a missing document is never made from the command line.
QString namedFirstDocument(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return {};
    const NamedOnCommandLine named = namedOnCommandLine(arguments.first());
    if (named.item.isNull()) {
        platform::beep();
        return {};
    }
    if (reportedLater(named))
        return {};
    return ViewConst::MyAbsolutePath(named.item);
}

// The documents after the first, once the event loop runs, in order.
void openFurtherDocumentsLater(App &app, const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        const NamedOnCommandLine named = namedOnCommandLine(argument);
        // A folder or special file goes on as an open-document event, which refuses it.
        if (!named.item.isNull() && named.kind == platform::FileKind::Missing) {
            reportedLater(named);
            continue;
        }
        app.openDocumentsLater({argument});
    }
}

// A copy already running would create a missing document it is handed: such a name is
// checked here, said on stderr and not handed over. The names that may be handed over.
QStringList documentsToHandOver(const QStringList &arguments, bool &refused)
{
    QStringList handed;
    for (const QString &argument : arguments) {
        const NamedOnCommandLine named = namedOnCommandLine(argument);
        if (!named.item.isNull() && named.kind == platform::FileKind::Missing) {
            std::fprintf(stderr, "veltorine: %s%s\n", qPrintable(Strings::MyGetString(kFileNotFound)),
                         qPrintable(named.item.posixPath()));
            refused = true;
            continue;
        }
        handed << argument;
    }
    return handed;
}

} // namespace

std::optional<QByteArray> CommandLineRefusal(const std::vector<QByteArray> &arguments)
{
    for (const QByteArray &argument : arguments) {
        if (argument.startsWith('-'))
            return QByteArray("veltorine: unknown option ") + argument;
        // A name the encoding cannot read would be read as another name.
        if (!platform::isSystemEncodedName(argument))
            return QByteArray("veltorine: not a file name in this system's encoding: ") + argument;
    }
    return std::nullopt;
}

QString VeltorineCreatorCode()
{
    const FileTypes::FileType *own = FileTypes::find(QStringLiteral("veltorine/app"));
    return own ? own->macCreator : QStringLiteral("vtrn");
}

StartedVeltorine StartVeltorine(const QStringList &arguments, const MainWindowFactory &makeMainWindow)
{
    StartedVeltorine started;
    QStringList handed = arguments;
    bool refused = false;
    if (platform::isProgramRunning(VeltorineCreatorCode())) {
        handed = documentsToHandOver(arguments, refused);
        if (refused && handed.isEmpty()) {
            started.exitCode = 1;
            return started;
        }
    }
    QStringList refusals;
    switch (platform::handToRunningProgram(VeltorineCreatorCode(), handed, &refusals)) {
    case platform::HandOff::HandedOff:
        started.exitCode = refused ? 1 : 0;
        return started;
    case platform::HandOff::Refused:
        for (const QString &why : refusals)
            std::fprintf(stderr, "veltorine: %s\n", qPrintable(why));
        started.exitCode = 1;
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
    // Without its channel this copy could not be found by a later start, and two copies would
    // write one document: what another program put at the channel's path ends the start here,
    // before any document is read or made.
    const QString channel = platform::eventChannelPath(VeltorineCreatorCode());
    QString why;
    if (!channel.isEmpty() && !platform::mayListenAt(channel, &why)) {
        std::fprintf(stderr, "veltorine: not started, as host applications could not reach it: %s\n",
                     qPrintable(why));
        started.exitCode = 1;
        return started;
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
        window.Event_Open(namedFirstDocument(arguments));
    }
    if (ended) {
        app.setMainWindow(nullptr);
        started.mainWindow.reset();
        started.app.reset();
        started.exitCode = *ended;
        return started;
    }
    window.showAtStart();
    platform::watchFirstPaint(window.window(), window.firstTopicCanvas(), [&window] { return window.firstTopicTitle(); },
                             [&window] { window.closeAsUser(); });

    if (!app.serveEvents(VeltorineCreatorCode()))
        std::fprintf(stderr, "veltorine: host applications cannot reach this copy: %s\n",
                     qPrintable(app.channelError()));
    openFurtherDocumentsLater(app, arguments.mid(1));
    return started;
}
