// How the tester drives the viewer: launching it and sending it events, and what comes back
// by event and through the clipboard.
#include "tools/probelark/probelark.h"

#include "foundation/path_helpers.h"
#include "platform/clipboard.h"
#include "platform/edit_field.h"
#include "platform/event_channel.h"
#include "platform/system_timing.h"
#include "platform/launch.h"
#include "platform/message_box.h"
#include "platform/text_compare.h"
#include "tools/probelark/viewer_channel.h"

namespace {

const QString kCR = QStringLiteral("\r");

// The ticks Launch & Open waits before it opens, so a viewer just started can take it.
constexpr std::int32_t kOpenDelayTicks = 15;
// A viewer takes longer than that to start, and an event sent before it listens is lost:
// the open then waits for its channel, this long at most, asking again this often.
constexpr std::int32_t kViewerListensTicks = 600;
constexpr std::int32_t kViewerAskTicks = 6;

platform::AppEvent textEvent(const char *eventClass, const char *eventID, const QString &text)
{
    return platform::AppEvent{QString::fromLatin1(eventClass),
                              QString::fromLatin1(eventID),
                              {{platform::kDirectObject, platform::kTextType, text}},
                              {}};
}

// What the tester sends needs no answer; a viewer that is not running misses it silently.
void sendToViewer(const platform::AppEvent &event) { platform::sendAppEvent(ViewerChannel::ViewerSignature(), event); }

// Returns once the viewer's channel takes a connection, or when the time is up; the window
// answers the user meanwhile.
void waitUntilViewerListens()
{
    const std::int32_t start = platform::tickCount();
    while (!platform::isProgramRunning(ViewerChannel::ViewerSignature(), 500) &&
           platform::ticksBetween(start, platform::tickCount()) < kViewerListensTicks)
        platform::waitTicks(kViewerAskTicks, platform::WaitInput::Allowed);
}

// Refreshes the field from the clipboard unless it holds the same text in other letter case.
void showClipboard(platform::EditField &field)
{
    if (!platform::equalsIgnoringCase(field.text(), platform::clipboardText()))
        field.setText(platform::clipboardText());
}

} // namespace

void Probelark::Launch(const QString &path)
{
    const platform::FolderItem application = ViewerChannel::ViewerApplication(path);
    // A program started anew comes to the front by itself.
    if (application.isNull() || !platform::launchApplication(application.posixPath()))
        platform::messageBox(QStringLiteral("Application Not Launched") + kCR + kCR + ViewConst::UserPath(path));
}

// The event goes to the viewer's signature whatever application path the window names.
void Probelark::OpenDocument(const QString &, const QString &helpPath)
{
    if (helpPath.isEmpty())
        return;
    const platform::FolderItem document = GeneralLib::MyGetFolderItem(helpPath);
    if (document.isNull())
        return;
    sendToViewer(platform::openDocumentEvent(document.posixPath()));
}

void Probelark::LaunchOpenBtn_Action()
{
    Launch(fieldPath(AppPathEdit));
    platform::waitTicks(kOpenDelayTicks, platform::WaitInput::Allowed);
    waitUntilViewerListens();
    OpenDocument(fieldPath(AppPathEdit), fieldPath(HelpFileEdit));
}

void Probelark::ShowTopic() { sendToViewer(textEvent("Help", "TPID", TopicIDEdit.text())); }

void Probelark::SendCommandBtnClick()
{
    const platform::SendResult sent = platform::sendAppEvent(
        ViewerChannel::ViewerSignature(), textEvent("Help", "CMDS", RequestEdit.text()), m_commandTimeoutMs);
    const bool answered = sent.status == platform::SendStatus::Replied && sent.reply.ok;
    ResponseEdit.setText(answered ? sent.reply.text : QStringLiteral("Timeout"));
}

void Probelark::ShowAppleEvent(const QString &eventClass, const QString &eventID, const QString &directObject)
{
    Memo.setText(QStringLiteral("Event Class = ") + eventClass + kCR + QStringLiteral("Event ID = ") + eventID + kCR +
                 QStringLiteral("String = ") + directObject);
}

void Probelark::Timer1_Action()
{
    showClipboard(ClipboardEdit);
    showClipboard(CFClipboardEdit);
}
