/*
 * Connects the platform's open, event, menu and quit callbacks to the main window. Requests are
 * screened here first, for unusable paths, unreadable events and commands the program may not send
 * itself, and only then reach the window. Refusals of events travel in the event's refusal text,
 * not in the handler's return value. Until setMainWindow is called, the handlers leave documents
 * and events alone.
 */
#include "app/application.h"

#include "app/application_main_window.h"
#include "app/document_owner.h"
#include "app/document_path_reports.h"
#include "app/host_commands_parse.h"
#include "foundation/path_helpers.h"
#include "platform/beep.h"
#include "platform/deferred_requests.h"
#include "platform/file_kind.h"

#include <optional>

void MyProcessToTop() { platform::bringProgramToFront(); }

namespace {

// The text a "Help" event carries as its direct object; none when it carries no text there.
std::optional<QString> directObjectText(const platform::AppEvent &event)
{
    // The first direct object decides: if it is not text, later parameters are not searched.
    for (const platform::AppEventParameter &p : event.parameters) {
        if (p.keyword == platform::kDirectObject)
            return p.type == platform::kTextType ? std::optional<QString>(p.value) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool IsServedAnytime(const platform::AppEvent &event)
{
    if (!event.is(QStringLiteral("Help"), QStringLiteral("CMDS")))
        return false;
    const std::optional<QString> direct = directObjectText(event);
    if (!direct)
        return true; // refused at once, changing nothing
    // The queries are served even while the window is on loan; the commands that show, hide, move
    // or size it are not, as they would disturb the borrowed size. Anything else, including a
    // topic request, waits.
    switch (ParseHostCommand(*direct).kind) {
    case HostCommand::Kind::GetFile:
    case HostCommand::Kind::GetTopic:
        return true;
    case HostCommand::Kind::ShowWindow:
    case HostCommand::Kind::HideWindow:
    case HostCommand::Kind::Top:
    case HostCommand::Kind::Left:
    case HostCommand::Kind::Width:
    case HostCommand::Kind::Height:
        return !platform::windowOnLoan();
    default:
        return false;
    }
}

App::App()
{
    onOpenDocument = [this](const platform::FolderItem *item, bool fromOwnProcess) {
        Event_OpenDocument(item, fromOwnProcess);
    };
    onAppEvent = [this](platform::AppEvent &event, const QString &eventClass, const QString &eventID) {
        return Event_HandleAppleEvent(event, eventClass, eventID);
    };
    isServedAnytime = [](const platform::AppEvent &event) { return IsServedAnytime(event); };
    onEnableMenuItems = [this] { Event_EnableMenuItems(); };
    // Quitting goes through the window's own close, the same way a user ends the program.
    onQuit = [this] {
        if (m_mainWindow)
            m_mainWindow->closeAsUser();
    };
}

void App::Event_OpenDocument(const platform::FolderItem *item, bool fromOwnProcess)
{
    if (!item) {
        platform::beep();
        return;
    }
    if (!m_mainWindow)
        return;
    // Judged on the path alone, before anything is looked up on disk there.
    const QString named = platform::pathTextOfPosixPath(item->posixPath());
    if (refuseUnstorablePath(named))
        return;
    const platform::FileKind kind = platform::fileKind(item->posixPath());
    // A missing file is not refused here; it goes on to the window, which decides between opening
    // and creating.
    if (kind == platform::FileKind::Folder || kind == platform::FileKind::Special) {
        reportNotADocumentFile(named);
        return;
    }
    const QString path = ViewConst::MyAbsolutePath(*item);
    // A request from the program itself takes the link route, which creates nothing.
    if (fromOwnProcess)
        m_mainWindow->openHelpAsLink(path);
    else
        m_mainWindow->OpenHelpAndOrGotoTopic(path);
}

bool App::Event_HandleAppleEvent(platform::AppEvent &event, const QString &eventClass, const QString &eventID)
{
    const auto same = [](const QString &a, const char *b) {
        return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    // Class and ID are compared without regard to case, so "help" with "tpid" is served as well.
    if (!same(eventClass, "Help") || !m_mainWindow)
        return false;
    const bool topic = same(eventID, "TPID");
    if (!topic && !same(eventID, "CMDS"))
        return false;
    // A request the viewer cannot read is answered as such, and changes nothing.
    const std::optional<QString> direct = directObjectText(event);
    if (!direct) {
        event.refusal = QStringLiteral("the direct object is missing or not text");
        return false;
    }
    // The program's own request may not create a document, as a link may not.
    if (!topic && event.fromOwnProcess && ParseHostCommand(*direct).kind == HostCommand::Kind::OpenFile) {
        event.refusal = QStringLiteral("a document cannot open documents by a command to its own viewer");
        return false;
    }
    // Every command that gets this far brings the program to the front before it runs, a query
    // included.
    if (!topic) {
        MyProcessToTop();
        event.replyString = m_mainWindow->DoCommand(*direct);
        return false;
    }
    // A text with no document part, or an empty one, names the open document.
    QString text = *direct;
    // With "Guide" open, both "Intro" and "/Intro" become "Guide/Intro", while "Other/Intro" stays
    // as it is. After this step the text has a slash, which the check below relies on to cut out
    // the document part.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        text = m_mainWindow->helpFileName() + QLatin1Char('/') + text;
    else if (slash == 0)
        text.prepend(m_mainWindow->helpFileName());
    if (DocumentOwner::namesNoDocument(text.left(text.indexOf(QLatin1Char('/'))))) {
        event.refusal = QStringLiteral("the document part names no document");
        return false;
    }
    // Comes after the checks, so a refused request does not pull the program to the front.
    MyProcessToTop();
    if (event.fromOwnProcess)
        m_mainWindow->openHelpAsLink(text);
    else
        m_mainWindow->OpenHelpAndOrGotoTopic(text);
    return false;
}

void App::Event_EnableMenuItems()
{
    // Both the menu bar and the item may be absent; then there is nothing to enable.
    if (platform::MenuItem *about = menuBar() ? menuBar()->item(QStringLiteral("FileAbout")) : nullptr)
        about->enabled = true;
}

bool App::_FileAbout_Action()
{
    if (m_mainWindow)
        m_mainWindow->DoAboutDlg();
    return false;
}
