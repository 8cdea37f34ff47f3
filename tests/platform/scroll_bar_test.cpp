/*
 * Drives scroll bars, canvases and the simulated clock and keyboard from code, with no real user
 * input. The controls are made by window.add inside a window on the test's own stack, and their
 * callbacks note what happened in local variables. Mouse events and paints are delivered by direct
 * calls, so their outcome can be checked on the next line. The clock and keyboard tests put a
 * state in place through a scope object, which holds until its block ends.
 */
#include "platform/canvas.h"
#include "platform/push_button.h"
#include "platform/scroll_bar.h"
#include "platform/system_timing.h"
#include "platform/window.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

using namespace platform;

// The only hint given is the size: 15 wide by 200 high makes a vertical bar, 200 by 15 a
// horizontal one.
TEST(ScrollBarTest, OrientationFollowsShape)
{
    Window window(Window::Frame::Document, QStringLiteral("Bars"), 300, 300);
    EXPECT_TRUE(window.add<ScrollBar>(QStringLiteral("V"), 0, 0, 15, 200).isVertical());
    EXPECT_FALSE(window.add<ScrollBar>(QStringLiteral("H"), 0, 0, 200, 15).isVertical());
}

TEST(ScrollBarTest, ValueStaysInRangeAndEveryChangeFires)
{
    Window window(Window::Frame::Document, QStringLiteral("Bars"), 300, 300);
    auto &bar = window.add<ScrollBar>(QStringLiteral("V"), 0, 0, 15, 200);
    std::vector<int> seen;
    bar.onValueChanged = [&] { seen.push_back(bar.value()); };

    // With the range still 0 to 0, the 10 is cut to 0, which is the value already held, so no
    // event is noted either.
    bar.setValue(10);  // maximum is 0 at first
    EXPECT_EQ(bar.value(), 0);
    bar.setMaximum(100);
    bar.setPageStep(40);
    EXPECT_EQ(bar.pageStep(), 40);
    bar.setValue(60);
    bar.setValue(60);  // no change, no event
    // Cut to the maximum, so the event reports 100 and not 500.
    bar.setValue(500);
    bar.setMaximum(30);  // pulls the value down
    // A negative maximum counts as 0, which takes the value down from 30 to 0 and fires once more.
    bar.setMaximum(-5);
    EXPECT_EQ(bar.maximum(), 0);
    // Raising the maximum to 100 and setting the page step leave no entry: only a changed value
    // fires. The callback reads the bar itself, so the entries also show that the new value is in
    // place before the event comes.
    EXPECT_EQ(seen, (std::vector<int>{60, 100, 30, 0}));

    bar.setEnabled(false);
    EXPECT_FALSE(bar.isEnabled());
}

TEST(CanvasTest, MouseDownReportsCanvasPoint)
{
    Window window(Window::Frame::Document, QStringLiteral("Canvas"), 300, 300);
    auto &canvas = window.add<Canvas>(QStringLiteral("C"), 20, 30, 200, 100);
    // A point the press cannot yield, so a handler that is never called fails the test.
    QPoint got(-1, -1);
    canvas.onMouseDown = [&](int x, int y) {
        got = QPoint(x, y);
        return true;
    };
    // The first point is local to the canvas, the second is the same place with the canvas origin
    // added: 12 + 20 = 32 and 7 + 30 = 37. The handler must be given the local one.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 7), QPointF(32, 37), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.widget(), &press);
    EXPECT_EQ(got, QPoint(12, 7));
}

TEST(CanvasTest, ScrollingMovesTheControlsOnTheCanvas)
{
    Window window(Window::Frame::Document, QStringLiteral("Canvas"), 400, 400);
    auto &canvas = window.add<Canvas>(QStringLiteral("C"), 0, 0, 300, 200);
    auto &on = window.add<PushButton>(QStringLiteral("On"), 10, 20, 80, 20);
    // Starts at 250, below the canvas, which ends at 200. It is a control of the same window but
    // does not lie on the canvas, so no scroll may move it.
    auto &off = window.add<PushButton>(QStringLiteral("Off"), 10, 250, 80, 20);

    // The offset is added to the position: 20 - 40 = -20. The button is now partly above the
    // canvas.
    canvas.scrollBy(0, -40);
    EXPECT_EQ(on.top(), -20);
    EXPECT_EQ(off.top(), 250);
    // The top goes to -20 - 100 = -120, so the button, 20 high, ends at -100, wholly outside. It
    // must still count as being on the canvas, or the scroll back would leave it behind.
    canvas.scrollBy(-5, -100);  // the button leaves the canvas...
    EXPECT_EQ(on.top(), -120);
    EXPECT_EQ(on.left(), 5);
    canvas.scrollBy(5, 140);  // ...and comes back with the scroll
    EXPECT_EQ(on.top(), 20);
    EXPECT_EQ(on.left(), 10);
    EXPECT_EQ(off.top(), 250);
}

