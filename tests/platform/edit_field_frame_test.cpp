/*
 * Checks how an edit field's border and scroll bars change its wrapping, and that a mouse press
 * reaches the field's handler in the field's own coordinates. The wrapping tests compare display
 * line counts of the same text before and after a setting, since the exact counts depend on the
 * font. The last test sends presses to the Qt widget that would receive them and records what the
 * handlers get.
 */
#include "platform/edit_field.h"
#include "platform/window.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using platform::Window;

// A press into the field at (x, y) of the field, as the window system delivers it.
void pressAt(platform::EditField &field, QWidget *receiver, QPoint at)
{
    // The receiver may be an inner widget with another origin than the field, so the point goes
    // through global coordinates to become local to the receiver.
    const QPoint global = field.widget()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, receiver->mapFromGlobal(global), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
}

// Without a frame and a scroll bar the text wraps in the whole width of the field.
TEST(EditFieldFrame, WithoutBorderAndScrollBarTheTextWrapsWider)
{
    Window window(Window::Frame::Document, QStringLiteral("Note"), 400, 300);
    auto &memo = window.add<platform::EditField>(QStringLiteral("Memo"), 5, 5, 120, 200, true);
    memo.setText(QStringLiteral("one two three four five six seven eight nine ten"));
    EXPECT_TRUE(memo.hasBorder());
    EXPECT_TRUE(memo.hasScrollBar());
    const int framed = memo.lineCount();

    memo.setBorder(false);
    memo.setScrollBar(false);
    EXPECT_FALSE(memo.hasBorder());
    EXPECT_FALSE(memo.hasScrollBar());
    // The text is long enough for the width gained to save at least one line.
    EXPECT_LT(memo.lineCount(), framed);

    memo.setBorder(true);
    memo.setScrollBar(true);
    EXPECT_EQ(memo.lineCount(), framed);
}

// With the horizontal scroll bar a line is one display line however long; without it wraps.
TEST(EditFieldFrame, TheHorizontalScrollBarStopsTheWrapping)
{
    Window window(Window::Frame::Document, QStringLiteral("Note"), 400, 300);
    auto &memo = window.add<platform::EditField>(QStringLiteral("Memo"), 5, 5, 120, 200, true);
    memo.setText(QStringLiteral("one two three four five six seven eight nine ten\rshort"));
    EXPECT_FALSE(memo.hasHorizontalScrollBar());
    const int wrapped = memo.lineCount();
    EXPECT_GT(wrapped, 2);

    memo.setHorizontalScrollBar(true);
    EXPECT_TRUE(memo.hasHorizontalScrollBar());
    EXPECT_EQ(memo.lineCount(), 2);
    // The first paragraph has 48 characters and its break is at offset 48, so "short" starts at
    // offset 49, or 50 counted from 1.
    EXPECT_EQ(memo.charPosAtLineNum(1), 50);
    memo.setWidth(90);
    EXPECT_EQ(memo.lineCount(), 2);

    memo.setHorizontalScrollBar(false);
    // The wrapped count was taken at width 120, so that width must be back before comparing.
    memo.setWidth(120);
    EXPECT_EQ(memo.lineCount(), wrapped);
}

TEST(EditFieldFrame, AMouseDownIsOfferedFirstAndMayBeLeftToTheField)
{
    Window window(Window::Frame::Document, QStringLiteral("Note"), 400, 300);
    auto &memo = window.add<platform::EditField>(QStringLiteral("Memo"), 5, 5, 200, 100, true);
    auto &line = window.add<platform::EditField>(QStringLiteral("Line"), 5, 120, 200, 22);
    QList<QPoint> presses;
    // False leaves the press to the field and true, as in the handler below, keeps it; the point
    // is recorded either way.
    memo.onMouseDown = [&presses](int x, int y) {
        presses << QPoint(x, y);
        return false;
    };
    line.onMouseDown = [&presses](int x, int y) {
        presses << QPoint(x, y);
        return true;
    };
    window.show();
    // A multi-line field is a Qt scroll area, which gets its presses through its viewport, found
    // here by Qt's own object name. The single-line field takes them itself.
    pressAt(memo, static_cast<QWidget *>(memo.widget()->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"))),
            QPoint(30, 20));
    pressAt(line, line.widget(), QPoint(10, 5));
    EXPECT_EQ(presses, (QList<QPoint>{QPoint(30, 20), QPoint(10, 5)}));
}

} // namespace
