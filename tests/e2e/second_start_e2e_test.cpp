// The viewer started while a copy runs, as a user starts it twice: what another program put
// at the channel's path keeps the second copy from running at all, and a running copy with
// no room left tells the second start why it cannot take its document.
#include "viewer_session.h"

#include "platform/event_channel.h"
#include "tools/probelark/viewer_channel.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include <cstdio>

namespace {

// How a start of the viewer ended.
struct Ended
{
    bool finished = false;
    int exitCode = -1;
    QString errors;
};

void PrintTo(const Ended &e, std::ostream *os)
{
    *os << (e.finished ? "ended " : "still running, ") << e.exitCode << ": " << e.errors.toStdString();
}

class SecondStartE2E : public ViewerSession
{
protected:
    // Another start of the viewer, its error output kept; killed when it has not ended in time.
    Ended startAgain(const QStringList &arguments, int timeoutMs)
    {
        QProcess second;
        second.start(QStringLiteral(VELTORINE_PROGRAM), arguments);
        Ended ended;
        ended.finished = second.waitForFinished(timeoutMs) && second.exitStatus() == QProcess::NormalExit;
        if (!ended.finished) {
            second.kill();
            second.waitForFinished(5000);
        }
        ended.exitCode = second.exitCode();
        ended.errors = QString::fromLocal8Bit(second.readAllStandardError());
        return ended;
    }
};

struct PathCase
{
    const char *name;
    const char *linkTarget; // null: a regular file; else a symbolic link to this name in the folder
};

void PrintTo(const PathCase &c, std::ostream *os) { *os << c.name; }

class ThingAtTheChannelPath : public SecondStartE2E, public ::testing::WithParamInterface<PathCase>
{
};

// Another program puts its file in place of the running copy's socket. A second start finds
// no one answering there: it leaves the file as it is and ends, saying why, before it makes
// the default document that has gone meanwhile.
TEST_P(ThingAtTheChannelPath, ASecondStartLeavesItAndEndsBeforeAnyDocument)
{
    const PathCase &thing = GetParam();
    QProcess &first = startViewer({});
    ASSERT_TRUE(waitUntilViewerServes());
    const QString channel = platform::eventChannelPath(ViewerChannel::ViewerSignature());
    const QString put = posix(QStringLiteral("runtime/put"));
    if (thing.linkTarget) {
        ASSERT_TRUE(QFile::link(QString::fromLatin1(thing.linkTarget), put));
        QFile target(posix(QStringLiteral("runtime/target")));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("the other program's");
    } else {
        QFile file(put);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the other program's");
    }
    // In one step, so the running copy never sees its path empty.
    ASSERT_EQ(std::rename(QFile::encodeName(put).constData(), QFile::encodeName(channel).constData()), 0);
    const QString defaultDocument = posix(QStringLiteral("app/Veltorine.vtrn"));
    ASSERT_TRUE(QFile::remove(defaultDocument));

    const Ended second = startAgain({}, 20000);
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 1) << ::testing::PrintToString(second);
    EXPECT_TRUE(second.errors.contains(channel)) << ::testing::PrintToString(second);
    EXPECT_TRUE(second.errors.contains(QStringLiteral("not a socket"))) << ::testing::PrintToString(second);
    EXPECT_FALSE(QFileInfo::exists(defaultDocument));

    const QFileInfo after(channel);
    if (thing.linkTarget) {
        EXPECT_TRUE(after.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), posix(QStringLiteral("runtime/") + QString::fromLatin1(thing.linkTarget)));
        QFile target(posix(QStringLiteral("runtime/target")));
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), "the other program's");
    } else {
        EXPECT_FALSE(after.isSymLink());
        QFile file(channel);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "the other program's");
    }
    EXPECT_EQ(first.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThingAtTheChannelPath,
                         ::testing::Values(PathCase{"RegularFile", nullptr}, PathCase{"LinkToAFile", "target"},
                                           PathCase{"DanglingLink", "nowhere"}),
                         [](const auto &info) { return std::string(info.param.name); });

// With every connection the running copy has room for taken, each second start hears the
// copy's own reason, never that it does not answer.
TEST_F(SecondStartE2E, ASecondStartToAFullViewerSaysWhyItIsRefused)
{
    startViewer({});
    ASSERT_TRUE(waitUntilViewerServes());
    const QString channel = platform::eventChannelPath(ViewerChannel::ViewerSignature());
    // Hosts that were refused are replaced until every one is in: connections that asked
    // whether the viewer serves may still be counted for a moment.
    std::vector<std::unique_ptr<QLocalSocket>> hosts(size_t(platform::kMaxHostConnections));
    ASSERT_TRUE(waitUntil([&] {
        for (std::unique_ptr<QLocalSocket> &host : hosts) {
            if (host && host->state() == QLocalSocket::ConnectedState && host->bytesAvailable() == 0)
                continue;
            host = std::make_unique<QLocalSocket>();
            host->connectToServer(channel);
            host->waitForConnected(5000);
        }
        waitUntil([] { return false; }, 300);
        return std::all_of(hosts.begin(), hosts.end(), [](const std::unique_ptr<QLocalSocket> &host) {
            return host->state() == QLocalSocket::ConnectedState && host->bytesAvailable() == 0;
        });
    }));
    const platform::AppEvent getFile{
        QStringLiteral("Help"), QStringLiteral("CMDS"), {{platform::kDirectObject, platform::kTextType, "VeltorineGetFile"}}, {}};
    ASSERT_EQ(platform::sendAppEvent(ViewerChannel::ViewerSignature(), getFile).reply.text,
              QStringLiteral("too many connections at once"));

    constexpr int kStarts = 20;
    int told = 0;
    for (int i = 0; i < kStarts; ++i) {
        const Ended second = startAgain({posix(QStringLiteral("app/Other.vtrn"))}, kWaitMs);
        EXPECT_EQ(second.exitCode, 1) << ::testing::PrintToString(second);
        const bool saysWhy = second.errors.contains(QStringLiteral("veltorine: too many connections at once\n")) &&
                             !second.errors.contains(QStringLiteral("does not answer")) &&
                             !second.errors.contains(QStringLiteral("not open"));
        EXPECT_TRUE(saysWhy) << ::testing::PrintToString(second);
        told += saysWhy;
    }
    EXPECT_EQ(told, kStarts);
}

} // namespace
