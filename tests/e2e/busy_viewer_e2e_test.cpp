// The real viewer, a program of its own, while it shows a box: a host that gives up on its
// command meanwhile does not end it, a flood of hosts whose requests wait does not close its
// channel, and a second start hands its document over, which the viewer opens once the box
// is answered.
#include "viewer_session.h"
#include "viewer_window.h"

#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"
#include "tests/support/raw_host.h"
#include "tools/probelark/viewer_channel.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <algorithm>
#include <memory>
#include <ostream>

#include <sys/resource.h>

namespace {

// What a crowd of hosts heard.
struct Heard
{
    int unreachable = 0; // no connection to be had
    int refused = 0;     // "too many connections at once", at once
    int served = 0;      // the reply of its request
    int waiting = 0;     // nothing yet
};

void PrintTo(const Heard &h, std::ostream *os)
{
    *os << "unreachable " << h.unreachable << ", refused " << h.refused << ", served " << h.served << ", waiting "
        << h.waiting;
}

// The viewer's own message box carries the program's name.
const QString kBoxTitle = QStringLiteral("veltorine");

class BusyViewerE2E : public ViewerSession
{
protected:
    // The viewer as a user starts it: its boxes wait for the user.
    QProcess &start(const QStringList &arguments) { return startViewer(arguments, false); }

    // Clicks the OK button of the viewer's message box, which lies 20 pixels in from its
    // bottom right corner, until the box has gone. Each click is a few pixels beside the last:
    // a box shown under a pointer that does not move is never told the pointer is there.
    static bool answerBox(XDisplay::WindowId box, const QString &title)
    {
        static int clicks = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            const std::optional<QRect> place = XDisplay::geometry(box);
            if (!place)
                return false;
            const int beside = clicks++ % 2 == 0 ? -3 : 3;
            XDisplay::click(place->topLeft() + QPoint(place->width() - 60 + beside, place->height() - 30));
            if (waitUntil([&] { return XDisplay::windowsTitled(title, true).isEmpty(); }, 3000))
                return true;
        }
        return false;
    }

};

TEST_F(BusyViewerE2E, AHostThatGivesUpWhileItsBoxShowsLeavesTheViewerServingAndASecondStartHandsOver)
{
    ASSERT_TRUE(XDisplay::available()) << "xdotool is missing (scripts/setup installs it)";
    QProcess &viewer = start({});
    ASSERT_TRUE(waitUntilViewerServes());
    const QString defaultDocument = pathText(QStringLiteral("app/Veltorine.vtrn"));
    ASSERT_EQ(viewerCommand(QStringLiteral("VeltorineGetFile")), defaultDocument);

    // A host sends a command the viewer does not know, whose box shows, and gives up.
    QLocalSocket host;
    host.connectToServer(platform::eventChannelPath(ViewerChannel::ViewerSignature()));
    ASSERT_TRUE(host.waitForConnected(5000));
    const platform::AppEvent hello{
        QStringLiteral("Help"), QStringLiteral("CMDS"), {{platform::kDirectObject, platform::kTextType, "hello"}}, {}};
    host.write(platform::channel_frames::frame(platform::encodeEvent(hello)));
    ASSERT_TRUE(host.waitForBytesWritten(5000));
    QList<XDisplay::WindowId> boxes;
    ASSERT_TRUE(waitUntil([&] { return (boxes = XDisplay::windowsTitled(kBoxTitle, true)).size() == 1; }));
    host.abort();
    waitUntil([] { return false; }, 300);

    // A second start while the box shows: answered at once, it ends without a window of its
    // own and without waiting for the box (which still shows when it has ended).
    QProcess &second = start({posix(QStringLiteral("app/Other.vtrn"))});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(XDisplay::windowsTitled(kBoxTitle, true), boxes);
    EXPECT_TRUE(XDisplay::windowsTitled(QStringLiteral("Other Help")).isEmpty());
    // The box still shows; the document waits for it.
    EXPECT_EQ(viewerCommand(QStringLiteral("VeltorineGetFile")), defaultDocument);

    ASSERT_TRUE(answerBox(boxes.first(), kBoxTitle));
    EXPECT_TRUE(waitUntil([&] {
        return viewerCommand(QStringLiteral("VeltorineGetFile")) == pathText(QStringLiteral("app/Other.vtrn"));
    }));
    EXPECT_EQ(viewer.state(), QProcess::Running);
    EXPECT_EQ(viewerCommand(QStringLiteral("VeltorineGetTopic")), QStringLiteral("Contents"));
    EXPECT_EQ(XDisplay::windowsTitled(QStringLiteral("Other Help"), true).size(), 1);
}

// More hosts than the viewer has room for, their topic requests held by a box: under the
// usual descriptor limit past the bound of open connections, and under a low limit past the
// descriptors themselves.
struct FloodCase
{
    const char *name;
    int descriptorLimit;
    int hosts;
};

