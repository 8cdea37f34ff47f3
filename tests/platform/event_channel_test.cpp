#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"
#include "platform/event_channel_peer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::AppEvent;
using platform::SendStatus;

const QString kCode = QStringLiteral("tEst");

// The channels in a private folder of the test's own, one server of creator code kCode
// that records what it serves and answers with the topic it was sent.
class EventChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        platform::setEventChannelFolder(m_folder.path());
        m_server.onEvent = [this](AppEvent &event) {
            m_served << event;
            event.replyString = QStringLiteral("shown: ") + event.parameter(platform::kDirectObject);
        };
    }
    void TearDown() override { platform::setEventChannelFolder(QString()); }

    // What the server answers to raw bytes sent on one connection, the event loop running
    // for both ends until `replies` whole replies came or the connection closed.
    struct RawAnswer
    {
        QList<platform::EventReply> replies;
        bool closed = false;
    };
    RawAnswer sendRaw(const QByteArray &bytes, int replies)
    {
        RawAnswer answer;
        QLocalSocket socket;
        socket.connectToServer(platform::eventChannelPath(kCode));
        EXPECT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        QByteArray buffer;
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && answer.replies.size() < replies) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            buffer += socket.readAll();
            const auto length = platform::channel_frames::announcedLength(buffer);
            if (length && buffer.size() >= 4 + qsizetype(*length)) {
                if (auto reply = platform::decodeReply(buffer.mid(4, *length)))
                    answer.replies << *reply;
                buffer.remove(0, 4 + *length);
                continue;
            }
            if (socket.state() == QLocalSocket::UnconnectedState)
                break;
        }
        for (int i = 0; i < 10 && socket.state() != QLocalSocket::UnconnectedState; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        answer.closed = socket.state() == QLocalSocket::UnconnectedState;
        return answer;
    }

    static QByteArray framed(const AppEvent &event)
    {
        return platform::channel_frames::frame(platform::encodeEvent(event));
    }

    QTemporaryDir m_folder;
    platform::EventChannelServer m_server{kCode};
    QList<AppEvent> m_served;
};

const AppEvent kTopic{"Help", "TPID", {{"----", "TEXT", "Intro"}}, {}};

// No credential source is set here: the kernel's record of the peer lets this user in, and
// says the peer is this very process.
TEST_F(EventChannelTest, AnEventReachesTheHandlerAndItsReplyComesBack)
{
    ASSERT_TRUE(m_server.listen()) << m_server.errorString().toStdString();
    const platform::SendResult first = platform::sendAppEvent(kCode, kTopic);
    ASSERT_EQ(first.status, SendStatus::Replied);
    EXPECT_EQ(first.reply, (platform::EventReply{true, "shown: Intro"}));

    const AppEvent open = platform::openDocumentEvent("/home/ann/Guide.vtrn");
    const platform::SendResult second = platform::sendAppEvent(kCode, open);
    EXPECT_EQ(second.reply.text, "shown: /home/ann/Guide.vtrn");
    ASSERT_EQ(m_served.size(), 2);
    AppEvent ownTopic = kTopic;
    ownTopic.fromOwnProcess = true;
    AppEvent ownOpen = open;
    ownOpen.fromOwnProcess = true;
    EXPECT_EQ(m_served[0], ownTopic);
    EXPECT_EQ(m_served[1], ownOpen);
}

// Whether the sender is the receiving program itself is the kernel's word, never the message's:
// the same bytes from another process are a host's.
TEST_F(EventChannelTest, OnlyAnEventFromThisVeryProcessIsMarkedAsItsOwn)
{
    ASSERT_TRUE(m_server.listen()) << m_server.errorString().toStdString();
    {
        const platform::PeerProcessScope other([](qintptr) { return platform::currentProcessId() + 1; });
        ASSERT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::Replied);
    }
    {
        const platform::PeerProcessScope unknown([](qintptr) { return std::nullopt; });
        ASSERT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::Replied);
    }
    ASSERT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::Replied);
    ASSERT_EQ(m_served.size(), 3);
    EXPECT_FALSE(m_served[0].fromOwnProcess);
    EXPECT_FALSE(m_served[1].fromOwnProcess);
    EXPECT_TRUE(m_served[2].fromOwnProcess);
    // Not part of the message: what goes over the channel is the same either way.
    EXPECT_EQ(platform::encodeEvent(m_served[0]), platform::encodeEvent(m_served[2]));
}

