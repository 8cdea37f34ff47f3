// The tester drives the real viewer through the control file beside it: the file written
// before the viewer starts arms the channel, each new version runs one command, the replies
// come back on the real X clipboard and show in the tester's fields at its clipboard poll,
// and removing the file ends the viewer.
#include "command_steps.h"
#include "viewer_session.h"

#include "platform/clipboard.h"
#include "platform/edit_field.h"
#include "platform/push_button.h"
#include "tools/probelark/probelark.h"

#include <QFile>

namespace {

using ControlFileE2E = ViewerSession;

const QString kControlledTitle = QStringLiteral("Viewer Driven By Its Control File");

TEST_F(ControlFileE2E, EveryCommandIsAnsweredOnTheClipboardAndRemovingTheFileEndsTheViewer)
{
    ASSERT_TRUE(XDisplay::available()) << "xdotool is missing (scripts/setup installs it)";
    Probelark tester;
    tester.open();
    tester.CFAppPathEdit.setText(pathText(QStringLiteral("app/VeltorineRT.app")));
    const QString controlFile = posix(QStringLiteral("app/VeltorineControlFile"));

    const std::vector<CommandStep> steps = everyCommand(kControlledTitle, pathText(QStringLiteral("app/Other.vtrn")));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CommandStep &step = steps[i];
        SCOPED_TRACE(step.name.toStdString());
        // A text no reply can be, on the clipboard and in the field: the poll leaves the field
        // alone until the viewer's reply replaces it.
        const QString waiting = QStringLiteral("waiting for ") + step.name;
        platform::setClipboardText(waiting);
        tester.CFClipboardEdit.setText(waiting);
        tester.ClipboardEdit.setText(waiting);
        tester.ControlFileDataEdit.setText(step.command);
        tester.WriteBtn.push();
        ASSERT_TRUE(QFile::exists(controlFile));
        if (i == 0) {
            tester.LaunchBtn1.push();
            ASSERT_EQ(launched().size(), 1);
            ASSERT_TRUE(waitUntilViewerServes());
        }
        // Each field reads the clipboard at its own moment of the poll: each is waited for.
        for (platform::EditField *field : {&tester.CFClipboardEdit, &tester.ClipboardEdit}) {
            ASSERT_TRUE(waitUntil([&] { return field->text() != waiting; }, 10000)) << field->name().toStdString();
            EXPECT_EQ(field->text(), step.reply) << field->name().toStdString();
        }
        if (step.seen) {
            SeenWindow seen;
            EXPECT_TRUE(waitUntil([&] { return step.seen(seen = SeenWindow::look(kControlledTitle)); }, 10000))
                << ::testing::PrintToString(seen);
        }
    }

    tester.DeleteBtn.push();
    EXPECT_FALSE(QFile::exists(controlFile));
    EXPECT_TRUE(waitUntilEnded(launched().first()));
    EXPECT_FALSE(viewerServes());
}

// Quit as the first command: the viewer ends at its first look at the file and takes the
// file with it.
TEST_F(ControlFileE2E, QuitWrittenBeforeTheLaunchEndsTheViewerAndTheFile)
{
    Probelark tester;
    tester.CFAppPathEdit.setText(pathText(QStringLiteral("app/VeltorineRT.app")));
    tester.ControlFileDataEdit.setText(QStringLiteral("VeltorineWindow:Quit"));
    tester.WriteBtn.push();
    tester.LaunchBtn1.push();
    ASSERT_EQ(launched().size(), 1);
    EXPECT_TRUE(waitUntilEnded(launched().first()));
    EXPECT_FALSE(QFile::exists(posix(QStringLiteral("app/VeltorineControlFile"))));
}

} // namespace
