/*
 * Keeps a viewer path, a help file path and a topic for a host, and turns a help request into an
 * event to the viewer. Init settles the paths and has to come before the first request. A request
 * then checks both files, launches the viewer, waits, and sends the topic text. The F1 key is read
 * at the moment Idle or MenuHelp is called, so the host has to keep calling them.
 */
#include "actions/veltorine_controller.h"

#include "foundation/path_helpers.h"
#include "foundation/runtime_folder.h"
#include "platform/event_channel.h"
#include "platform/key_state.h"
#include "platform/launch.h"
#include "platform/message_box.h"
#include "platform/system_timing.h"

namespace {

const QString kViewerCreator = QStringLiteral("vtrn");
constexpr int kTopicRequestTimeoutMs = 10000;
// How long a launch is given to bring the viewer up before the request is sent.
constexpr std::int32_t kLaunchWaitTicks = 120;

// The folder may be configured with or without a trailing separator; one is added only when it is
// absent, so the joined path never gets two.
QString inRuntimeFolder(const QString &path)
{
    const QString &folder = ViewConst::VeltorineRuntimeFolderPath;
    const QString separator = ViewConst::GetPathSeparator();
    return folder.endsWith(separator) ? folder + path : folder + separator + path;
}

// The text travels as the direct object of a "Help" event, which is where
// App::Event_HandleAppleEvent looks for it.
void sendToViewer(const QString &eventID, const QString &text, int timeoutMs)
{
    const platform::AppEvent event{QStringLiteral("Help"), eventID,
                                   {{platform::kDirectObject, platform::kTextType, text}}, {}};
    // A viewer that is not there, or does not answer, is not reported.
    platform::sendAppEvent(kViewerCreator, event, timeoutMs);
}

} // namespace

void VeltorineController::Launch(const QString &path)
{
    const platform::FolderItem application = GeneralLib::MyGetFolderItem(path);
    if (application.isNull())
        return;
    // A viewer that already runs for this user takes the second start as a request to come
    // to the front.
    if (!platform::launchApplication(application.posixPath())) {
        platform::messageBox(QStringLiteral("Veltorine could not be started: ") + ViewConst::UserPath(path));
        return;
    }
    // The wait follows every successful launch, also when the viewer was already running, because
    // the result does not tell the two cases apart.
    platform::waitTicks(kLaunchWaitTicks);
}

void VeltorineController::ShowTopic()
{
    const QString separator = ViewConst::GetPathSeparator();
    // Both files are checked before the launch, so a missing help file does not bring up the
    // viewer. The wording follows the path: one with a separator is shown as a location, a bare
    // name is reported as missing from the application's folder.
    if (!CheckFile(fVeltorinePath)) {
        platform::messageBox(fVeltorinePath.contains(separator)
                                 ? QStringLiteral("Veltorine was not found at: ") + ViewConst::UserPath(fVeltorinePath)
                                 : QStringLiteral("Veltorine was not found in the folder containing this application."));
        return;
    }
    if (!CheckFile(fHelpFilePath)) {
        platform::messageBox(fHelpFilePath.contains(separator)
                                 ? QStringLiteral("Help file not found at: ") + ViewConst::UserPath(fHelpFilePath)
                                 : QStringLiteral("Help file was not found in the folder containing this application."));
        return;
    }
    Launch(fVeltorinePath);
    OpenDocument();
}

void VeltorineController::Init(const QString &veltorinePath, const QString &helpFilePath, const QString &topicID)
{
    QString viewer = veltorinePath;
    // A name without an extension that is not found as given is taken for a bundle: "Viewer"
    // becomes "Viewer.app". A name that has an extension is kept.
    if (!CheckFile(viewer) && ViewConst::ExtractFileExt(viewer).isEmpty())
        viewer += QStringLiteral(".app");
    fVeltorinePath = viewer;
    fHelpFilePath = helpFilePath;
    if (!ViewConst::VeltorineRuntimeFolderPath.isEmpty()) {
        fVeltorinePath = inRuntimeFolder(fVeltorinePath);
        fHelpFilePath = inRuntimeFolder(fHelpFilePath);
    }
    fTopicID = topicID;
}

void VeltorineController::SetTopic(const QString &topicID) { fTopicID = topicID; }

void VeltorineController::Idle()
{
    if (platform::isKeyDown(platform::kMacKeyF1))
        ShowTopic();
}

QString VeltorineController::GetTopic() const { return fTopicID; }

bool VeltorineController::MenuHelp(const QString &topicID)
{
    // The stored topic changes only when help is really shown; with the key up, the host goes on
    // with its menu command and GetTopic still gives the earlier topic.
    if (!platform::isKeyDown(platform::kMacKeyF1))
        return true;
    SetTopic(topicID);
    ShowTopic();
    return false;
}

bool VeltorineController::CheckFile(const QString &path)
{
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    return !item.isNull() && item.exists();
}

void VeltorineController::OpenDocument()
{
    // For example, "Manual" and topic "Intro" give "Manual/Intro"; the receiver takes what
    // precedes the first slash as the document.
    const QString text = fTopicID.isEmpty() ? fHelpFilePath : fHelpFilePath + QStringLiteral("/") + fTopicID;
    sendToViewer(QStringLiteral("TPID"), text, kTopicRequestTimeoutMs);
}

void VeltorineController::ShowHelpFileAndTopic(const QString &helpFilePath, const QString &topicID)
{
    fHelpFilePath = helpFilePath;
    // Only a bare file name is moved into the runtime folder; a path that already names a folder
    // is used as it stands.
    if (ViewConst::ExtractFilePath(fHelpFilePath).isEmpty() && !ViewConst::VeltorineRuntimeFolderPath.isEmpty())
        fHelpFilePath = inRuntimeFolder(fHelpFilePath);
    fTopicID = topicID;
    ShowTopic();
}

// Hosts may pass commands here; the viewer takes none from it.
void VeltorineController::VeltorineCommand(QString &) {}

void VeltorineController::Quit()
{
    // Nothing is launched first, so quitting does not start a viewer that is not running.
    sendToViewer(QStringLiteral("CMDS"), QStringLiteral("VeltorineWindow:Quit"), platform::kEventReplyTimeoutMs);
}