TEST_F(EventChannelTest, ACreatorCodeIsFoundOnlyWhileItsProgramServes)
{
    EXPECT_FALSE(platform::isProgramRunning(kCode));
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::NotRunning);
    ASSERT_TRUE(m_server.listen());
    EXPECT_TRUE(platform::isProgramRunning(kCode));
    EXPECT_FALSE(platform::isProgramRunning("othr"));
}

TEST_F(EventChannelTest, ASecondServerOfTheSameCodeIsRefused)
{
    ASSERT_TRUE(m_server.listen());
    platform::EventChannelServer second(kCode);
    EXPECT_FALSE(second.listen());
    EXPECT_FALSE(second.errorString().isEmpty());
    // The first still serves.
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::Replied);
}

// A socket file whose program has gone, no one listening at it.
void leaveSocketBehind(const QString &posixPath)
{
    const QByteArray path = QFile::encodeName(posixPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(socket, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(socket);
}

TEST_F(EventChannelTest, ASocketLeftBehindIsReplaced)
{
    const QString path = platform::eventChannelPath(kCode);
    leaveSocketBehind(path);
    EXPECT_FALSE(platform::isProgramRunning(kCode));
    ASSERT_TRUE(m_server.listen()) << m_server.errorString().toStdString();
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::Replied);
}

// Whatever else another program put at the path may be its own: it stays as it is, and the
// channel is refused, naming it. A link counts as itself, whatever it points to.
TEST_F(EventChannelTest, AnythingButASocketFileAtThePathIsLeftAndNamed)
{
    const QString path = platform::eventChannelPath(kCode);
    const QString beside = QDir(m_folder.path()).filePath("beside");
    const struct
    {
        const char *name;
        std::function<void()> put;
    } cases[] = {
        {"regular file", [&] { QFile file(path); ASSERT_TRUE(file.open(QIODevice::WriteOnly)); file.write("kept"); }},
        {"link to a file", [&] {
             QFile file(beside);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(QFile::link(beside, path));
         }},
        {"dangling link", [&] { ASSERT_TRUE(QFile::link(QDir(m_folder.path()).filePath("nowhere"), path)); }},
        {"link to a socket left behind", [&] {
             leaveSocketBehind(beside);
             ASSERT_TRUE(QFile::link(beside, path));
         }},
        {"folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }},
        {"named pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.put();
        struct stat before{};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);

        platform::EventChannelServer server(kCode);
        EXPECT_FALSE(server.listen());
        EXPECT_TRUE(server.errorString().contains(path)) << server.errorString().toStdString();

        struct stat after{};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (QFileInfo(path).isDir())
            QDir().rmdir(path);
        else
            QFile::remove(path);
        QFile::remove(beside);
    }
}

// Another program moves the channel's socket aside and puts a link to it at the path: the
// channel still serves through the link, but the link is not the channel's to remove.
TEST_F(EventChannelTest, ALinkToTheChannelsSocketIsNotRemovedWithTheChannel)
{
    const QString path = platform::eventChannelPath(kCode);
    const QString moved = path + QStringLiteral(".moved");
    auto server = std::make_unique<platform::EventChannelServer>(kCode);
    ASSERT_TRUE(server->listen());
    ASSERT_TRUE(QFile::rename(path, moved));
    ASSERT_TRUE(QFile::link(moved, path));
    // Past the channel's check of its file, which leaves the link alone.
    QDeadlineTimer checked(1500);
    while (!checked.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::Replied);
    server.reset();
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

TEST_F(EventChannelTest, AMalformedMessageGetsAnErrorReplyAndChangesNothing)
{
    ASSERT_TRUE(m_server.listen());
    QByteArray broken = platform::encodeEvent(kTopic);
    broken.chop(2);
    const RawAnswer answer = sendRaw(platform::channel_frames::frame(broken) + framed(kTopic), 2);
    ASSERT_EQ(answer.replies.size(), 2);
    EXPECT_FALSE(answer.replies[0].ok);
    EXPECT_TRUE(answer.replies[0].text.startsWith("malformed message")) << answer.replies[0].text.toStdString();
    // The connection goes on: the next message is served.
    EXPECT_EQ(answer.replies[1], (platform::EventReply{true, "shown: Intro"}));
    EXPECT_EQ(m_served.size(), 1);
}

TEST_F(EventChannelTest, AnOversizedMessageGetsAnErrorReplyAndTheConnectionCloses)
{
    ASSERT_TRUE(m_server.listen());
    // Only the announced length: the server does not wait for the megabytes.
    const QByteArray header = QByteArray::fromHex("00200000");
    const RawAnswer answer = sendRaw(header + framed(kTopic), 2);
    ASSERT_EQ(answer.replies.size(), 1);
    EXPECT_EQ(answer.replies[0], (platform::EventReply{false, "message too large"}));
    EXPECT_TRUE(answer.closed);
    EXPECT_TRUE(m_served.isEmpty());
}

TEST_F(EventChannelTest, APeerOfAnotherUserIsRefusedBeforeItIsRead)
{
    ASSERT_TRUE(m_server.listen());
    for (const std::optional<uint> peer : {std::optional<uint>(platform::currentUserId() + 1),
                                           std::optional<uint>()}) {
        const platform::PeerCredentialScope foreign([peer](qintptr) { return peer; });
        const platform::SendResult result = platform::sendAppEvent(kCode, kTopic, 2000);
        EXPECT_EQ(result.status, SendStatus::NoReply);
    }
    EXPECT_TRUE(m_served.isEmpty());
    // The same user is served again.
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::Replied);
}

// A program that takes the connection but never answers, or drops it unanswered.
TEST_F(EventChannelTest, ASilentOrVanishingPeerEndsTheWait)
{
    for (const bool drop : {false, true}) {
        QLocalServer silent;
        ASSERT_TRUE(silent.listen(platform::eventChannelPath(kCode)));
        QList<QLocalSocket *> taken;
        QObject::connect(&silent, &QLocalServer::newConnection, [&] {
            while (QLocalSocket *socket = silent.nextPendingConnection()) {
                taken << socket;
                if (drop)
                    QObject::connect(socket, &QLocalSocket::readyRead, socket, &QLocalSocket::abort);
            }
        });
        const platform::SendResult result = platform::sendAppEvent(kCode, kTopic, 300);
        EXPECT_EQ(result.status, SendStatus::NoReply) << (drop ? "dropped" : "silent");
        silent.close();
        QLocalServer::removeServer(platform::eventChannelPath(kCode));
    }
}

// A program with no room answers each connection as soon as it takes it and closes it, while
// the sender may still be writing its event: the answer reaches the sender every time. The
// refusing end is a plain socket on a thread of its own, so it closes whenever it comes to.
TEST_F(EventChannelTest, AnAnswerSentJustBeforeTheConnectionClosesIsRead)
{
    constexpr int kRounds = 300;
    const platform::EventReply refusal{false, "too many connections at once"};
    const QByteArray refusalBytes = platform::channel_frames::frame(platform::encodeReply(refusal));
    for (const bool readsFirst : {true, false}) {
        const QByteArray path = QFile::encodeName(platform::eventChannelPath(kCode));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listening, 0);
        ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listening, 16), 0);
        std::thread refuser([&] {
            for (int round = 0; round < kRounds; ++round) {
                const int taken = ::accept(listening, nullptr, nullptr);
                if (taken < 0)
                    return;
                [[maybe_unused]] const ssize_t sent =
                    ::send(taken, refusalBytes.constData(), size_t(refusalBytes.size()), MSG_NOSIGNAL);
                // As the viewer does, what has come is read away first; or not at all.
                char sink[4096];
                while (readsFirst && ::recv(taken, sink, sizeof sink, MSG_DONTWAIT) > 0) {
                }
                ::close(taken);
            }
        });
        int heard = 0;
        QStringList other;
        for (int round = 0; round < kRounds; ++round) {
            const platform::SendResult result = platform::sendAppEvent(kCode, kTopic, 5000);
            if (result.status == SendStatus::Replied && result.reply == refusal)
                ++heard;
            else if (other.size() < 5)
                other << QStringLiteral("status %1, \"%2\"").arg(int(result.status)).arg(result.reply.text);
        }
        ::shutdown(listening, SHUT_RDWR);
        refuser.join();
        ::close(listening);
        ::unlink(path.constData());
        EXPECT_EQ(heard, kRounds) << (readsFirst ? "read first: " : "closed unread: ")
                                  << other.join(QStringLiteral("; ")).toStdString();
    }
}

