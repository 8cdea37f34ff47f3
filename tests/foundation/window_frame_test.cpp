/*
 * Checks that the grow, zoom and collapse boxes of a window frame can be switched one at a time
 * without disturbing the other boxes, the window's size or its visibility. A table pairs the
 * setter of a box with the query that reads it back, so the same steps run for all three. A
 * document window starts with all of them, whereas a movable modal box takes none.
 */
#include "foundation/window_frame.h"
#include "platform/window.h"

#include <gtest/gtest.h>

namespace {

using platform::Window;

struct FrameBox
{
    const char *name;
    void (*set)(Window &, bool);
    bool (Window::*has)() const;
};

const std::vector<FrameBox> kBoxes{
    {"grow", GeneralLib::SetWindowGrowBox, &Window::hasGrowBox},
    {"zoom", GeneralLib::SetWindowZoomBox, &Window::hasZoomBox},
    {"collapse", GeneralLib::SetWindowCollapseBox, &Window::hasCollapseBox},
};

// Which boxes the frame has, in table order.
std::vector<bool> boxesOf(const Window &w)
{
    std::vector<bool> result;
    for (const FrameBox &b : kBoxes)
        result.push_back((w.*b.has)());
    return result;
}

TEST(WindowFrame, EachCallChangesOnlyItsOwnBox)
{
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        SCOPED_TRACE(kBoxes[i].name);
        Window w(Window::Frame::Document, "Frame", 300, 200);
        w.show();
        std::vector<bool> expected{true, true, true};

        kBoxes[i].set(w, false);
        expected[i] = false;
        EXPECT_EQ(boxesOf(w), expected);
        // QWidget::setWindowFlags hides a shown widget, so a box changed that way needs the window
        // shown again afterwards.
        EXPECT_TRUE(w.isVisible());

        kBoxes[i].set(w, false); // already off
        EXPECT_EQ(boxesOf(w), expected);

        kBoxes[i].set(w, true);
        expected[i] = true;
        EXPECT_EQ(boxesOf(w), expected);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.width(), 300);
        EXPECT_EQ(w.height(), 200);
    }
}

TEST(WindowFrame, AddingABoxTheFrameHasChangesNothing)
{
    Window w(Window::Frame::Document, "Frame", 300, 200);
    w.show();
    const Qt::WindowFlags flags = w.contentWidget()->windowFlags();
    for (const FrameBox &b : kBoxes)
        b.set(w, true);
    EXPECT_EQ(w.contentWidget()->windowFlags(), flags);
    EXPECT_EQ(boxesOf(w), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(w.isVisible());
}

// The main window's use: without the grow box it fixes its size itself; with it, it
// clears the limits. The grow box leaves those limits to the caller.
TEST(WindowFrame, GrowBoxLeavesTheSizeLimitsToTheCaller)
{
    Window w(Window::Frame::Document, "Frame", 300, 200);
    w.setMinimumSize(120, 80);
    w.setMaximumSize(600, 400);
    GeneralLib::SetWindowGrowBox(w, false);
    // With both limits equal the user cannot resize the window. The caller's 120 x 80 and 600 x
    // 400 have to survive this, because they apply again once the box is back.
    EXPECT_EQ(w.contentWidget()->minimumSize(), w.contentWidget()->maximumSize());
    GeneralLib::SetWindowGrowBox(w, true);
    EXPECT_EQ(w.contentWidget()->minimumSize(), QSize(120, 80));
    EXPECT_EQ(w.contentWidget()->maximumSize(), QSize(600, 400));
    EXPECT_EQ(w.width(), 300);
}

TEST(WindowFrame, AModalBoxCarriesNoFrameBoxes)
{
    Window box(Window::Frame::MovableModal, "Box", 200, 100);
    // Asking for the boxes is allowed here and has no effect.
    for (const FrameBox &b : kBoxes)
        b.set(box, true);
    EXPECT_EQ(boxesOf(box), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(box.width(), 200);
}

} // namespace
