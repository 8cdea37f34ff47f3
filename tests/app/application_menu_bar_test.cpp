// The main window's menu bar, on the window the program starts: its items by the mouse and
// by their keys, and the content area below it where the document and the hosts place it.
#include "app/application.h"
#include "tests/app/viewing_pages.h"
#include "app/application_start.h"
#include "app/veltorine_form.h"
#include "platform/app_exit.h"
#include "platform/event_channel.h"
#include "tests/app/application_recording_window.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/menu_clicks.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The text is the control character that goes with Ctrl+Q: Q is the 17th letter, and 17 is 0x11.
// sendEvent() delivers the key before it returns, so a test can look at the result on the next
// line.
void pressCtrlQ(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, QStringLiteral("\x11"));
    QApplication::sendEvent(target, &press);
}

class MainWindowMenuBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_channels.isValid());
        platform::setEventChannelFolder(m_channels.path());
    }
    // Releases what StartVeltorine() returned while the channel folder is still the test's own;
    // the folder setting is global and must not reach the next test.
    void TearDown() override
    {
        started = {};
        platform::setEventChannelFolder(QString());
    }

    // The start itself calls the window and fills the list. Clearing it afterwards leaves just the
    // calls a test causes.
    platform::Window &startRecording()
    {
        started = StartVeltorine({}, [this] { return std::make_unique<ApplicationRecordingWindow>(calls); });
        calls.clear();
        return started.mainWindow->window();
    }
    // The cast holds because the factory passed in the line above makes a VeltorineForm.
    VeltorineForm &startForm()
    {
        started = StartVeltorine({}, [] { return std::make_unique<VeltorineForm>(); });
        return static_cast<VeltorineForm &>(*started.mainWindow);
    }

    QTemporaryDir m_channels;
    AnsweredBoxes boxes;
    QStringList calls;
    // Empty until the program is asked to end, which keeps "not ended" apart from "ended with code
    // 0".
    std::optional<int> ended;
    // Takes the exit code in place of ending the process, so the test goes on and can check it.
    platform::ProgramEndScope end{[this](int code) { ended = code; }};
    // Declared last, so it is destroyed before the scope, the boxes and the call list that the
    // window may still use.
    StartedVeltorine started;
};

TEST_F(MainWindowMenuBar, ShowsTheEditMenuWithQuitAndAboutSetApart)
{
    platform::Window &window = startRecording();
    EXPECT_EQ(shownMenus(window), (QStringList{"Edit", "  Undo\tCtrl+Z (off)", "  -", "  Cut\tCtrl+X (off)",
                                               "  Copy\tCtrl+C (off)", "  Paste\tCtrl+V (off)", "  Clear (off)", "  -",
                                               "  Quit\tCtrl+Q", "  -", "  About Veltorine..."}));
}

// The control bar's About button and the About item open the same box.
TEST_F(MainWindowMenuBar, AboutByAClickDoesWhatTheAboutToolDoes)
{
    platform::Window &window = startRecording();
    ASSERT_TRUE(clickMenuItem(window, "Edit", "FileAbout"));
    EXPECT_EQ(calls, QStringList{"DoAboutDlg"});
}

TEST_F(MainWindowMenuBar, QuitByItsItemEndsTheProgram)
{
    VeltorineForm &form = startForm();
    ASSERT_FALSE(ended);
    ASSERT_TRUE(clickMenuItem(form, "Edit", "EditQuit"));
    EXPECT_EQ(ended, 0);
}

TEST_F(MainWindowMenuBar, CtrlQEndsTheProgram)
{
    VeltorineForm &form = startForm();
    ASSERT_FALSE(ended);
    pressCtrlQ(form.contentWidget());
    EXPECT_EQ(ended, 0);
}

TEST_F(MainWindowMenuBar, TheControlsSitAtTheirPlacesUnderTheBar)
{
    VeltorineForm &form = startForm();
    const int bar = form.menuBarHeight();
    ASSERT_GT(bar, 0);
    EXPECT_EQ(form.menuBarWidget()->geometry(), QRect(0, 0, form.width(), bar));
    for (const platform::Control *control : {static_cast<platform::Control *>(&form.EditBtn),
                                             static_cast<platform::Control *>(&contentsTitle(form))}) {
        SCOPED_TRACE(control->name().toStdString());
        // A control's top counts from the content area, below the bar, while contentWidget()
        // includes the bar. With a bar 20 high, the Edit button at (178, -1) would be found at
        // (178, 19).
        EXPECT_EQ(control->widget()->mapTo(form.contentWidget(), QPoint(0, 0)),
                  QPoint(control->left(), control->top() + bar));
    }
    EXPECT_EQ(QPoint(form.EditBtn.left(), form.EditBtn.top()), QPoint(178, -1));
    EXPECT_EQ(QPoint(contentsTitle(form).left(), contentsTitle(form).top()), QPoint(185, 29));
    // The document's size is the content area's; the frame is taller by the bar.
    EXPECT_EQ(QSize(form.width(), form.height()), QSize(form.doc().fWindowWidth, form.doc().fWindowHeight));
    // The document's height leaves the bar out: a document 400 high under a bar of 20 needs a
    // frame of 420.
    EXPECT_EQ(form.contentWidget()->size(), QSize(form.width(), form.height() + bar));
}

TEST_F(MainWindowMenuBar, AHostsTopAndHeightPlaceAndSizeTheContentArea)
{
    VeltorineForm &form = startForm();
    const int bar = form.menuBarHeight();
    EXPECT_EQ(form.DoCommand(QStringLiteral("VeltorineWindow:Top=150")), QString());
    EXPECT_EQ(form.DoCommand(QStringLiteral("VeltorineWindow:Height=300")), QString());
    EXPECT_EQ(form.top(), 150);
    EXPECT_EQ(form.height(), 300);
    EXPECT_EQ(form.contentArea()->mapTo(form.contentWidget(), QPoint(0, 0)), QPoint(0, bar));
    // The host's Top names the content area, so the frame starts higher by the bar. With a bar of
    // 20, Top=150 puts the frame at 130, and Height=300 makes it 320 high.
    EXPECT_EQ(form.contentWidget()->y(), 150 - bar);
    EXPECT_EQ(form.contentArea()->height(), 300);
    EXPECT_EQ(form.contentWidget()->height(), 300 + bar);
}

} // namespace
