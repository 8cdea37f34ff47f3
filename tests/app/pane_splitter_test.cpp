#include "app/splitter.h"

#include "platform/canvas.h"
#include "platform/window.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

// A window with a list pane, its grip and a guide line, the split's moves recorded.
class PaneSplitterTest : public ::testing::Test
{
protected:
    platform::Window window{platform::Window::Frame::Document, QStringLiteral("Split"), 700, 420};
    platform::Canvas &pane = window.add<platform::Canvas>(QStringLiteral("Pane"), 0, 29, 148, 392);
    platform::Canvas &grip = window.add<platform::Canvas>(QStringLiteral("Grip"), 169, 190, 8, 20);
    platform::Canvas &guide = window.add<platform::Canvas>(QStringLiteral("Guide"), 0, 0, 1, 1);
    std::vector<std::int32_t> moves;
    PaneSplitter splitter{window, grip, pane, guide, [this](std::int32_t d) { moves.push_back(d); }};
};

struct Release
{
    const char *name;
    int paneWidth;
    int x;
    std::int32_t move;
};

void PrintTo(const Release &r, std::ostream *os) { *os << r.name; }

class SplitterReleases : public PaneSplitterTest, public ::testing::WithParamInterface<Release>
{
};

// A release moves the split by the pointer's offset, held so the pane's right edge stays
// within 100..300; a pane already past a limit is brought back to it.
TEST_P(SplitterReleases, MoveTheSplitWithinThePaneLimits)
{
    pane.setWidth(GetParam().paneWidth);
    guide.setVisible(false);
    ASSERT_TRUE(grip.onMouseDown(3, 5));
    grip.onMouseUp(GetParam().x, 5);
    EXPECT_EQ(moves, std::vector<std::int32_t>{GetParam().move});
    EXPECT_EQ(window.cursor(), platform::Window::Cursor::Arrow);
}

INSTANTIATE_TEST_SUITE_P(Limits, SplitterReleases,
                         ::testing::Values(Release{"Inside", 148, 20, 20}, Release{"PastTheLeft", 148, -100, -48},
                                           Release{"PastTheRight", 148, 200, 152},
                                           Release{"PaneWiderThanTheLimit", 350, 0, -50},
                                           Release{"PaneNarrowerThanTheLimit", 60, 0, 40}),
                         [](const ::testing::TestParamInfo<Release> &info) { return std::string(info.param.name); });

TEST_F(PaneSplitterTest, DragShowsTheGuideLineAlongThePaneUntilRelease)
{
    grip.onMouseEnter();
    EXPECT_EQ(window.cursor(), platform::Window::Cursor::ColumnSizer);
    ASSERT_TRUE(grip.onMouseDown(2, 2));
    grip.onMouseDrag(0, 0);
    EXPECT_TRUE(guide.isVisible());
    EXPECT_GE(guide.left(), PaneSplitter::kPaneMin);
    EXPECT_LE(guide.left(), PaneSplitter::kPaneMax);
    EXPECT_EQ(guide.top(), pane.top());
    EXPECT_EQ(guide.height(), pane.height() - 2);
    EXPECT_TRUE(moves.empty()) << "a drag only shows where the split would go";
    grip.onMouseUp(0, 0);
    EXPECT_FALSE(guide.isVisible());
    EXPECT_EQ(moves.size(), 1u);
}

// A document's stored split is applied as it is, and read back from the grip.
TEST_F(PaneSplitterTest, StoredSplitMovesUncheckedAndReadsTheGrip)
{
    splitter.move(500);
    EXPECT_EQ(moves, std::vector<std::int32_t>{500});
    grip.setLeft(211);
    EXPECT_EQ(splitter.left(), 211);
}

} // namespace
