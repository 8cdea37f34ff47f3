#include "foundation/error_report.h"
#include "foundation/launching.h"
#include "foundation/line_break.h"
#include "platform/folder_item.h"
#include "platform/launch.h"
#include "platform/shell.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/temp_volume.h"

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
    platform::ShellRunnerScope scope{[this](const QString &program, const QStringList &arguments) {
        commands << (QStringList{program} + arguments);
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
    shell.ps.errorCode = 1;
    EXPECT_FALSE(GeneralLib::ProcessIsRunning("Writer.app"));
}

TEST(ProcessIsRunning, TheLoginNameIsOneArgumentOfPs)
{
    FakeShell shell;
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
        ViewConst::gCR = "\r";
    }
    void TearDown() override
    {
        ViewConst::gCR.clear();
        GeneralConst::gConflictType = 0;
    }

    TempVolume m_disk;
    FakeShell m_shell;
    QList<QStringList> m_launches;
    platform::LauncherScope m_launcher{[this](const QString &application, const QStringList &documents) {
        m_launches << (QStringList{application} + documents);
        return true;
    }};
};

TEST_F(LaunchExeTest, LaunchesWithTheDocumentAndStopsWaitingOnceItRuns)
{
    GeneralLib::LaunchExe("Disk:Apps:Writer.app", "disk:my letter.TXT");
    EXPECT_EQ(m_launches, QList<QStringList>{(QStringList{m_disk.posix("Disk/Apps/Writer.app"),
                                                          m_disk.posix("Disk/My Letter.txt")})});
    EXPECT_EQ(m_shell.commands.size(), 2); // one check: logname, ps
}

TEST_F(LaunchExeTest, GivesUpWaitingAfterTenChecks)
{
    m_shell.ps.result = " 4712 pts/0    00:00:00 bash\n";
    GeneralLib::LaunchExe("Disk:Apps:Writer.app", "");
    EXPECT_EQ(m_launches, QList<QStringList>{QStringList{m_disk.posix("Disk/Apps/Writer.app")}});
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
    EXPECT_TRUE(m_shell.commands.isEmpty());
}

} // namespace
