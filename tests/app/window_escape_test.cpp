// Escape and the window manager's close control in the windows that have no close box of
// their own: both leave the window by its closing button, as a click on it does.
#include "form_fixture.h"

#include "app/progress_window.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/report_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <ostream>
#include <string>

namespace {

enum class Shown { About, ImageLibrary, ActionList, TableList, FindTopics };
enum class Way { Escape, CloseControl };

struct EscapeRow
{
    const char *name;
    Shown window;
    // Has to match the window's title exactly: it is compared with the modal run's title and used
    // to look up the Find Topics window.
    const char *title;
    Way way;
};

void PrintTo(const EscapeRow &row, std::ostream *os) { *os << row.name; }

// Each of the five windows appears once for each way, so a failure names both the window and the
// way. A new window needs two rows and a case in the test's switch.
const EscapeRow kEscapeRows[] = {
    {"AboutByEscape", Shown::About, "About Veltorine", Way::Escape},
    {"AboutByCloseControl", Shown::About, "About Veltorine", Way::CloseControl},
    {"ImageLibraryByEscape", Shown::ImageLibrary, "Image Library", Way::Escape},
    {"ImageLibraryByCloseControl", Shown::ImageLibrary, "Image Library", Way::CloseControl},
    {"ActionListByEscape", Shown::ActionList, "Action List", Way::Escape},
    {"ActionListByCloseControl", Shown::ActionList, "Action List", Way::CloseControl},
    {"TableListByEscape", Shown::TableList, "Table List", Way::Escape},
    {"TableListByCloseControl", Shown::TableList, "Table List", Way::CloseControl},
    {"FindTopicsByEscape", Shown::FindTopics, "Find Topics", Way::Escape},
    {"FindTopicsByCloseControl", Shown::FindTopics, "Find Topics", Way::CloseControl},
};

// Escape goes to the window's focused control and up from there; the close control's request
// comes to the window itself.
void leaveBy(QWidget *window, Way way)
{
    // sendEvent delivers before it returns, so callers can check visibility straight away, and the
    // event may live on the stack.
    if (way == Way::CloseControl) {
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        return;
    }
    // focusWidget() is null when no child has taken the focus; the key then goes to the window
    // itself.
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(target, &press);
}

// Hidden windows with the same title are passed over. Returns null when none is shown, so callers
// assert on the result.
QWidget *shownWindowTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

class WindowEscape : public FormFixture, public ::testing::WithParamInterface<EscapeRow>
{
protected:
    // The sample has to be in place before open() is called.
    void SetUp() override
    {
        FormFixture::SetUp();
        copySample(QStringLiteral("Veltorine.vtrn"));
        open();
    }
};

TEST_P(WindowEscape, LeavesByTheClosingButton)
{
    const EscapeRow &row = GetParam();
    const QString title = QString::fromLatin1(row.title);
    HelpDocument &d = doc();
    // Done in the action list drops the empty slots at the end: the sign that Done ran.
    const std::int32_t actions = d.fActionCount;
    // With 3 actions in the sample, slots 4 and 5 are emptied and the count becomes 5; Done has to
    // bring it back to 3. A window merely hidden would leave it at 5.
    d.fActionTitle[actions + 1].clear();
    d.fActionTitle[actions + 2].clear();
    d.fActionCount = actions + 2;

    // Counts modal runs, so a second box raised while leaving would show up as 2.
    int runs = 0;
    bool left = false;
    platform::ResponderScope responder([&](platform::ModalRun &run) {
        ++runs;
        ASSERT_EQ(run.title(), title);
        leaveBy(run.window().contentWidget(), row.way);
        // Visibility is noted before the fallback below, which hides a window that stayed so that
        // its run can end; the failure is still reported through left.
        left = !run.window().isVisible();
        if (!left)
            run.window().hide();
    });

    QString name;
    // The modal calls return after the responder has dealt with their window. Find Topics is
    // handled in its own branch and returns early, past the checks on runs and left.
    switch (row.window) {
    case Shown::About:
        m_form->DoAboutDlg();
        break;
    case Shown::ImageLibrary:
        m_form->imageHost().ImagesBtnClick();
        break;
    case Shown::ActionList:
        m_form->actionHost().DoActionListDlg(name);
        EXPECT_EQ(d.fActionCount, actions) << "Done's effect";
        break;
    case Shown::TableList:
        m_form->tableHost().DoTableListDlg(name);
        break;
    case Shown::FindTopics: {
        m_form->findHost().FindTopicBtnClick();
        // A QPointer turns null when its widget is destroyed, which is how the deletion is seen
        // below.
        QPointer<QWidget> window = shownWindowTitled(title);
        ASSERT_TRUE(window);
        leaveBy(window, row.way);
        // The window must still exist at this point: closing it only queues the deletion.
        EXPECT_TRUE(window && !window->isVisible());
        // Closed, not hidden: the window goes for good.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window);
        return;
    }
    }
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(left);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, WindowEscape, ::testing::ValuesIn(kEscapeRows),
                         [](const ::testing::TestParamInfo<EscapeRow> &info) { return std::string(info.param.name); });

// The message boxes end only by their buttons, and the progress window only with its work.
TEST_F(WindowEscape, MessageBoxAndProgressWindowStay)
{
    // Both ways share one fixture, so each round has to end with the box answered, the conflict
    // type back at 0 and the progress window closed.
    for (const Way way : {Way::Escape, Way::CloseControl}) {
        SCOPED_TRACE(way == Way::Escape ? "Escape" : "close control");
        bool stayed = false;
        {
            platform::ResponderScope responder([&](platform::ModalRun &run) {
                leaveBy(run.window().contentWidget(), way);
                // Read before OK is pressed, since the press ends the box and would hide the
                // result.
                stayed = run.window().isVisible();
                run.press(QStringLiteral("OK"));
            });
            GeneralConst::gConflictType = 263;
            GeneralLib::PoseConflictDialog();
            GeneralConst::gConflictType = 0;
        }
        EXPECT_TRUE(stayed) << "stop box";

        ProgressWindow::start(QStringLiteral("Indexing"));
        // The window is found by its fixed title; "Indexing", given to start, is not the title.
        QWidget *progress = shownWindowTitled(QStringLiteral("Please Wait"));
        ASSERT_NE(progress, nullptr);
        leaveBy(progress, way);
        EXPECT_TRUE(progress->isVisible()) << "progress window";
        ProgressWindow::close();
    }
}

} // namespace