// The handler of an event runs a modal loop (a box) in which its peer goes, as a host that
// stops waiting does. The connection outlives the handler; its reply is dropped; the next
// peer is served.
TEST_F(EventChannelTest, APeerThatGoesWhileItsEventIsServedLeavesTheServerServing)
{
    ASSERT_TRUE(m_server.listen());
    QLocalSocket peer;
    m_server.onEvent = [&](AppEvent &event) {
        m_served << event;
        if (m_served.size() == 1) {
            peer.abort();
            QEventLoop box;
            QTimer::singleShot(200, &box, &QEventLoop::quit);
            box.exec(QEventLoop::DialogExec);
        }
        event.replyString = QStringLiteral("served");
    };
    peer.connectToServer(platform::eventChannelPath(kCode));
    ASSERT_TRUE(peer.waitForConnected(2000));
    peer.write(framed(kTopic));
    ASSERT_TRUE(peer.waitForBytesWritten(2000));
    QDeadlineTimer deadline(5000);
    while (m_served.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(m_served.size(), 1);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    const platform::SendResult next = platform::sendAppEvent(kCode, kTopic);
    ASSERT_EQ(next.status, SendStatus::Replied);
    EXPECT_EQ(next.reply, (platform::EventReply{true, "served"}));
}

// A handler that cannot serve an event where it arrives keeps its reply and gives it later.
class PostponedReplyTest : public EventChannelTest
{
protected:
    void SetUp() override
    {
        EventChannelTest::SetUp();
        // The first event of each connection is served later; the others at once.
        m_server.onEventWithReply = [this](AppEvent &event, platform::EventReplyHandle &reply) {
            m_served << event;
            if (event.parameter(platform::kDirectObject) == QStringLiteral("later")) {
                reply.postpone();
                m_owed << reply;
                return;
            }
            event.replyString = QStringLiteral("at once");
        };
        ASSERT_TRUE(m_server.listen());
    }

    // A peer that sends raw frames and collects the replies as they come.
    struct Peer
    {
        Peer()
        {
            socket.connectToServer(platform::eventChannelPath(kCode));
            EXPECT_TRUE(socket.waitForConnected(2000));
        }
        void send(const QString &topic)
        {
            socket.write(framed(AppEvent{"Help", "TPID", {{"----", "TEXT", topic}}, {}}));
            socket.flush();
        }
        // Runs the event loop for `ms`, or until `count` replies came.
        void wait(int ms, int count = 1000)
        {
            QDeadlineTimer deadline(ms);
            while (!deadline.hasExpired() && replies.size() < count) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                collect();
            }
        }
        // Takes the replies that came so far.
        void collect()
        {
            buffer += socket.readAll();
            while (true) {
                const auto length = platform::channel_frames::announcedLength(buffer);
                if (!length || buffer.size() < 4 + qsizetype(*length))
                    break;
                if (auto reply = platform::decodeReply(buffer.mid(4, *length)))
                    replies << *reply;
                buffer.remove(0, 4 + *length);
            }
        }
        QLocalSocket socket;
        QByteArray buffer;
        QList<platform::EventReply> replies;
    };

    QList<platform::EventReplyHandle> m_owed;
};

