// The channel under load, as hosts written as plain programs meet it: many hosts that each
// send their next request as soon as the last is answered, a request already waiting when its
// connection is taken, and a program whose descriptors have run out.
#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"
#include "tests/support/raw_host.h"
#include "tests/support/wait_for.h"

#include <QEventLoop>
#include <QInputDevice>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using platform::AppEvent;
using platform::EventReply;
using Clock = std::chrono::steady_clock;

const QString kCode = QStringLiteral("fLod");
const EventReply kTooMany{false, QStringLiteral("too many connections at once")};
// How long a request let in, or a key, may wait; the sanitizers make every program several
// times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kLongestWaitMs = 5000;
#else
constexpr qint64 kLongestWaitMs = 1000;
#endif

QByteArray request(const QString &topic)
{
    return platform::channel_frames::frame(
        platform::encodeEvent(AppEvent{"Help", "TPID", {{platform::kDirectObject, platform::kTextType, topic}}, {}}));
}

class EventChannelLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        platform::setEventChannelFolder(m_folder.path());
        m_server.onEvent = [this](AppEvent &event) {
            ++m_served;
            event.replyString = QStringLiteral("shown: ") + event.parameter(platform::kDirectObject);
        };
        ASSERT_TRUE(m_server.listen()) << m_server.errorString().toStdString();
        m_path = platform::eventChannelPath(kCode);
    }
    void TearDown() override { platform::setEventChannelFolder(QString()); }

    QTemporaryDir m_folder;
    platform::EventChannelServer m_server{kCode};
    QString m_path;
    int m_served = 0;
};

// Taken from the queue, a connection's request that has already come is served in the same
// pass of the event loop, before anything that pass did not bring.
TEST_F(EventChannelLoadTest, ARequestWaitingOnANewConnectionIsServedInThePassThatTakesIt)
{
    RawHost host;
    ASSERT_TRUE(host.connectTo(m_path));
    host.send(request(QStringLiteral("Intro")));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_EQ(m_served, 1);
    ASSERT_TRUE(waitFor([&] { return m_served == 1; }));
    EXPECT_EQ(host.reply(5000), (EventReply{true, QStringLiteral("shown: Intro")}));
}

