#include "actions/veltorine_controller.h"
#include "foundation/runtime_folder.h"
#include "platform/app_folders.h"
#include "platform/event_channel.h"
#include "platform/event_sender.h"
#include "platform/key_state.h"
#include "platform/launch.h"
#include "platform/system_timing.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/temp_volume.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// What went out of the controller, in order.
struct Sent
{
    QString creator;
    platform::AppEvent event;
    int timeoutMs = 0;
    // Ticks between the fixture's start time and the moment of sending, so a wait made before the
    // event shows up here.
    std::int32_t ticksSinceStart = 0;
};

// One volume "Disk" holding the application folder "Disk:App:"; the viewer
// "Disk:Tools:Veltorine.app" and the document "Disk:Docs:Manual.vtrn" exist. Launches and
// events are recorded, the clock stands still until a wait moves it, F1 is up.
class ControllerTest : public ::testing::Test
{
protected:
    // The application folder and the runtime folder are global, so both are saved before they are
    // overwritten and TearDown() puts them back. The runtime folder starts empty, which leaves
    // paths without a prefix unless a test sets one.
    void SetUp() override
    {
        m_disk.put("Disk/Tools/Veltorine.app", "viewer");
        m_disk.put("Disk/Docs/Manual.vtrn", "document");
        ASSERT_TRUE(m_disk.mkpath("Disk/App"));
        m_appFolder = platform::applicationFolder();
        platform::setApplicationFolder(m_disk.posix("Disk/App"));
        m_runtimeFolder = ViewConst::VeltorineRuntimeFolderPath;
        ViewConst::VeltorineRuntimeFolderPath.clear();
    }
    void TearDown() override
    {
        ViewConst::VeltorineRuntimeFolderPath = m_runtimeFolder;
        platform::setApplicationFolder(m_appFolder);
    }

    QString topicRequestText() const
    {
        return m_sent.size() == 1 ? m_sent.front().event.parameter(platform::kDirectObject) : QString("<none>");
    }

    TempVolume m_disk;
    platform::ClockScope m_clock{5000};
    // Must equal the value given to m_clock. Tests compare tickCount() with it to show that no
    // wait took place.
    const std::int32_t m_start = 5000;
    platform::KeyDownScope m_keys;
    QStringList m_launched;
    bool m_launchSucceeds = true;
    platform::LauncherScope m_launcher{[this](const QString &application, const QStringList &documents) {
        // Documents follow the application after a space. A line holding the bare path therefore
        // shows that the viewer was launched without a document.
        m_launched << application + (documents.isEmpty() ? QString() : " " + documents.join(' '));
        return m_launchSucceeds;
    }};
    QList<Sent> m_sent;
    // Read at each send, as m_launchSucceeds is at each launch, so a test can change the outcome
    // between two calls.
    platform::SendStatus m_sendStatus = platform::SendStatus::Replied;
    platform::AppEventSenderScope m_sender{[this](const QString &creator, const platform::AppEvent &event, int timeoutMs) {
        m_sent << Sent{creator, event, timeoutMs, platform::ticksBetween(m_start, platform::tickCount())};
        return platform::SendResult{m_sendStatus, {}};
    }};
    // Declared after the scopes, so it is built once they are in place and destroyed while they
    // still stand.
    VeltorineController m_controller;

private:
    QString m_appFolder;
    QString m_runtimeFolder;
};

struct InitCase
{
    const char *name;
    const char *runtimeFolder;
    const char *existing; // a file made first, relative to the volumes; empty: none
    const char *viewer;
    const char *helpFile;
    const char *storedViewer;
    const char *storedHelpFile;
};

void PrintTo(const InitCase &c, std::ostream *os) { *os << c.name; }

class ControllerInit : public ControllerTest, public ::testing::WithParamInterface<InitCase>
{
};