TEST_F(PostponedReplyTest, TheReplyGoesWhenGivenAndTheConnectionsLaterMessagesWaitForIt)
{
    Peer peer;
    peer.send("later");
    peer.send("next");
    peer.wait(300);
    ASSERT_EQ(m_served.size(), 1);
    EXPECT_TRUE(peer.replies.isEmpty());

    // Another connection is not held up.
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).reply, (platform::EventReply{true, "at once"}));

    AppEvent served = m_served.first();
    served.replyString = QStringLiteral("served later");
    ASSERT_EQ(m_owed.size(), 1);
    m_owed.first().give(served);
    m_owed.first().give(platform::EventReply{true, "twice"}); // a reply goes once
    peer.wait(5000, 2);
    ASSERT_EQ(peer.replies.size(), 2);
    EXPECT_EQ(peer.replies[0], (platform::EventReply{true, "served later"}));
    EXPECT_EQ(peer.replies[1], (platform::EventReply{true, "at once"}));
    ASSERT_EQ(m_served.size(), 3);
    EXPECT_EQ(m_served.last().parameter("----"), "next");
}

// Nobody gives it: the sender hears so, and the connection goes on.
TEST_F(PostponedReplyTest, AReplyDroppedUnansweredSaysSoAndTheNextMessageIsServed)
{
    Peer peer;
    peer.send("later");
    peer.send("next");
    peer.wait(200);
    ASSERT_EQ(m_owed.size(), 1);
    m_owed.clear();
    peer.wait(5000, 2);
    ASSERT_EQ(peer.replies.size(), 2);
    EXPECT_EQ(peer.replies[0], (platform::EventReply{false, "the event was not served"}));
    EXPECT_EQ(peer.replies[1], (platform::EventReply{true, "at once"}));
}

