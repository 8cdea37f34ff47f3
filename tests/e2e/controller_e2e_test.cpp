// The host controller starts the real viewer when none runs and shows its topic; asked again
// while the viewer runs, the second start hands over to the running viewer, which comes to
// the front at the new topic. Without a window manager the front is where the X input
// focus is.
#include "viewer_session.h"

#include "actions/veltorine_controller.h"
#include "platform/window.h"

#include <QDir>
#include <QFile>

namespace {

using ControllerE2E = ViewerSession;

const QString kControllerTitle = QStringLiteral("Viewer Of The Host");
const QString kHostTitle = QStringLiteral("Host Application");

// The only window titled so; 0 when there is none or more than one.
XDisplay::WindowId onlyWindow(const QString &title)
{
    const QList<XDisplay::WindowId> windows = XDisplay::windowsTitled(title, true);
    return windows.size() == 1 ? windows.first() : 0;
}

TEST_F(ControllerE2E, LaunchesTheViewerWhenNoneRunsAndBringsTheRunningOneToTheFront)
{
    ASSERT_TRUE(XDisplay::available()) << "xdotool is missing (scripts/setup installs it)";
    // The viewer as an application bundle, which the controller names without its extension.
    ASSERT_TRUE(QDir().mkpath(posix(QStringLiteral("app/Help Viewer.app"))));
    ASSERT_TRUE(
        QFile::link(QStringLiteral(VELTORINE_PROGRAM), posix(QStringLiteral("app/Help Viewer.app/Help Viewer"))));
    m_launchWaitsUntilServing = true;
    ASSERT_FALSE(viewerServes());

    VeltorineController controller;
    controller.Init(pathText(QStringLiteral("app")) + QStringLiteral("Help Viewer"),
                    pathText(QStringLiteral("app/Veltorine.vtrn")), QStringLiteral("MainWindow"));
    EXPECT_EQ(controller.fVeltorinePath, pathText(QStringLiteral("app")) + QStringLiteral("Help Viewer.app"));
    controller.ShowTopic();
    ASSERT_EQ(launched().size(), 1);
    ASSERT_TRUE(viewerServes());
    EXPECT_EQ(viewerCommand(QStringLiteral("VeltorineGetTopic")), QStringLiteral("MainWindow"));
    ASSERT_EQ(viewerCommand(QStringLiteral("VeltorineWindow:Title=") + kControllerTitle), QString());

    // The host's own window takes the front.
    platform::Window host(platform::Window::Frame::Document, kHostTitle, 300, 200);
    host.setLeft(900);
    host.setTop(700);
    host.show();
    XDisplay::WindowId hostWindow = 0;
    ASSERT_TRUE(waitUntil(
        [&] { return (hostWindow = onlyWindow(kHostTitle)) != 0 && XDisplay::focusedWindow() == hostWindow; }, 10000))
        << "focus on " << XDisplay::focusedWindow();
    const XDisplay::WindowId viewerWindow = onlyWindow(kControllerTitle);
    ASSERT_NE(viewerWindow, 0u);

    controller.SetTopic(QStringLiteral("Starting"));
    controller.ShowTopic();
    ASSERT_EQ(launched().size(), 2);
    EXPECT_TRUE(waitUntilEnded(launched().at(1))) << "the second start ends once it handed over";
    EXPECT_TRUE(isRunning(launched().at(0)));
    EXPECT_TRUE(waitUntil([&] { return XDisplay::focusedWindow() == viewerWindow; }, 10000))
        << "focus on " << XDisplay::focusedWindow() << ", the viewer is " << viewerWindow << ", the host "
        << hostWindow;
    EXPECT_EQ(viewerCommand(QStringLiteral("VeltorineGetTopic")), QStringLiteral("Starting"));
}

} // namespace