TEST_P(ControllerInit, StoresThePaths)
{
    const InitCase &c = GetParam();
    // Has to be set before Init(), which puts the folder in front of the paths as it stores them.
    ViewConst::VeltorineRuntimeFolderPath = c.runtimeFolder;
    if (*c.existing)
        m_disk.put(c.existing, "x");
    m_controller.Init(c.viewer, c.helpFile, "Intro");
    EXPECT_EQ(m_controller.fVeltorinePath, c.storedViewer);
    EXPECT_EQ(m_controller.fHelpFilePath, c.storedHelpFile);
    EXPECT_EQ(m_controller.GetTopic(), "Intro");
}

// Two steps show in the stored viewer path. A name without an extension gets ".app" unless a file
// of that name exists, then the runtime folder goes in front with one separator: "Viewer" with
// "Disk:Help" ends as "Disk:Help:Viewer.app". A dot in a folder name is no extension, so
// "Disk:Tools.d:Viewer" still gets ".app". The help file gets the prefix but keeps its name.
const InitCase kInitCases[] = {
    {"MissingViewerWithoutExtensionGetsApp", "", "", "Viewer", "Manual.vtrn", "Viewer.app", "Manual.vtrn"},
    {"ViewerWithAnExtensionIsKept", "", "", "Viewer.bin", "Manual.vtrn", "Viewer.bin", "Manual.vtrn"},
    {"ExistingViewerWithoutExtensionIsKept", "", "Disk/Tools/viewer", "Disk:Tools:viewer", "Disk:Docs:Manual.vtrn",
     "Disk:Tools:viewer", "Disk:Docs:Manual.vtrn"},
    {"ViewerInTheApplicationFolderIsKept", "", "Disk/App/viewer", "viewer", "Manual.vtrn", "viewer", "Manual.vtrn"},
    {"ExtensionInAFolderNameDoesNotCount", "", "", "Disk:Tools.d:Viewer", "Manual.vtrn", "Disk:Tools.d:Viewer.app",
     "Manual.vtrn"},
    {"RuntimeFolderGetsASeparator", "Disk:Help", "", "Viewer.bin", "Manual.vtrn", "Disk:Help:Viewer.bin",
     "Disk:Help:Manual.vtrn"},
    {"RuntimeFolderEndingInASeparator", "Disk:Help:", "", "Viewer.bin", "Manual.vtrn", "Disk:Help:Viewer.bin",
     "Disk:Help:Manual.vtrn"},
    {"RuntimeFolderPrefixesFullPathsToo", "Disk:Help", "", "Disk:Tools:Viewer.bin", "Disk:Docs:Manual.vtrn",
     "Disk:Help:Disk:Tools:Viewer.bin", "Disk:Help:Disk:Docs:Manual.vtrn"},
    // The viewer is looked for before the folder is put in front.
    {"ExtensionIsJudgedBeforeTheRuntimeFolder", "Disk:Help", "Disk/Help/Viewer", "Viewer", "Manual.vtrn",
     "Disk:Help:Viewer.app", "Disk:Help:Manual.vtrn"},
};