void PrintTo(const FloodCase &c, std::ostream *os) { *os << c.name; }

class HostFlood : public BusyViewerE2E, public ::testing::WithParamInterface<FloodCase>
{
protected:
    void SetUp() override
    {
        BusyViewerE2E::SetUp();
        // The hosts' sockets are this process's descriptors.
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlim_t needed = rlim_t(GetParam().hosts) + 512;
        if (limit.rlim_cur < needed) {
            limit.rlim_cur = std::min(needed, limit.rlim_max);
            ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        }
        ASSERT_GE(limit.rlim_cur, needed) << "the test needs more descriptors than it may have";
    }

    Heard hear()
    {
        Heard heard;
        heard.unreachable = m_unreachable;
        for (const std::unique_ptr<RawHost> &host : m_hosts) {
            const std::optional<platform::EventReply> &reply = host->reply();
            if (!reply)
                ++heard.waiting;
            else if (*reply == kTooMany)
                ++heard.refused;
            else if (reply->ok)
                ++heard.served;
        }
        return heard;
    }

    const platform::EventReply kTooMany{false, QStringLiteral("too many connections at once")};
    std::vector<std::unique_ptr<RawHost>> m_hosts;
    int m_unreachable = 0;
};

TEST_P(HostFlood, HostsPastTheRoomAreToldAtOnceTheChannelStaysAndASecondStartHandsOver)
{
    ASSERT_TRUE(XDisplay::available()) << "xdotool is missing (scripts/setup installs it)";
    const FloodCase &flood = GetParam();
    QProcess &viewer = startViewer({}, false, flood.descriptorLimit);
    ASSERT_TRUE(waitUntilViewerServes());
    const QString channel = platform::eventChannelPath(ViewerChannel::ViewerSignature());

    // A command the viewer does not know: its box holds the requests that follow.
    RawHost asker;
    ASSERT_TRUE(asker.connectTo(channel));
    asker.send({QStringLiteral("Help"), QStringLiteral("CMDS"), {{platform::kDirectObject, platform::kTextType, "hello"}}, {}});
    QList<XDisplay::WindowId> boxes;
    ASSERT_TRUE(waitUntil([&] { return (boxes = XDisplay::windowsTitled(kBoxTitle, true)).size() == 1; }));
    const platform::AppEvent topic{
        QStringLiteral("Help"), QStringLiteral("TPID"), {{platform::kDirectObject, platform::kTextType, "Starting"}}, {}};
    for (int i = 0; i < flood.hosts; ++i) {
        auto host = std::make_unique<RawHost>();
        if (!host->connectTo(channel)) {
            ++m_unreachable;
            continue;
        }
        host->send(topic);
        m_hosts.push_back(std::move(host));
    }
    // No more than the viewer has room for may wait; the others hear why at once.
    const int room = std::min(platform::kMaxHostConnections, flood.descriptorLimit);
    Heard heard;
    EXPECT_TRUE(waitUntil([&] { return (heard = hear()).refused >= flood.hosts - room; }, 20000))
        << ::testing::PrintToString(heard);
    EXPECT_EQ(heard.unreachable, 0);
    EXPECT_EQ(heard.served, 0);
    // The channel is still there, full.
    const platform::SendResult full = platform::sendAppEvent(
        ViewerChannel::ViewerSignature(), {QStringLiteral("Help"), QStringLiteral("CMDS"),
                                           {{platform::kDirectObject, platform::kTextType, "VeltorineGetFile"}}, {}});
    EXPECT_EQ(full.status, platform::SendStatus::Replied);
    EXPECT_EQ(full.reply.text, kTooMany.text);

    // Answered, the box lets the waiting requests through, each to its reply.
    ASSERT_TRUE(answerBox(boxes.first(), kBoxTitle));
    EXPECT_TRUE(waitUntil([&] { return (heard = hear()).waiting == 0; })) << ::testing::PrintToString(heard);
    EXPECT_GE(heard.served, 1);
    EXPECT_EQ(heard.served + heard.refused, flood.hosts);
    EXPECT_EQ(asker.reply(), (platform::EventReply{true, QString()}));
    m_hosts.clear();

    // The hosts gone, a second start hands its document over and ends.
    QProcess &second = startViewer({posix(QStringLiteral("app/Other.vtrn"))}, false);
    ASSERT_TRUE(second.waitForFinished(kWaitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] {
        return viewerCommand(QStringLiteral("VeltorineGetFile")) == pathText(QStringLiteral("app/Other.vtrn"));
    }));
    EXPECT_EQ(viewer.state(), QProcess::Running);
    EXPECT_EQ(XDisplay::windowsTitled(QStringLiteral("Other Help"), true).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostFlood,
                         ::testing::Values(FloodCase{"UsualDescriptorLimit", 1024, 1100},
                                           FloodCase{"LowDescriptorLimit", 100, 300}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
