// The real viewer, a program of its own, while it shows a box: a host that gives up on its
// command meanwhile does not end it, and a second start hands its document over at once,
// which the viewer opens once the box is answered.
#include "viewer_session.h"
#include "viewer_window.h"

#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"
#include "tools/probelark/viewer_channel.h"

#include <QLocalSocket>
#include <QProcess>
#include <memory>

namespace {

// The viewer's own message box carries the program's name.
const QString kBoxTitle = QStringLiteral("veltorine");

class BusyViewerE2E : public ViewerSession
{
protected:
    // The viewer as a user starts it: its boxes wait for the user.
    QProcess &start(const QStringList &arguments) { return startViewer(arguments, false); }

    // Clicks the OK button of the viewer's message box, which lies 20 pixels in from its
    // bottom right corner, until the box has gone.
    static bool answerBox(XDisplay::WindowId box, const QString &title)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const std::optional<QRect> place = XDisplay::geometry(box);
            if (!place)
                return false;
            XDisplay::click(place->topLeft() + QPoint(place->width() - 60, place->height() - 30));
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

} // namespace
