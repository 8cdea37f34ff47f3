// The veltorine program as a separate process on a real display: host applications reach
// it over its channel, and a second start hands its document over and ends.
#include "tests/app/viewer_processes.h"
#include "tests/app/viewing_pages.h"
#include "app/application_start.h"
#include "app/veltorine_form.h"
#include "platform/app_folders.h"
#include "platform/event_channel.h"
#include "platform/event_channel_peer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::AppEvent;
using platform::SendStatus;

AppEvent topicEvent(const QString &text)
{
    return AppEvent{QStringLiteral("Help"), QStringLiteral("TPID"), {{platform::kDirectObject, platform::kTextType, text}}, {}};
}

// A user's own runtime, preferences and application folders, with the sample document as
// the default document and a copy of it as a second one.
class ProgramTest : public ViewerProcesses
{
protected:
    void SetUp() override
    {
        ViewerProcesses::SetUp();
        ASSERT_TRUE(QFile::copy(VELTORINE_SAMPLE_DOCUMENT, path("Other.vtrn")));
    }

    QProcess &launch(const QStringList &arguments)
    {
        QProcess *process = &newProcess();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(VELTORINE_PROGRAM, arguments);
        EXPECT_TRUE(process->waitForStarted(10000)) << process->errorString().toStdString();
        return *process;
    }
};

TEST_F(ProgramTest, AnswersOpenDocumentAndTopicEvents)
{
    QProcess &program = launch({});
    ASSERT_TRUE(waitUntilServing(program));
    const QString code = VeltorineCreatorCode();

    platform::SendResult opened = platform::sendAppEvent(code, platform::openDocumentEvent(path("Other.vtrn")));
    ASSERT_EQ(opened.status, SendStatus::Replied);
    EXPECT_EQ(opened.reply, (platform::EventReply{true, QString()}));

    for (const QString &text : {QStringLiteral("MainWindow"), path("Other.vtrn").mid(1).replace('/', ':') + "/Starting"}) {
        platform::SendResult shown = platform::sendAppEvent(code, topicEvent(text));
        ASSERT_EQ(shown.status, SendStatus::Replied) << text.toStdString();
        EXPECT_EQ(shown.reply, (platform::EventReply{true, QString()})) << text.toStdString();
    }
    EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(ProgramTest, ASecondStartHandsItsDocumentToTheFirstAndEnds)
{
    QProcess &first = launch({});
    ASSERT_TRUE(waitUntilServing(first));
    QProcess &second = launch({path("Other.vtrn")});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(platform::isProgramRunning(VeltorineCreatorCode()));
}

// Tests run as one user, so the peer of another user is played in this process: the
// program's start-up and main window here, the foreign peer through the credential source.
TEST_F(ProgramTest, AConnectionOfAnotherUserIsRefusedAndChangesNothing)
{
    const QString ownFolder = platform::applicationFolder();
    platform::setApplicationFolder(path("app"));
    struct Restore
    {
        QString folder;
        ~Restore() { platform::setApplicationFolder(folder); }
    } restore{ownFolder};
    VeltorineForm *window = nullptr;
    StartedVeltorine started = StartVeltorine({}, [&window] {
        auto made = std::make_unique<VeltorineForm>();
        window = made.get();
        return made;
    });
    ASSERT_FALSE(started.exitCode);
    ASSERT_TRUE(window);
    const QString before = contentsTitle(*window).text();
    {
        const platform::PeerCredentialScope foreign([](qintptr) { return platform::currentUserId() + 1; });
        EXPECT_EQ(platform::sendAppEvent(VeltorineCreatorCode(), topicEvent("MainWindow"), 2000).status,
                  SendStatus::NoReply);
    }
    EXPECT_EQ(contentsTitle(*window).text(), before);
    // The same user is served.
    EXPECT_EQ(platform::sendAppEvent(VeltorineCreatorCode(), topicEvent("MainWindow")).status, SendStatus::Replied);
    EXPECT_NE(contentsTitle(*window).text(), before);
}

} // namespace
