#include "foundation/error_report.h"
#include "foundation/launching.h"
#include "foundation/line_break.h"
#include "platform/event_channel.h"
#include "platform/event_channel_peer.h"
#include "platform/folder_item.h"
#include "platform/launch.h"
#include "platform/shell.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/temp_volume.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kListing = "  PID TTY          TIME CMD\n"
                         " 4711 ?        00:00:01 /opt/Tools/Writer.app/Writer\n"
                         " 4712 pts/0    00:00:00 bash\n";

// A fake shell that records every command and answers "logname" and "ps" as set.
struct FakeShell
{
    QList<QStringList> commands;
    platform::ShellOutput logname{"ann\n", 0};
    platform::ShellOutput ps{kListing, 0};
    // The function captures this and uses the three members above, so scope stays last: it is then
    // built after them and removed before them. For the same reason a FakeShell must not be copied
    // or moved.
    platform::ShellRunnerScope scope{[this](const QString &program, const QStringList &arguments) {
        commands << (QStringList{program} + arguments);
        // Any program other than "logname" gets the ps answer, so an unexpected command shows up
        // only in the recorded list.
        return program == "logname" ? logname : ps;
    }};
};

TEST(ProcessIsRunning, FindsTheNameAnywhereInTheListing)
{
    struct Case
    {
        QString name;
        bool running;
    };
    const Case cases[] = {
        {"Writer.app", true},     // inside another program's path
        {"writer.APP", true},     // ignoring letter case
        {"bash", true},
        {"TTY", true},            // the header line counts
        {"Painter.app", false},
        {"", false},              // names no program
    };
    FakeShell shell;
    for (const Case &c : cases)
        EXPECT_EQ(GeneralLib::ProcessIsRunning(c.name), c.running) << c.name.toStdString();
}

TEST(ProcessIsRunning, AFailingListingMeansNotRunning)
{
    FakeShell shell;
    // The listing still contains Writer.app, so only the error code can turn the answer to false.
    shell.ps.errorCode = 1;
    EXPECT_FALSE(GeneralLib::ProcessIsRunning("Writer.app"));
}

TEST(ProcessIsRunning, TheLoginNameIsOneArgumentOfPs)
{
    FakeShell shell;
    // The spaces and shell characters must reach ps unsplit, as one list element after "-U"; only
    // the line break that ends the output is taken off.
    shell.logname = {"ann; rm -rf ~ $(reboot)\n", 0};
    GeneralLib::ProcessIsRunning("bash");
    ASSERT_EQ(shell.commands.size(), 2);
    EXPECT_EQ(shell.commands[0], QStringList{"logname"});
    EXPECT_EQ(shell.commands[1], (QStringList{"ps", "-U", "ann; rm -rf ~ $(reboot)"}));
}

TEST(ProcessIsRunning, WithoutALoginTheUserDatabaseNamesTheUser)
{
    FakeShell shell;
    shell.logname = {"", 1}; // "logname: no login name" went to the error channel
    GeneralLib::ProcessIsRunning("bash");
    ASSERT_EQ(shell.commands.size(), 2);
    // Element 2 is the name after "ps" and "-U"; value() gives an empty string if the list is
    // shorter, so the next check fails instead of the program stopping.
    const QString user = shell.commands[1].value(2);
    EXPECT_FALSE(user.isEmpty());
    EXPECT_EQ(user, platform::loginName());
}

// A volume "Disk" with an application and a document, a fake launcher and a fake shell.
class LaunchExeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_disk.mkpath("Disk/Apps/Writer.app"));
        m_disk.put("Disk/My Letter.txt", {});
        // This is a global, so it is set before each test rather than left to whatever ran
        // earlier.
        ViewConst::gCR = "\r";
    }
    TempVolume m_disk;
    FakeShell m_shell;
    QList<QStringList> m_launches;
    platform::LauncherScope m_launcher{[this](const QString &application, const QStringList &documents) {
        m_launches << (QStringList{application} + documents);
        // Reports success without starting anything; whether the program then "runs" depends on
        // the listing the fake shell returns.
        return true;
    }};
};

TEST_F(LaunchExeTest, LaunchesWithTheDocumentAndStopsWaitingOnceItRuns)
{
    // The document path differs from the file in letter case, yet the launcher must receive the
    // name as it is on disk, in POSIX form.
    GeneralLib::LaunchExe("Disk:Apps:Writer.app", "disk:my letter.TXT");
    EXPECT_EQ(m_launches, QList<QStringList>{(QStringList{m_disk.posix("Disk/Apps/Writer.app"),
                                                          m_disk.posix("Disk/My Letter.txt")})});
    EXPECT_EQ(m_shell.commands.size(), 2); // one check: logname, ps
}

