// An action of kind Event, clicked in the real viewer, reaches the tester over the tester's
// own channel and shows in its AppleEvent tab.
#include "viewer_session.h"
#include "tests/app/form_control.h"
#include "viewer_window.h"
#include "x_display.h"

#include "app/veltorine_form.h"
#include "platform/app_folders.h"
#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "tools/probelark/probelark.h"
#include "tools/probelark/probelark_app.h"
#include "view/topic_view.h"

#include <QDir>
#include <QWidget>

namespace {

using EventActionE2E = ViewerSession;

const QString kActionTitle = QStringLiteral("Viewer With An Event Action");

// Where the action link of the session's "Contents" topic lies on the screen in a viewer
// window whose content area is `window`: the same window, laid out here on the same document
// with the same fonts and fresh preferences, says where in it the link is.
std::optional<QPoint> actionLinkOnScreen(const QString &appFolder, const QString &preferencesFolder,
                                         const QRect &window)
{
    const QString ownApplicationFolder = platform::applicationFolder();
    const QString ownPreferencesFolder = platform::preferencesFolder();
    platform::setApplicationFolder(appFolder);
    platform::setPreferencesFolder(preferencesFolder);
    std::optional<QPoint> found;
    {
        VeltorineForm form;
        form.FormCreate();
        form.setContentBounds(window.left(), window.top(), window.width(), window.height());
        form.FormResize();
        form.GotoTopicID(QStringLiteral("Contents"));
        TTopicView &view = *form.contents().fContentsTopicView;
        view.completeLayout();
        if (view.fActionRefCount == 1 && view.fActionRefsActionID[1] == 1) {
            const QPoint inPage((view.fActionRefsR1Left[1] + view.fActionRefsR1Right[1]) / 2,
                                (view.fActionRefsR1Top[1] + view.fActionRefsR1Bottom[1]) / 2);
            const QWidget *image = formControl<platform::Canvas>(form, "ContentsTopicImage").widget();
            const QPoint canvas = image->mapTo(form.contentWidget(), QPoint(0, 0));
            found = window.topLeft() + canvas + inPage;
        }
    }
    platform::setApplicationFolder(ownApplicationFolder);
    platform::setPreferencesFolder(ownPreferencesFolder);
    return found;
}

TEST_F(EventActionE2E, AClickOnTheLinkShowsTheEventInTheTester)
{
    ASSERT_TRUE(XDisplay::available()) << "xdotool is missing (scripts/setup installs it)";
    // The tester serves its channel; its window is not shown, so nothing lies over the viewer.
    Probelark tester;
    ProbelarkApp testerApp;
    testerApp.setWindow(&tester);
    ASSERT_TRUE(testerApp.serveEvents(ProbelarkApp::TesterSignature())) << testerApp.channelError().toStdString();
    tester.AppPathEdit.setText(pathText(QStringLiteral("app/VeltorineRT.app")));
    tester.LaunchBtn.push();
    ASSERT_TRUE(waitUntilViewerServes());

    for (const QString &command :
         {QStringLiteral("VeltorineWindow:Title=") + kActionTitle, QStringLiteral("VeltorineWindow:Left=60"),
          QStringLiteral("VeltorineWindow:Top=40"), QStringLiteral("VeltorineTopic:Contents")})
        ASSERT_EQ(viewerCommand(command), QString()) << command.toStdString();
    SeenWindow seen;
    ASSERT_TRUE(waitUntil(
        [&] {
            seen = SeenWindow::look(kActionTitle);
            return seen.geometry && seen.geometry->topLeft() == QPoint(60, 40) && seen.viewable.size() == 1;
        },
        10000))
        << ::testing::PrintToString(seen);

    ASSERT_TRUE(QDir().mkpath(posix(QStringLiteral("layout-config"))));
    const std::optional<QPoint> link =
        actionLinkOnScreen(posix(QStringLiteral("app")), posix(QStringLiteral("layout-config")), *seen.geometry);
    ASSERT_TRUE(link) << "the topic holds no action link";
    ASSERT_TRUE(XDisplay::click(*link));

    const QString shown = QStringLiteral("Event Class = Test\rEvent ID = Ping\rString = Hello from the viewer");
    EXPECT_TRUE(waitUntil([&] { return tester.Memo.text() == shown; }, 10000)) << tester.Memo.text().toStdString();
}

} // namespace
