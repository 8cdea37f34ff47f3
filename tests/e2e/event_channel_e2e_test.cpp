// The tester drives the real viewer, a program of its own, over the event channel: every
// command of the host language from its Commands tab, the document and topic requests of
// its first tab, and Quit last; and its launch-and-open of a viewer that starts slowly.
#include "command_steps.h"
#include "viewer_session.h"

#include "platform/edit_field.h"
#include "platform/push_button.h"
#include "tools/probelark/probelark.h"
#include "tools/probelark/viewer_channel.h"

#include <QFile>

namespace {

using EventChannelE2E = ViewerSession;

const QString kTitle = QStringLiteral("Viewer Driven By Events");

TEST_F(EventChannelE2E, EveryCommandIsAnsweredAndQuitEndsTheViewer)
{
    ASSERT_TRUE(XDisplay::available()) << "xdotool is missing (scripts/setup installs it)";
    Probelark tester;
    tester.open();
    tester.AppPathEdit.setText(pathText(QStringLiteral("app/VeltorineRT.app")));
    tester.LaunchBtn.push();
    ASSERT_EQ(launched().size(), 1);
    ASSERT_TRUE(waitUntilViewerServes());

    const auto send = [&tester](const QString &command) {
        tester.RequestEdit.setText(command);
        tester.SendCommandBtn.push();
        return tester.ResponseEdit.text();
    };
    for (const CommandStep &step : everyCommand(kTitle, pathText(QStringLiteral("app/Other.vtrn")))) {
        SCOPED_TRACE(step.name.toStdString());
        EXPECT_EQ(send(step.command), step.reply);
        if (step.seen) {
            SeenWindow seen;
            EXPECT_TRUE(waitUntil([&] { return step.seen(seen = SeenWindow::look(kTitle)); }, 10000))
                << ::testing::PrintToString(seen);
        }
    }

    // The first tab: the open-document event, then a topic request.
    tester.HelpFileEdit.setText(pathText(QStringLiteral("app/Veltorine.vtrn")));
    tester.OpenBtn.push();
    EXPECT_TRUE(waitUntil([&] {
        return send(QStringLiteral("VeltorineGetFile")) == pathText(QStringLiteral("app/Veltorine.vtrn"));
    })) << tester.ResponseEdit.text().toStdString();
    tester.TopicIDEdit.setText(QStringLiteral("Starting"));
    tester.SendBtn.push();
    EXPECT_EQ(send(QStringLiteral("VeltorineGetTopic")), QStringLiteral("Starting"));

    EXPECT_EQ(send(QStringLiteral("VeltorineWindow:Quit")), QString());
    EXPECT_TRUE(waitUntilEnded(launched().first()));
    EXPECT_FALSE(viewerServes());
    // With no viewer the tester says so.
    EXPECT_EQ(send(QStringLiteral("VeltorineGetTopic")), QStringLiteral("Timeout"));
}

// A viewer that takes a second to start, as one does on a busy machine, is not listening yet
// when the tester's short wait ends: the open goes once it listens, and the viewer shows the
// document chosen, not its own first one.
TEST_F(EventChannelE2E, LaunchAndOpenShowsTheChosenDocumentOfASlowStartingViewer)
{
    ASSERT_TRUE(XDisplay::available()) << "xdotool is missing (scripts/setup installs it)";
    const QString executable = posix(QStringLiteral("app/") + ViewerChannel::kViewerExecutable);
    ASSERT_TRUE(QFile::remove(executable));
    QFile slow(executable);
    ASSERT_TRUE(slow.open(QIODevice::WriteOnly));
    slow.write("#!/bin/sh\nsleep 1\nexec '" + QFile::encodeName(QStringLiteral(VELTORINE_PROGRAM)) + "' \"$@\"\n");
    slow.close();
    ASSERT_TRUE(slow.setPermissions(slow.permissions() | QFileDevice::ExeOwner));

    Probelark tester;
    tester.open();
    tester.AppPathEdit.setText(pathText(QStringLiteral("app/VeltorineRT.app")));
    tester.HelpFileEdit.setText(pathText(QStringLiteral("app/Other.vtrn")));
    tester.LaunchOpenBtn.push();
    ASSERT_EQ(launched().size(), 1);
    EXPECT_TRUE(waitUntil([&] {
        return viewerCommand(QStringLiteral("VeltorineGetFile")) == pathText(QStringLiteral("app/Other.vtrn"));
    }));
    EXPECT_EQ(XDisplay::windowsTitled(QStringLiteral("Other Help"), true).size(), 1);
    EXPECT_EQ(viewerCommand(QStringLiteral("VeltorineGetTopic")), QStringLiteral("Contents"));
}

} // namespace