TEST_F(LaunchExeTest, GivesUpWaitingAfterTenChecks)
{
    // This listing never names Writer.app, so every check fails and the wait runs to its limit.
    m_shell.ps.result = " 4712 pts/0    00:00:00 bash\n";
    GeneralLib::LaunchExe("Disk:Apps:Writer.app", "");
    EXPECT_EQ(m_launches, QList<QStringList>{QStringList{m_disk.posix("Disk/Apps/Writer.app")}});
    // Each check runs logname and then ps, so ten checks make 20 commands.
    EXPECT_EQ(m_shell.commands.size(), 20);
}

TEST_F(LaunchExeTest, AnApplicationPathToNowhereShowsMessage263)
{
    AnsweredBoxes boxes;
    GeneralLib::LaunchExe("Nowhere:Writer.app", "Disk:My Letter.txt");
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith("COMMAND FAILED.")) << boxes.texts[0].toStdString();
    EXPECT_EQ(GeneralConst::gConflictType, 263);
    EXPECT_TRUE(m_launches.isEmpty());
    // The path is rejected before the launcher is called and before any wait begins, so neither
    // fake records anything.
    EXPECT_TRUE(m_shell.commands.isEmpty());
}

// The suite's viewer (creator code "vtrn") beside the other application, and the viewer's
// event channel in a folder of the test's own.
class LaunchSuiteProgramTest : public LaunchExeTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, as it makes the volume's folders and sets the line break
        // that these tests also use.
        LaunchExeTest::SetUp();
        ASSERT_TRUE(m_disk.mkpath("Disk/Apps/Veltorine.app"));
        ASSERT_TRUE(m_channels.isValid());
        platform::setEventChannelFolder(m_channels.path());
        // The server is only prepared here. It counts as running once a test calls listen(), so
        // one fixture serves both the running and the stopped viewer.
        m_viewer.onEvent = [this](platform::AppEvent &event) { m_served << event; };
    }
    void TearDown() override
    {
        // The folder setting outlives the fixture, so it is cleared here, before m_channels is
        // destroyed and deletes the directory.
        platform::setEventChannelFolder(QString());
    }

    QTemporaryDir m_channels;
    platform::EventChannelServer m_viewer{"vtrn"};
    QList<platform::AppEvent> m_served;
};

TEST_F(LaunchSuiteProgramTest, ARunningViewerIsSentTheDocumentInsteadOfAStart)
{
    ASSERT_TRUE(m_viewer.listen());
    GeneralLib::LaunchExe("Disk:Apps:veltorine.APP", "Disk:My Letter.txt");
    ASSERT_EQ(m_served.size(), 1);
    // "aevt" and "odoc" form the standard Apple event for opening documents, and "----" is the key
    // of its direct parameter, here the document's POSIX path.
    EXPECT_TRUE(m_served[0].is("aevt", "odoc"));
    EXPECT_EQ(m_served[0].parameter("----"), m_disk.posix("Disk/My Letter.txt"));
    EXPECT_TRUE(m_launches.isEmpty());
    // No shell command is expected either: a document handed over needs no wait for a program to
    // start.
    EXPECT_TRUE(m_shell.commands.isEmpty());
}

TEST_F(LaunchSuiteProgramTest, AViewerThatDoesNotRunIsStartedWithTheDocument)
{
    GeneralLib::LaunchExe("Disk:Apps:Veltorine.app", "Disk:My Letter.txt");
    EXPECT_EQ(m_launches, QList<QStringList>{(QStringList{m_disk.posix("Disk/Apps/Veltorine.app"),
                                                          m_disk.posix("Disk/My Letter.txt")})});
    EXPECT_TRUE(m_served.isEmpty());
}

TEST_F(LaunchSuiteProgramTest, AnyOtherApplicationIsStartedWhileTheViewerRuns)
{
    ASSERT_TRUE(m_viewer.listen());
    GeneralLib::LaunchExe("Disk:Apps:Writer.app", "Disk:My Letter.txt");
    // A listening viewer must not draw in documents meant for another application, so the launcher
    // is used and no event arrives.
    EXPECT_EQ(m_launches.size(), 1);
    EXPECT_TRUE(m_served.isEmpty());
}

TEST_F(LaunchSuiteProgramTest, AHandOverThatFailsShowsMessage10024AndStartsNoCopy)
{
    ASSERT_TRUE(m_viewer.listen());
    // Reports the peer's user id as one above the current user's, so the two ends seem to belong
    // to different users and the hand-over fails though the viewer is listening.
    const platform::PeerCredentialScope foreign([](qintptr) { return platform::currentUserId() + 1; });
    AnsweredBoxes boxes;
    GeneralLib::LaunchExe("Disk:Apps:Veltorine.app", "Disk:My Letter.txt");
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains("Apple Event Failed.")) << boxes.texts[0].toStdString();
    EXPECT_TRUE(m_launches.isEmpty());
    EXPECT_TRUE(m_served.isEmpty());
}

} // namespace
