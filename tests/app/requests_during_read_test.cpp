// Requests that reach the real window over the real channel while a document is read: they
// wait for the read, are served after it in the order they came, and no road writes the
// half-read model over a file.
#include "tests/app/in_process_viewer.h"
#include "tests/app/host_connection.h"
#include "tests/app/reading_viewer.h"
#include "tests/app/viewing_pages.h"

#include "platform/event_channel_frames.h"
#include "platform/yield.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

namespace {

using platform::AppEvent;
using platform::EventReply;

class RequestsDuringARead : public ReadingViewer
{
};

TEST_F(RequestsDuringARead, AnOpenAndATopicRequestSentDuringTheReadWaitForItAndLeaveTheFileAsItWas)
{
    ASSERT_EQ(form().doc().fHelpFileName, pathText("Veltorine.vtrn"));
    const QByteArray large = fileBytes(posix("Large.vtrn"));

    // What is open when each request is served, and whether Large.vtrn holds its bytes then.
    QStringList served;
    const auto note = [&](const QString &what) {
        served << what + QStringLiteral(" in ") + openDocumentNow() +
                      (fileBytes(posix("Large.vtrn")) == large ? QString() : QStringLiteral(", Large.vtrn written"));
    };
    App &app = *m_started.app;
    noteRequests(app, note);

    HostConnection host;
    runEventsUntil([] { return false; }, 50); // the viewer takes the connection

    // The requests go out from the first turn that finds the read under way, and reach the
    // viewer in a later one.
    readLarge(
        [&] {
            note(QStringLiteral("sent"));
            host.send(platform::openDocumentEvent(posix("Other.vtrn")));
            host.send(AppEvent{"Help", "TPID", {{"----", "TEXT", pathText("Other.vtrn") + "/Second"}}, {}});
            host.send(AppEvent{"Help", "CMDS", {{"----", "TEXT", "VeltorineGetFile"}}, {}});
        },
        [&] { return host.replies().size() == 3; });

    // Nothing was changed in Large.vtrn: the switch to Other.vtrn, after its read, leaves its file as it was.
    EXPECT_EQ(served, (QStringList{"open Large.vtrn in Veltorine.vtrn", "sent in Large.vtrn half read",
                                   "open Other.vtrn in Large.vtrn whole", "TPID in Other.vtrn", "CMDS in Other.vtrn"}));
    ASSERT_EQ(host.replies().size(), 3);
    EXPECT_EQ(host.replies()[0], (EventReply{true, QString()}));
    EXPECT_EQ(host.replies()[1], (EventReply{true, QString()}));
    EXPECT_EQ(host.replies()[2], (EventReply{true, pathText("Other.vtrn")}));
    EXPECT_EQ(form().doc().fHelpFileName, pathText("Other.vtrn"));
    EXPECT_EQ(contentsTitle(form()).text(), QStringLiteral("Second Topic"));

    // Switching to Other.vtrn wrote Large.vtrn back, whole.
    auto reread = std::make_unique<HelpDocument>();
    EchoDocumentHost tool;
    reread->SetOpeningDefaults(tool);
    reread->fHelpFileName = pathText("Large.vtrn");
    reread->InitHelpFile(tool);
    reread->ReadHelpFile(tool, HelpDocument::FileForm::Tool);
    EXPECT_EQ(reread->fTopicCount, kLargeTopics);
    EXPECT_EQ(reread->fTopicKeywords[kLargeTopics][5], QStringLiteral("keyword 5 of %1").arg(kLargeTopics));
}

// A control-file line that a host writes while the document is read: the window's own
// tick finds it in a yield of the read, and the line waits in the queue for the read to end.
TEST_F(RequestsDuringARead, AControlFileLineWrittenDuringTheReadIsServedAfterIt)
{
    const QByteArray large = fileBytes(posix("Large.vtrn"));
    constexpr qint64 kMoment = 1700000000000;
    const auto writeControl = [&](const QByteArray &line, qint64 at) {
        QFile file(posix("VeltorineControlFile"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(line), line.size());
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(kMoment + at), QFileDevice::FileModificationTime));
    };

    // The line served, and what was open then, seen at the first tick after each change.
    QStringList served;
    int ticksInTheRead = 0;
    VeltorineForm &f = form();
    QString last;
    const auto tick = f.Timer1.onAction;
    f.Timer1.onAction = [&] {
        const QString state = openDocumentNow();
        if (state.endsWith(QStringLiteral("half read")))
            ++ticksInTheRead;
        if (f.controlFile().fVeltorineControl != last) {
            last = f.controlFile().fVeltorineControl;
            served << last + QStringLiteral(" before a tick in ") + state;
        }
        tick();
        if (f.controlFile().fVeltorineControl != last) {
            last = f.controlFile().fVeltorineControl;
            served << last + QStringLiteral(" in a tick in ") + state;
        }
    };

    // The channel armed, and its first line served at once: nothing was running.
    writeControl("Contents", 0);
    f.ReadVeltorineControlFile();
    last = f.controlFile().fVeltorineControl;
    runEventsUntil([&] { return !served.isEmpty(); });
    ASSERT_EQ(served, QStringList{"Contents in a tick in Veltorine.vtrn"});
    served.clear();

    const QString line = pathText("Other/Second"); // the document named without its extension
    const bool written = readLarge(
        [&] {
            writeControl(line.toLatin1(), 1000);
            // The read goes on only after a tick of the window has come in this turn.
            for (const int seen = ticksInTheRead; ticksInTheRead == seen;)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        },
        [&] { return !served.isEmpty(); });

    EXPECT_TRUE(written);
    EXPECT_GE(ticksInTheRead, 1);
    // Served from the queue once the open road was done, not inside one of its ticks.
    EXPECT_EQ(served, QStringList{line + QStringLiteral(" before a tick in Other.vtrn")});
    EXPECT_EQ(form().doc().fHelpFileName, pathText("Other.vtrn"));
    EXPECT_EQ(contentsTitle(form()).text(), QStringLiteral("Second Topic"));
    EXPECT_EQ(fileBytes(posix("Large.vtrn")), large) << "the unchanged document is not written on the way out";
}

} // namespace