TEST_F(PostponedReplyTest, APeerGoneBeforeTheReplyGetsNothingAndTheServerGoesOn)
{
    {
        Peer peer;
        peer.send("later");
        peer.wait(200);
        ASSERT_EQ(m_owed.size(), 1);
        peer.socket.abort();
    }
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    m_owed.first().give(platform::EventReply{true, "too late"});
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).reply, (platform::EventReply{true, "at once"}));
}

// Hosts whose requests wait hold their connections: past the bound each one more is told why
// at once and closed, those in are served in turn, and room made by a host that goes is
// taken by the next.
TEST_F(PostponedReplyTest, HostsPastTheBoundAreRefusedAtOnceAndTheOthersServedInTurn)
{
    const int past = 20;
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < platform::kMaxHostConnections + past; ++i) {
        peers.push_back(std::make_unique<Peer>());
        peers.back()->send("later");
    }
    const platform::EventReply tooMany{false, "too many connections at once"};
    const auto refused = [&] {
        int count = 0;
        for (const std::unique_ptr<Peer> &peer : peers) {
            peer->collect();
            count += peer->replies == QList<platform::EventReply>{tooMany};
        }
        return count;
    };
    QDeadlineTimer deadline(10000);
    while ((refused() < past || m_owed.size() < platform::kMaxHostConnections) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(refused(), past);
    EXPECT_EQ(m_owed.size(), platform::kMaxHostConnections);
    // Full, the channel still answers.
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).reply, tooMany);

    for (platform::EventReplyHandle &owed : m_owed)
        owed.give(platform::EventReply{true, "served later"});
    int served = 0;
    for (int i = 0; i < platform::kMaxHostConnections; ++i) {
        peers[size_t(i)]->wait(5000, 1);
        served += peers[size_t(i)]->replies == QList<platform::EventReply>{{true, "served later"}};
    }
    EXPECT_EQ(served, platform::kMaxHostConnections);
    // One host gone makes room for one more.
    peers.front()->socket.abort();
    QDeadlineTimer again(5000);
    platform::SendResult next;
    while ((next = platform::sendAppEvent(kCode, kTopic)).reply == tooMany && !again.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(next.reply, (platform::EventReply{true, "at once"}));
}

// The socket file removed by another program, the channel takes it up again.
TEST_F(EventChannelTest, AChannelWhoseFileIsRemovedIsTakenUpAgain)
{
    ASSERT_TRUE(m_server.listen());
    ASSERT_TRUE(QFile::remove(platform::eventChannelPath(kCode)));
    ASSERT_FALSE(platform::isProgramRunning(kCode));
    QDeadlineTimer deadline(10000);
    while (!platform::isProgramRunning(kCode) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const platform::SendResult result = platform::sendAppEvent(kCode, kTopic);
    ASSERT_EQ(result.status, SendStatus::Replied);
    EXPECT_EQ(result.reply, (platform::EventReply{true, "shown: Intro"}));
    EXPECT_TRUE(m_server.isListening());
}

// The program ends, or stops serving, with a reply still owed.
TEST_F(EventChannelTest, AServerDestroyedWithAReplyOwedLeavesTheReplyHarmless)
{
    auto server = std::make_unique<platform::EventChannelServer>(kCode);
    std::optional<platform::EventReplyHandle> owed;
    server->onEventWithReply = [&](AppEvent &, platform::EventReplyHandle &reply) {
        reply.postpone();
        owed = reply;
        QTimer::singleShot(50, [&] { server.reset(); });
    };
    ASSERT_TRUE(server->listen());
    const platform::SendResult result = platform::sendAppEvent(kCode, kTopic, 2000);
    EXPECT_EQ(result.status, SendStatus::NoReply);
    ASSERT_FALSE(server);
    ASSERT_TRUE(owed);
    owed->give(platform::EventReply{true, "nobody listens"});
    owed.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::sendAppEvent(kCode, kTopic).status, SendStatus::NotRunning);
}

TEST(EventChannelPath, ACodeNeverLeavesTheChannelFolder)
{
    QTemporaryDir folder;
    platform::setEventChannelFolder(folder.path());
    EXPECT_EQ(platform::eventChannelPath("vtrn"), QDir(folder.path()).filePath("veltorine-vtrn.channel"));
    EXPECT_EQ(platform::eventChannelPath("../?"), QDir(folder.path()).filePath("veltorine-%2E%2E%2F%3F.channel"));
    platform::setEventChannelFolder(QString());
}

} // namespace
