/*
 * Moves a slider by program and by key presses and checks where its value ends up. Values outside
 * the range are pulled to its nearer end, and the callback fires only when the value really
 * changes. Key events are sent directly to the slider's widget, so the new value can be read at
 * once.
 */
#include "platform/slider.h"
#include "platform/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <vector>

using namespace platform;

TEST(SliderTest, ValueStaysInItsRangeAndEveryChangeFires)
{
    Window window(Window::Frame::Document, QStringLiteral("Sliders"), 300, 100);
    auto &slider = window.add<Slider>(QStringLiteral("Scale"), 20, 20, 80, 24);
    std::vector<int> seen;
    slider.onValueChanged = [&] { seen.push_back(slider.value()); };
    slider.setRange(5, 10);
    slider.setValue(10);
    slider.setValue(12);
    slider.setValue(3);
    slider.setValue(5); // no change, no event
    // The first 5 comes from setRange, which lifts the value to the new minimum. Asking for 12
    // while at 10 changes nothing and is not noted; asking for 3 gives the last 5.
    EXPECT_EQ(seen, (std::vector<int>{5, 10, 5}));
    // A range upside down is one value.
    slider.setRange(8, 3);
    // The minimum wins: with 8 and 3 the maximum is raised to 8, and the value follows.
    EXPECT_EQ(slider.minimum(), 8);
    EXPECT_EQ(slider.maximum(), 8);
    EXPECT_EQ(slider.value(), 8);
}

TEST(SliderTest, ArrowKeyMovesByTheLineStep)
{
    Window window(Window::Frame::Document, QStringLiteral("Sliders"), 300, 100);
    auto &slider = window.add<Slider>(QStringLiteral("Scale"), 20, 20, 80, 24);
    slider.setRange(5, 10);
    slider.setValue(7);
    slider.setLineStep(1);
    slider.setPageStep(20);
    EXPECT_EQ(slider.lineStep(), 1);
    // The step is kept as given, though it is wider than the whole range of 5 to 10.
    EXPECT_EQ(slider.pageStep(), 20);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(slider.widget(), &right);
    EXPECT_EQ(slider.value(), 8);
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QApplication::sendEvent(slider.widget(), &pageUp);
    // From 8 a full page would lead to 28.
    EXPECT_EQ(slider.value(), 10) << "a page step stops at the maximum";
}
