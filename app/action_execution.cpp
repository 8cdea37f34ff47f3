// Running an action: the Mac OS X variant of its record, each text field with its
// parameters replaced just before its kind uses it. Nothing here passes through a shell: a
// field names a program, a document, a page or an event, and stays one argument whatever
// its parameters hold.
#include "app/veltorine_form.h"

#include "actions/parameters.h"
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
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <algorithm>

namespace {

constexpr std::int32_t kEventFailed = 10024;
constexpr std::int32_t kScriptNotFound = 10026;

} // namespace

void VeltorineForm::DoAction(std::int32_t n, std::int32_t x, std::int32_t y)
{
    const HelpDocument &d = *m_doc;
    if (n < 1 || n > std::min(d.fActionCount, ActionSlots::MaxAction) || d.fActionTitle[n].isEmpty())
        return;
    // Copies: an action that opens another document replaces the record it came from.
    const QString e1 = d.fActionMacOSXEdit1[n];
    const QString e2 = d.fActionMacOSXEdit2[n];
    const auto replaced = [this](QString text) {
        ParameterReplacement(*m_doc, text);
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

void VeltorineForm::LaunchCompiledScript(const QString &path)
{
    // The script runs as a program of its own, with no arguments; the program does not
    // wait for it. A file that cannot run is as good as missing.
    const platform::FolderItem script = GeneralLib::MyGetFolderItem(path);
    if (script.isNull() || !script.exists() || !platform::launchApplication(script.posixPath()))
        GeneralLib::PoseConflictDialog(Strings::MyGetString(kScriptNotFound) + ViewConst::UserPath(path));
}

void VeltorineForm::sendActionEvent(QString eventClass, QString eventID, QString creator, QString text)
{
    ParameterReplacement(*m_doc, eventClass);
    ParameterReplacement(*m_doc, eventID);
    ParameterReplacement(*m_doc, creator);
    ParameterReplacement(*m_doc, text);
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

void VeltorineForm::openActionAddress(QString address)
{
    if (!platform::openWebAddress(address))
        GeneralLib::PoseConflictDialog(QStringLiteral("This address cannot be opened in the web browser: ") + address);
}

void VeltorineForm::showActionTopic(QString target)
{
    ParameterReplacement(*m_doc, target);
    if (target.isEmpty())
        return;
    const bool onContents = PageControl.value() == 0;
    // Loading opens the other document (written first when it may be) and leaves the topic
    // title in the target; one that opened nothing (reported) ends the action.
    TTopicView &view = onContents ? *m_contents->fContentsTopicView : *m_index->fIndexTopicView;
    if (target.startsWith(QLatin1Char('[')) && !view.LoadExternalFile(target))
        return;
    const std::int32_t t = LinkValidity::topicIndexByTitle(*m_doc, target);
    if (t == 0 || !m_doc->fTopicState[t])
        return;
    if (onContents)
        m_contents->fContentsTreeView->SelectByTitle(m_doc->fTopicTitle[t]);
    else
        ShowContentsTopic(target, false);
}
