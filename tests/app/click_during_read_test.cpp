// A real click through the X server that reaches the contents tree while a document is read:
// it waits, queued, for the read, and is handled from the main loop with the document whole.
#include "tests/app/reading_viewer.h"
#include "tests/app/form_control.h"
#include "tests/app/x_click_fence.h"
#include "tests/e2e/x_display.h"

#include "platform/yield.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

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

    XClickFence fence(top->winId());
    const bool clicked = readLarge(
        [&] {
            ASSERT_TRUE(XDisplay::click(elsewhereOnIt));
            // The read goes on only once the click is in the program's hands.
            EXPECT_TRUE(fence.passed());
            EXPECT_TRUE(handled.isEmpty());
        },
        [&] { return !handled.isEmpty(); }, 10000);

    EXPECT_TRUE(clicked);
    EXPECT_EQ(handled, QStringList{"Large.vtrn whole"});
    EXPECT_EQ(form().doc().fHelpFileName, pathText("Large.vtrn"));
    EXPECT_EQ(fileBytes(posix("Large.vtrn")), large);
}

} // namespace
