// Nothing here passes through a shell: a field names a program, a document, a page or an
// event, and stays one argument whatever its parameters hold.
#include "actions/action_runner.h"

#include "actions/action_host.h"
#include "actions/action_slots.h"
#include "actions/movie_window.h"
#include "actions/parameters.h"
#include "actions/popup_message.h"
#include "actions/popup_message_window.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/launching.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/clipboard.h"
#include "platform/event_channel.h"
#include "platform/launch.h"
#include "platform/url_opener.h"
#include "view/link_validity.h"

#include <algorithm>

namespace {

constexpr std::int32_t kEventFailed = 10024;
constexpr std::int32_t kNoMoviePlayback = 10025;
constexpr std::int32_t kScriptNotFound = 10026;

} // namespace

ActionRunner::ActionRunner(ActionHost &host) : m_host(host) {}

ActionRunner::~ActionRunner() = default;

void ActionRunner::replaceParameters(QString &text) { ParameterReplacement(m_host.actionDocument(), text); }

void ActionRunner::DoAction(std::int32_t n, std::int32_t x, std::int32_t y)
{
    const HelpDocument &d = m_host.actionDocument();
    if (n < 1 || n > std::min(d.fActionCount, ActionSlots::MaxAction) || d.fActionTitle[n].isEmpty())
        return;
    // Copies: an action that opens another document replaces the record it came from.
    const QString e1 = d.fActionMacOSXEdit1[n];
    const QString e2 = d.fActionMacOSXEdit2[n];
    const auto replaced = [this](QString text) {
        replaceParameters(text);
        return text;
    };

    switch (d.fActionMacOSXAction[n]) {
    case ActionKind::Executable:
        GeneralLib::LaunchExe(replaced(e1), replaced(e2));
        break;
    case ActionKind::Message:
        showActionMessage(e1, e2, x, y);
        break;
    case ActionKind::AppleEvent:
        sendActionEvent(e1, e2, d.fActionMacOSXEdit3[n], d.fActionMacOSXEdit4[n]);
        break;
    case ActionKind::AppleScript:
        LaunchCompiledScript(replaced(e1));
        break;
    case ActionKind::QuickTime:
        playActionMovie(e1, x, y);
        break;
    case ActionKind::Topic:
        showActionTopic(e1);
        break;
    case ActionKind::Clipboard:
        platform::setClipboardText(replaced(e1));
        break;
    case ActionKind::URL:
        openActionAddress(replaced(e1));
        break;
    default: // None, ComMethod (Windows only) and kinds this program does not know
        break;
    }
}

void ActionRunner::LaunchCompiledScript(const QString &path)
{
    // The script runs as a program of its own, with no arguments; the program does not
    // wait for it. A file that cannot run is as good as missing.
    const platform::FolderItem script = GeneralLib::MyGetFolderItem(path);
    if (script.isNull() || !script.exists() || !platform::launchApplication(script.posixPath()))
        GeneralLib::PoseConflictDialog(Strings::MyGetString(kScriptNotFound) + ViewConst::UserPath(path));
}

void ActionRunner::sendActionEvent(QString eventClass, QString eventID, QString creator, QString text)
{
    replaceParameters(eventClass);
    replaceParameters(eventID);
    replaceParameters(creator);
    replaceParameters(text);
    // The direct object is sent also when it is empty.
    const platform::AppEvent event{eventClass, eventID, {{platform::kDirectObject, platform::kTextType, text}}, {}};
    const platform::SendResult sent = platform::sendAppEvent(creator, event);
    // No reply is read: an event that went out counts as sent even when its receiver has
    // not answered in time. It failed when nothing took it, or the receiver refused it.
    const bool failed = sent.status == platform::SendStatus::NotRunning || sent.status == platform::SendStatus::NotSent ||
                        (sent.status == platform::SendStatus::Replied && !sent.reply.ok);
    if (failed) {
        GeneralConst::gConflictType = kEventFailed;
        GeneralLib::PoseConflictDialog();
    }
}

void ActionRunner::openActionAddress(QString address)
{
    if (!platform::openWebAddress(address))
        GeneralLib::PoseConflictDialog(QStringLiteral("This address cannot be opened in the web browser: ") + address);
}

void ActionRunner::showActionTopic(QString target)
{
    replaceParameters(target);
    if (target.isEmpty())
        return;
    const ViewHost::Page page =
        m_host.actionPage() == ViewHost::Page::Contents ? ViewHost::Page::Contents : ViewHost::Page::Index;
    // Loading opens the other document (written first when it may be) and leaves the topic
    // title in the target; one that opened nothing (reported) ends the action.
    if (target.startsWith(QLatin1Char('[')) && !m_host.openExternalTopic(page, target))
        return;
    const HelpDocument &d = m_host.actionDocument();
    const std::int32_t t = LinkValidity::topicIndexByTitle(d, target);
    if (t == 0 || !d.fTopicState[t])
        return;
    if (page == ViewHost::Page::Contents)
        m_host.selectContentsTopic(d.fTopicTitle[t]);
    else
        m_host.showIndexTopic(target);
}

PopupMessageDlg &ActionRunner::popupMessageDlg()
{
    if (!m_popupMessageDlg)
        m_popupMessageDlg = std::make_unique<PopupMessageDlg>();
    return *m_popupMessageDlg;
}

MovieDlg &ActionRunner::movieDlg()
{
    if (!m_movieDlg)
        m_movieDlg = std::make_unique<MovieDlg>();
    return *m_movieDlg;
}

void ActionRunner::showActionMessage(QString message, QString size, std::int32_t x, std::int32_t y)
{
    replaceParameters(message);
    replaceParameters(size);
    popupMessageDlg().showMessage(PopupMessage::from(message, size), x, y);
}

void ActionRunner::playActionMovie(QString path, std::int32_t x, std::int32_t y)
{
    MovieDlg &movie = movieDlg();
    if (!movie.MoviePlayer1.isAvailable()) {
        GeneralConst::gConflictType = kNoMoviePlayback;
        GeneralLib::PoseConflictDialog();
        return;
    }
    replaceParameters(path);
    const platform::FolderItem file = GeneralLib::MyGetFolderItem(path);
    if (file.isNull() || !file.exists() || file.isFolder() || !movie.playMovie(file.posixPath(), x, y)) {
        GeneralConst::gErrorString = QStringLiteral("This movie cannot be played: ") + ViewConst::UserPath(path);
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseConflictDialog();
    }
}