TEST(CanvasTest, GraphicsAreActiveOnlyDuringAPaint)
{
    Window window(Window::Frame::Document, QStringLiteral("Canvas"), 300, 300);
    auto &canvas = window.add<Canvas>(QStringLiteral("C"), 0, 0, 50, 50);
    // The Graphics lives on the paint's stack: everything about it is read inside the paint.
    int paints = 0;
    bool activeIsGiven = false;
    QPainter *paintedWith = nullptr;
    canvas.onPaint = [&](Graphics &g) {
        ++paints;
        activeIsGiven = canvas.activeGraphics() == &g;
        paintedWith = &g.painter();
    };
    // The painter needs a device to draw on; an image of the canvas's size serves without a window
    // on screen.
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    EXPECT_EQ(canvas.activeGraphics(), nullptr);
    canvas.paintInto(painter);
    // Painting is done by the time paintInto returns. Without exactly one paint, the two values
    // noted in the callback would mean nothing, so the test stops here.
    ASSERT_EQ(paints, 1);
    EXPECT_TRUE(activeIsGiven);
    // The Graphics draws with the very painter that was handed in, not with one of its own.
    EXPECT_EQ(paintedWith, &painter);
    EXPECT_EQ(canvas.activeGraphics(), nullptr);
}

// Measuring happens here with no paint going on, so the canvas has to keep the font settings
// itself.
TEST(CanvasTest, TextSettingsStayForLaterMeasuring)
{
    Window window(Window::Frame::Document, QStringLiteral("Canvas"), 300, 300);
    auto &canvas = window.add<Canvas>(QStringLiteral("C"), 0, 0, 50, 50);
    canvas.setTextSettings(QStringLiteral("DejaVu Sans"), 20, true, false, false);
    const int wide = canvas.stringWidth(QStringLiteral("Width"));
    EXPECT_EQ(canvas.textSettings().pixelSize(), 20);
    EXPECT_TRUE(canvas.textSettings().bold());
    canvas.setTextSettings(QStringLiteral("DejaVu Sans"), 10, false, false, false);
    // The second settings are both smaller and not bold, and the same word must come out narrower:
    // new settings take effect at the next measurement.
    EXPECT_LT(canvas.stringWidth(QStringLiteral("Width")), wide);
    EXPECT_LT(canvas.textHeight(), 20);
}

TEST(SystemTimingTest, ClockScopeDrivesTicksAndDoubleClickTime)
{
    // Read before the scope begins, since inside it the answer is the scope's own 20.
    const std::int32_t realInterval = doubleClickTicks();
    {
        ClockScope clock(500, 20);
        EXPECT_EQ(tickCount(), 500);
        EXPECT_EQ(doubleClickTicks(), 20);
        clock.advance(7);
        EXPECT_EQ(tickCount(), 507);
        clock.setTicks(0x7FFFFFFF);
        clock.advance(2);
        // Two ticks past the largest signed 32-bit value the count has wrapped round to a negative
        // number. ticksBetween still gives 2, where a plain comparison would put the later tick
        // first.
        EXPECT_EQ(ticksBetween(0x7FFFFFFF, tickCount()), 2);
        clock.setDoubleClickTicks(45);
        EXPECT_EQ(doubleClickTicks(), 45);
    }
    EXPECT_EQ(doubleClickTicks(), realInterval);

    // Without the scope the system's monotonic clock counts again, in sixtieths of a second
    // since start-up: the tick read lies between two readings of that clock around it.
    const auto systemTicks = [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Multiplying by 60 before dividing by 1000 keeps the part of a second: 2500 ms give 150
        // ticks, while whole seconds first would give 120. The sum is done in 64 bits and only
        // then cut to 32, so that it wraps as a tick count does.
        const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms * 60u / 1000u));
    };
    const std::int32_t before = systemTicks();
    const std::int32_t ticks = tickCount();
    const std::int32_t after = systemTicks();
    const std::int32_t span = ticksBetween(before, after);
    // Distances from the first reading are compared, not the ticks themselves, so the check also
    // holds if the count wraps between the readings.
    EXPECT_TRUE(ticksBetween(before, ticks) >= 0 && ticksBetween(before, ticks) <= span)
        << before << " <= " << ticks << " <= " << after;
}

TEST(SystemTimingTest, KeyboardStateCanBeSet)
{
    // Only two keys are set; the other two keep their default and must read as not held.
    KeyboardState keys;
    keys.shift = true;
    keys.command = true;
    {
        KeyboardStateScope scope(keys);
        const KeyboardState now = keyboardState();
        EXPECT_TRUE(now.shift);
        EXPECT_TRUE(now.command);
        EXPECT_FALSE(now.option);
        EXPECT_FALSE(now.control);
    }
    // Offscreen, nothing is held down.
    EXPECT_FALSE(keyboardState().shift);
}