INSTANTIATE_TEST_SUITE_P(Paths, ControllerInit, ::testing::ValuesIn(kInitCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct HelpFileCase
{
    const char *name;
    const char *runtimeFolder;
    const char *helpFile;
    const char *topic;
    const char *sentText;
};

void PrintTo(const HelpFileCase &c, std::ostream *os) { *os << c.name; }

class ControllerHelpFile : public ControllerTest, public ::testing::WithParamInterface<HelpFileCase>
{
};

// The stored path is the one sent: the document the request names is the one checked.
TEST_P(ControllerHelpFile, IsShownWithItsTopic)
{
    const HelpFileCase &c = GetParam();
    m_disk.put("Disk/Help/Manual.vtrn", "document");
    // Init() runs while the runtime folder is still empty. With the order reversed, the viewer
    // would be stored as "Disk:Help:Disk:Tools:Veltorine.app", which does not exist, and no
    // request would go out.
    m_controller.Init("Disk:Tools:Veltorine.app", "", "Old");
    ViewConst::VeltorineRuntimeFolderPath = c.runtimeFolder;
    m_controller.ShowHelpFileAndTopic(c.helpFile, c.topic);
    EXPECT_EQ(m_controller.GetTopic(), c.topic);
    EXPECT_EQ(topicRequestText(), c.sentText);
}

// The text sent is the path, a slash and the topic. An empty topic drops the slash too, and a
// topic's own slashes and blanks are not escaped or trimmed. Unlike Init(), this call puts the
// runtime folder in front of a bare name but leaves a path with a folder alone.
const HelpFileCase kHelpFileCases[] = {
    {"BareNameGoesIntoTheRuntimeFolder", "Disk:Help", "Manual.vtrn", "Intro", "Disk:Help:Manual.vtrn/Intro"},
    {"PathWithAFolderIsKept", "Disk:Help", "Disk:Docs:Manual.vtrn", "Intro", "Disk:Docs:Manual.vtrn/Intro"},
    {"EmptyTopicSendsThePathAlone", "", "Disk:Docs:Manual.vtrn", "", "Disk:Docs:Manual.vtrn"},
    {"TopicTextIsSentAsItIs", "", "Disk:Docs:Manual.vtrn", " Step 2/3 ", "Disk:Docs:Manual.vtrn/ Step 2/3 "},
};

INSTANTIATE_TEST_SUITE_P(Requests, ControllerHelpFile, ::testing::ValuesIn(kHelpFileCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ControllerTest, ShowTopicLaunchesWaitsThenAsksForTheTopic)
{
    m_controller.Init("Disk:Tools:Veltorine.app", "Disk:Docs:Manual.vtrn", "Intro");
    m_controller.ShowTopic();
    // The controller works with colon paths, while the launcher is given the POSIX form.
    EXPECT_EQ(m_launched, QStringList{m_disk.posix("Disk/Tools/Veltorine.app")});
    ASSERT_EQ(m_sent.size(), 1);
    const Sent &sent = m_sent.front();
    EXPECT_EQ(sent.creator, "vtrn");
    EXPECT_EQ(sent.event, (platform::AppEvent{"Help", "TPID", {{"----", "TEXT", "Disk:Docs:Manual.vtrn/Intro"}}, {}}));
    EXPECT_EQ(sent.timeoutMs, 10000);
    // About two seconds went by between the launch and the request.
    EXPECT_GT(sent.ticksSinceStart, 120);
    // A tick is a sixtieth of a second, so two seconds are 120 ticks. The bounds accept 121 to
    // 129, and a request sent straight after the launch would show 0.
    EXPECT_LT(sent.ticksSinceStart, 130);

    // Every request launches again: a running viewer comes to the front that way.
    m_controller.ShowTopic();
    EXPECT_EQ(m_launched.size(), 2);
    EXPECT_EQ(m_sent.size(), 2);
}

struct MissingCase
{
    const char *name;
    const char *viewer;
    const char *helpFile;
    const char *message;
};

void PrintTo(const MissingCase &c, std::ostream *os) { *os << c.name; }

class ControllerMissingFile : public ControllerTest, public ::testing::WithParamInterface<MissingCase>
{
};

// The fields are set directly, because Init() would add an extension or a folder and the path
// checked would no longer be the one in the row.
TEST_P(ControllerMissingFile, IsReportedAndNothingStarts)
{
    const MissingCase &c = GetParam();
    m_controller.fVeltorinePath = c.viewer;
    m_controller.fHelpFilePath = c.helpFile;
    m_controller.fTopicID = "Intro";
    // Has to exist before ShowTopic(), so that the box is answered and its text kept.
    AnsweredBoxes boxes;
    m_controller.ShowTopic();
    EXPECT_EQ(boxes.texts, QStringList{m_disk.rooted(c.message)});
    EXPECT_TRUE(m_launched.isEmpty());
    EXPECT_TRUE(m_sent.isEmpty());
    // An unmoved clock shows that the check comes before the wait as well as before the launch.
    EXPECT_EQ(platform::tickCount(), m_start);
}

// A path without a folder, the empty one included, is reported as missing beside the application;
// a path with a folder is reported with its place, written with slashes. The viewer is checked
// first, and with both files missing it is the one box shown.
const MissingCase kMissingCases[] = {
    {"ViewerBesideTheHost", "Veltorine.app", "Disk:Docs:Manual.vtrn",
     "Veltorine was not found in the folder containing this application."},
    {"ViewerAtAPath", "Disk:Tools:Other.app", "Disk:Docs:Manual.vtrn",
     "Veltorine was not found at: @Disk/Tools/Other.app"},
    {"ViewerOnAnUnknownVolume", "Nowhere:Veltorine.app", "Disk:Docs:Manual.vtrn",
     "Veltorine was not found at: @Nowhere/Veltorine.app"},
    {"ViewerNotSet", "", "Disk:Docs:Manual.vtrn", "Veltorine was not found in the folder containing this application."},
    {"HelpFileBesideTheHost", "Disk:Tools:Veltorine.app", "Manual.vtrn",
     "Help file was not found in the folder containing this application."},
    {"HelpFileAtAPath", "Disk:Tools:Veltorine.app", "Disk:Docs:Other.vtrn", "Help file not found at: @Disk/Docs/Other.vtrn"},
    {"BothMissingReportsTheViewer", "Veltorine.app", "Manual.vtrn",
     "Veltorine was not found in the folder containing this application."},
};

INSTANTIATE_TEST_SUITE_P(Files, ControllerMissingFile, ::testing::ValuesIn(kMissingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ControllerTest, IdleShowsTheTopicOnlyWhileTheHelpKeyIsDown)
{
    m_controller.Init("Disk:Tools:Veltorine.app", "Disk:Docs:Manual.vtrn", "Intro");
    m_controller.Idle();
    EXPECT_TRUE(m_launched.isEmpty());
    EXPECT_TRUE(m_sent.isEmpty());

    m_keys.setDown(platform::kMacKeyF1 - 1, true);
    m_controller.Idle();
    EXPECT_TRUE(m_sent.isEmpty()) << "another key is not the help key";

    // The neighbouring key is still down here, so F1 counts even when it is not the single key
    // pressed.
    m_keys.setDown(platform::kMacKeyF1, true);
    m_controller.Idle();
    EXPECT_EQ(m_launched.size(), 1);
    EXPECT_EQ(topicRequestText(), "Disk:Docs:Manual.vtrn/Intro");
}

TEST_F(ControllerTest, MenuHelpWithoutTheHelpKeyLetsTheCommandRun)
{
    m_controller.Init("Disk:Tools:Veltorine.app", "Disk:Docs:Manual.vtrn", "Intro");
    // True tells the caller to go on with the command. The command's topic is not stored in that
    // case, so the earlier one stays current.
    EXPECT_TRUE(m_controller.MenuHelp("Saving"));
    EXPECT_EQ(m_controller.GetTopic(), "Intro");
    EXPECT_TRUE(m_launched.isEmpty());
    EXPECT_TRUE(m_sent.isEmpty());
}

TEST_F(ControllerTest, MenuHelpWithTheHelpKeyShowsTheCommandsTopicInstead)
{
    m_controller.Init("Disk:Tools:Veltorine.app", "Disk:Docs:Manual.vtrn", "Intro");
    m_keys.setDown(platform::kMacKeyF1, true);
    // False tells the caller to skip the command, since help was shown in its place. The command's
    // topic also remains the current one afterwards.
    EXPECT_FALSE(m_controller.MenuHelp("Saving"));
    EXPECT_EQ(m_controller.GetTopic(), "Saving");
    EXPECT_EQ(topicRequestText(), "Disk:Docs:Manual.vtrn/Saving");
}

TEST_F(ControllerTest, QuitSendsTheQuitCommandWithoutLaunching)
{
    // Called without Init(): quitting needs neither the viewer's path nor a help file. The request
    // also uses the general reply timeout rather than the 10000 ms of a topic request.
    m_controller.Quit();
    EXPECT_TRUE(m_launched.isEmpty());
    ASSERT_EQ(m_sent.size(), 1);
    EXPECT_EQ(m_sent.front().creator, "vtrn");
    EXPECT_EQ(m_sent.front().event,
              (platform::AppEvent{"Help", "CMDS", {{"----", "TEXT", "VeltorineWindow:Quit"}}, {}}));
    EXPECT_EQ(m_sent.front().timeoutMs, platform::kEventReplyTimeoutMs);
}

// No box may appear: the test main fails any box left unanswered.
TEST_F(ControllerTest, AViewerThatDoesNotAnswerIsNotReported)
{
    m_controller.Init("Disk:Tools:Veltorine.app", "Disk:Docs:Manual.vtrn", "Intro");
    for (const platform::SendStatus status :
         {platform::SendStatus::NotRunning, platform::SendStatus::NoReply, platform::SendStatus::NotSent}) {
        m_sendStatus = status;
        m_controller.ShowTopic();
        m_controller.Quit();
    }
    // Three statuses with one topic request and one quit each make 6. A failed send is therefore
    // not repeated, and it does not keep the next one from going out.
    EXPECT_EQ(m_sent.size(), 6);
}

TEST_F(ControllerTest, AViewerThatCannotStartIsReportedWithoutTheWait)
{
    m_launchSucceeds = false;
    m_controller.Init("Disk:Tools:Veltorine.app", "Disk:Docs:Manual.vtrn", "Intro");
    AnsweredBoxes boxes;
    m_controller.ShowTopic();
    EXPECT_EQ(boxes.texts, QStringList{"Veltorine could not be started: " + m_disk.posix("Disk/Tools/Veltorine.app")});
    // The wait gives a freshly launched viewer time to start. After a failed launch there is
    // nothing to wait for, so the clock has not moved.
    EXPECT_EQ(platform::tickCount(), m_start);
    // A viewer already running still gets the request.
    EXPECT_EQ(topicRequestText(), "Disk:Docs:Manual.vtrn/Intro");
}

TEST_F(ControllerTest, VeltorineCommandChangesNothing)
{
    m_controller.Init("Disk:Tools:Veltorine.app", "Disk:Docs:Manual.vtrn", "Intro");
    // Kept in a variable so that the test can see whether the call rewrote its argument.
    QString command = "VeltorineWindow:Quit";
    m_controller.VeltorineCommand(command);
    EXPECT_EQ(command, "VeltorineWindow:Quit");
    EXPECT_TRUE(m_sent.isEmpty());
    EXPECT_TRUE(m_launched.isEmpty());
}

// The request over a real channel, to a viewer's channel served in this process.
TEST(ControllerChannel, TheViewerReceivesTheTopicRequestAsText)
{
    QTemporaryDir channels;
    ASSERT_TRUE(channels.isValid());
    // Set before the viewer listens and reset after the inner block has closed its channel, so
    // both ends meet in the same folder.
    platform::setEventChannelFolder(channels.path());
    QList<platform::AppEvent> received;
    {
        platform::EventChannelServer viewer("vtrn");
        // Copies each event into a list outside the block, where it can be checked after the
        // viewer and the controller are gone.
        viewer.onEvent = [&received](platform::AppEvent &event) { received << event; };
        ASSERT_TRUE(viewer.listen()) << viewer.errorString().toStdString();

        TempVolume disk;
        disk.put("Disk/Veltorine.app", "viewer");
        disk.put("Disk/Manual.vtrn", "document");
        // With this clock in place, the two seconds ShowTopic() waits after a launch pass on the
        // test clock.
        platform::ClockScope clock;
        // Reports success without starting anything. A false here would bring up the box about a
        // viewer that could not be started.
        const platform::LauncherScope launcher([](const QString &, const QStringList &) { return true; });
        VeltorineController controller;
        controller.Init("Disk:Veltorine.app", "Disk:Manual.vtrn", "Intro");
        controller.ShowTopic();
        controller.Quit();
    }
    platform::setEventChannelFolder(QString());
    // One topic request and one quit, expected in the order in which they were sent.
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[0].is("Help", "TPID"));
    EXPECT_EQ(received[0].parameters,
              (QList<platform::AppEventParameter>{{"----", "TEXT", "Disk:Manual.vtrn/Intro"}}));
    EXPECT_TRUE(received[1].is("Help", "CMDS"));
    EXPECT_EQ(received[1].parameter("----"), "VeltorineWindow:Quit");
}

} // namespace
