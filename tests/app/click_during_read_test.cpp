// A real click through the X server that reaches the contents tree while a document is read:
// it waits, queued, for the read, and is handled from the main loop with the document whole.
#include "tests/app/reading_viewer.h"
#include "tests/app/form_control.h"
#include "tests/e2e/x_display.h"

#include "platform/yield.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace {

// Sees, among the events that come to this program from the X server, a change of the icon
// name of one window (a property this program never sets itself). Those are not user input, so they come through while clicks are held
// back, and in the order the server sent them: once the change is seen, every click made
// before it has reached the program.
class IconNameChangeSeen : public QAbstractNativeEventFilter
{
public:
    explicit IconNameChangeSeen(WId window) : m_window(xcb_window_t(window)) { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~IconNameChangeSeen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
            const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
            if (change->window == m_window && change->atom == XCB_ATOM_WM_ICON_NAME)
                ++changes;
        }
        return false;
    }
    int changes = 0;

private:
    xcb_window_t m_window;
};

bool setIconName(WId window, const QString &name)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("set_window"), QStringLiteral("--icon-name"), name, QString::number(window)});
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

class ClickDuringARead : public ReadingViewer
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !XDisplay::available())
            GTEST_SKIP() << "needs a real X display and xdotool";
        ReadingViewer::SetUp();
    }
};

TEST_F(ClickDuringARead, AClickOnTheContentsTreeWaitsForTheReadAndLeavesTheFileAsItWas)
{
    QWidget *tree = formControl<platform::Canvas>(form(), "ContentsTreeView").widget();
    QWidget *top = tree->window();
    ASSERT_TRUE(waitFor([top] { return top->isVisible() && top->windowHandle() && top->windowHandle()->isExposed(); }));
    const QByteArray large = fileBytes(posix("Large.vtrn"));

    // What is open when the tree takes a click, and whether Large.vtrn holds its bytes then.
    QStringList handled;
    const auto mouseDown = formControl<platform::Canvas>(form(), "ContentsTreeView").onMouseDown;
    formControl<platform::Canvas>(form(), "ContentsTreeView").onMouseDown = [&](int x, int y) {
        handled << openDocumentNow() + (fileBytes(posix("Large.vtrn")) == large ? QString() : QStringLiteral(", Large.vtrn written"));
        return mouseDown(x, y);
    };
    // Two points of the first row: the pointer is moved for each click, and a move to where
    // it already is would never end.
    const QPoint onARow = tree->mapToGlobal(QPoint(40, 8));
    const QPoint elsewhereOnIt = tree->mapToGlobal(QPoint(50, 8));

    // The click reaches the tree through the server before any read.
    ASSERT_TRUE(XDisplay::click(onARow));
    ASSERT_TRUE(waitFor([&] { return !handled.isEmpty(); })) << "the click did not reach the tree";
    ASSERT_EQ(handled, QStringList{"Veltorine.vtrn"});
    handled.clear();

    IconNameChangeSeen seen(top->winId());
    const bool clicked = readLarge(
        [&] {
            ASSERT_TRUE(XDisplay::click(elsewhereOnIt));
            // The read goes on only once the click is in the program's hands.
            ASSERT_TRUE(setIconName(top->winId(), QStringLiteral("Clicked during the read")));
            for (QDeadlineTimer deadline(10000); !seen.changes && !deadline.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            EXPECT_EQ(seen.changes, 1);
            EXPECT_TRUE(handled.isEmpty());
        },
        [&] { return !handled.isEmpty(); }, 10000);

    EXPECT_TRUE(clicked);
    EXPECT_EQ(handled, QStringList{"Large.vtrn whole"});
    EXPECT_EQ(form().doc().fHelpFileName, pathText("Large.vtrn"));
    EXPECT_EQ(fileBytes(posix("Large.vtrn")), large);
}

} // namespace