quint64 nowMs()
{
    return quint64(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

// The program's window while hosts flood the channel: each key it is sent asks for a paint.
// A key's time stamp is when it was sent.
class Window : public QWidget
{
public:
    int keys = 0;
    int paints = 0;
    qint64 longestKeyWaitMs = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keys;
        longestKeyWaitMs = std::max(longestKeyWaitMs, qint64(nowMs() - event->timestamp()));
        update();
    }
    void paintEvent(QPaintEvent *) override { ++paints; }
};

struct FloodCase
{
    const char *name;
    int hosts;
    bool noneRefused; // the hosts are fewer than the channel's bound
};

void PrintTo(const FloodCase &c, std::ostream *os) { *os << c.name; }

struct Heard
{
    std::atomic<int> served{0};
    std::atomic<int> refused{0};
    std::atomic<int> unanswered{0};
    std::atomic<qint64> longestAnswerMs{0};
};

class HostFloodTest : public EventChannelLoadTest, public ::testing::WithParamInterface<FloodCase>
{
protected:
    void SetUp() override
    {
        // The hosts' sockets are this process's descriptors, beside the server's.
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlim_t needed = rlim_t(3 * GetParam().hosts) + 512;
        if (limit.rlim_cur < needed) {
            limit.rlim_cur = std::min(needed, limit.rlim_max);
            ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        }
        ASSERT_GE(limit.rlim_cur, needed) << "the test needs more descriptors than it may have";
        EventChannelLoadTest::SetUp();
    }

    // One host: a connection of its own for each request, the next as soon as the last is
    // answered or refused.
    void host(int requests, Heard &heard) const
    {
        for (int i = 0; i < requests; ++i) {
            RawHost connection;
            if (!connection.connectTo(m_path)) {
                ++heard.unanswered;
                continue;
            }
            const Clock::time_point sent = Clock::now();
            connection.send(request(QStringLiteral("Intro")));
            const std::optional<EventReply> reply = connection.reply(5000);
            const qint64 waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
            if (reply == kTooMany) {
                ++heard.refused;
            } else if (reply && reply->ok) {
                ++heard.served;
                qint64 longest = heard.longestAnswerMs;
                while (waited > longest && !heard.longestAnswerMs.compare_exchange_weak(longest, waited)) {
                }
            } else {
                ++heard.unanswered;
            }
        }
    }
};

// Below the bound no host is refused; at any number every request let in is answered within
// a second, and the window takes keys and paints while the flood goes on.
TEST_P(HostFloodTest, HostsThatSendBackToBackAreServedAndTheWindowGoesOn)
{
    const int requests = 20;
    Window window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(waitFor([&] { return window.paints > 0; }));
    window.keys = window.paints = 0;

    // The keyboard the keys come from is the window's thread's, as a real one is.
    const QInputDevice *keyboard = QInputDevice::primaryKeyboard();
    Heard heard;
    std::atomic<int> running{GetParam().hosts};
    std::vector<std::thread> hosts;
    for (int i = 0; i < GetParam().hosts; ++i)
        hosts.emplace_back([&] {
            host(requests, heard);
            --running;
        });
    // A user who types all along, at whatever pace the flood lets the window take it.
    std::thread user([&] {
        while (running > 0) {
            auto *key = new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 0, 0, 0, QStringLiteral("a"),
                                      false, 1, keyboard);
            key->setTimestamp(nowMs());
            QCoreApplication::postEvent(&window, key);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    int keysDuringFlood = 0;
    int paintsDuringFlood = 0;
    while (running > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        keysDuringFlood = window.keys;
        paintsDuringFlood = window.paints;
    }
    user.join();
    for (std::thread &h : hosts)
        h.join();

    const int total = GetParam().hosts * requests;
    SCOPED_TRACE(::testing::Message() << "served " << heard.served << ", refused " << heard.refused
                                      << ", unanswered " << heard.unanswered << ", longest answer "
                                      << heard.longestAnswerMs << " ms; keys " << keysDuringFlood << ", paints "
                                      << paintsDuringFlood << " during the flood, longest key wait "
                                      << window.longestKeyWaitMs << " ms");
    EXPECT_EQ(heard.unanswered, 0);
    EXPECT_EQ(heard.served + heard.refused, total);
    if (GetParam().noneRefused) {
        EXPECT_EQ(heard.refused, 0) << "of " << total;
    }
    EXPECT_GE(heard.served, platform::kMaxHostConnections);
    EXPECT_LE(heard.longestAnswerMs, kLongestWaitMs);
    EXPECT_GE(keysDuringFlood, 1);
    EXPECT_GE(paintsDuringFlood, 1);
    EXPECT_LE(window.longestKeyWaitMs, kLongestWaitMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostFloodTest,
                         ::testing::Values(FloodCase{"BelowTheBound", 200, true}, FloodCase{"PastTheBound", 300, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A program of its own under a low descriptor limit serves the channel, and takes every free
// descriptor when told: accepting itself then fails.
class ShortOfDescriptorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the sanitizers' own memory probe needs a descriptor, and reports a false invalid vptr "
                        "in a program that has none left";
#endif
        ASSERT_TRUE(m_folder.isValid());
        platform::setEventChannelFolder(m_folder.path());
        m_path = platform::eventChannelPath(kCode);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral(SHORT_OF_DESCRIPTORS_SERVER), {m_folder.path(), kCode, QStringLiteral("64")});
        ASSERT_TRUE(m_server.waitForStarted(10000)) << m_server.errorString().toStdString();
    }
    void TearDown() override
    {
        m_server.closeWriteChannel();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
        platform::setEventChannelFolder(QString());
    }

    // What the program answers the command.
    QByteArray tell(const QByteArray &command)
    {
        m_server.write(command + '\n');
        m_server.waitForBytesWritten(5000);
        QDeadlineTimer deadline(10000);
        while (!m_server.canReadLine() && !deadline.hasExpired())
            m_server.waitForReadyRead(100);
        return m_server.readLine().trimmed();
    }

    std::optional<EventReply> ask(int timeoutMs = 5000)
    {
        RawHost host;
        if (!host.connectTo(m_path))
            return std::nullopt;
        host.send(request(QStringLiteral("Intro")));
        return host.reply(timeoutMs);
    }

    const EventReply kServed{true, QStringLiteral("served")};
    QTemporaryDir m_folder;
    QString m_path;
    QProcess m_server;
};

// The descriptor kept in reserve takes each waiting connection to tell it why; the
// descriptors back, the channel serves again.
TEST_F(ShortOfDescriptorsTest, HostsWaitingWhenAcceptingFailsAreToldWhyAndServedOnceDescriptorsAreFree)
{
    ASSERT_EQ(tell("listen"), "listening");
    ASSERT_TRUE(tell("fill").startsWith("filled "));
    std::vector<std::unique_ptr<RawHost>> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting.push_back(std::make_unique<RawHost>());
        ASSERT_TRUE(waiting.back()->connectTo(m_path));
        waiting.back()->send(request(QStringLiteral("Intro")));
    }
    for (const std::unique_ptr<RawHost> &host : waiting)
        EXPECT_EQ(host->reply(5000), kTooMany);
    ASSERT_EQ(tell("free"), "freed");
    EXPECT_EQ(ask(), kServed);
}

// With not even the reserve to be had, a waiting host waits while the listener tries again
// now and then; once descriptors are free it is served, and the reserve is taken back so that
// the next host that meets no room is told why.
TEST_F(ShortOfDescriptorsTest, WithoutAReserveTheListenerWaitsForDescriptorsAndThenTakesItsReserveBack)
{
    ASSERT_EQ(tell("listen-last"), "listening");
    RawHost host;
    ASSERT_TRUE(host.connectTo(m_path));
    host.send(request(QStringLiteral("Intro")));
    EXPECT_EQ(host.reply(300), std::nullopt);
    ASSERT_EQ(tell("free"), "freed");
    EXPECT_EQ(host.reply(5000), kServed);

    ASSERT_TRUE(tell("fill").startsWith("filled "));
    EXPECT_EQ(ask(), kTooMany);
    ASSERT_EQ(tell("free"), "freed");
    EXPECT_EQ(ask(), kServed);
}

} // namespace
