/*
 * Exercises TButtonPalette by calling its mouse, focus and paint methods directly. The fixture
 * fills a palette between InitBegin and InitEnd, then watches it through recorded clicks, counted
 * beeps, the help tag and a picture it paints. Type 1 lays the tools out in a row and type 2 in a
 * column, and the coordinates are multiples of the slot size plus an offset into the slot. The
 * cases cover hit testing, hidden and disabled tools, selection, update nesting and the
 * controller's topic.
 */
#include "actions/veltorine_controller.h"
#include "app/t_button_palette.h"
#include "platform/beep.h"
#include "platform/window.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr int kSize = 23; // a tool slot when nothing sets another

QImage icon(const QColor &color)
{
    // Icons are 19 pixels square in a 23 pixel slot, so a slot also has pixels that no icon
    // covers.
    QImage image(kSize - 4, kSize - 4, QImage::Format_ARGB32);
    image.fill(color);
    image.setPixel(0, 0, qRgb(255, 255, 255)); // shows the background
    return image;
}

// As a 32-bit picture holds them.
QColor onColor(int id) { return QColor(QColor::fromHsv(id * 40, 255, 200).rgb()); }
// The hue is the same as the on colour's, but paler and darker, so the two icons of one tool can
// be told apart. IDs must stay below 9, since 9 * 40 = 360 is outside Qt's hue range.
QColor offColor(int id) { return QColor(QColor::fromHsv(id * 40, 80, 120).rgb()); }

// A palette of `count` tools with IDs 1..count, each with its own on and off colour, and a
// record of its clicks and beeps.
class PaletteTest : public ::testing::Test
{
protected:
    // May be called again on the same palette, which then holds only the new tools. With packed
    // set, a hidden tool gives up its slot. The default black lets the window's background show.
    void build(std::int32_t type, std::int32_t count, bool packed = false, VeltorineController *controller = nullptr,
               const QColor &color = QColor(0, 0, 0))
    {
        m_palette.InitBegin(type, count, controller, color);
        m_palette.fFixedBtnPositions = !packed;
        for (int id = 1; id <= count; ++id)
            m_palette.AddTool(id, icon(onColor(id)), icon(offColor(id)), true, QString("Tool %1").arg(id));
        m_palette.InitEnd();
    }

    QImage painted()
    {
        QImage image(m_palette.width(), m_palette.height(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        m_palette.paintInto(painter);
        return image;
    }

    // The window must be declared before m_palette, which refers to a control created inside it.
    platform::Window m_window{platform::Window::Frame::Document, "Palettes", 400, 300};
    TButtonPalette &m_palette = m_window.add<TButtonPalette>("SpeedBtnPalette", 0, 0, 10, 10);
    QList<std::int32_t> m_clicks;
    int m_beeps = 0;
    platform::BeepScope m_beep{[this] { ++m_beeps; }};

    void SetUp() override
    {
        m_palette.ToolClick = [this](std::int32_t id) { m_clicks << id; };
    }
};

TEST_F(PaletteTest, ARowIsAsWideAsItsSlotsAndAColumnAsTall)
{
    build(1, 7);
    // Seven slots make 7 * 23 = 161 pixels in length; the other dimension is one slot plus 4, or
    // 27.
    EXPECT_EQ(m_palette.width(), 7 * kSize);
    EXPECT_EQ(m_palette.height(), kSize + 4);
    build(2, 3);
    EXPECT_EQ(m_palette.width(), kSize + 4);
    EXPECT_EQ(m_palette.height(), 3 * kSize);
}

struct PointCase
{
    const char *name;
    std::int32_t type;
    bool packed;
    QList<std::int32_t> hidden;
    std::int32_t x, y;
    std::int32_t clicked; // 0: nothing
};

// Test names, not bytes, in failure reports.
void PrintTo(const PointCase &c, std::ostream *os) { *os << c.name; }

class PaletteHitTest : public PaletteTest, public ::testing::WithParamInterface<PointCase>
{
};

TEST_P(PaletteHitTest, AClickAndAHoverFindTheSameTool)
{
    const PointCase &c = GetParam();
    build(c.type, 7, c.packed);
    for (std::int32_t id : c.hidden)
        m_palette.SetVisible(id, false);
    // A hover that finds no tool leaves the tag alone, so this preset value tells a miss from a
    // hit.
    m_palette.setHelpTag("none");
    // The palette reports the press as handled even where no tool is hit.
    EXPECT_TRUE(m_palette.Event_MouseDown(c.x, c.y));
    m_palette.Event_MouseMove(c.x, c.y);
    EXPECT_EQ(m_clicks, c.clicked ? QList<std::int32_t>{c.clicked} : QList<std::int32_t>{});
    EXPECT_EQ(m_palette.helpTag(), c.clicked ? QString("Tool %1").arg(c.clicked) : QString("none"));
}

// With fixed slots x = 23 is the first pixel of slot 2, and x = 171 lies past the end at 161 but
// still counts as tool 7. Packed with tool 7 hidden, six slots end at 138: that pixel still
// belongs to tool 6, while 139 hits nothing. In the column y = 49 falls in the third slot, which
// starts at 46.
const PointCase kPoints[] = {
    {"FixedFirstSlot", 1, false, {}, 0, 5, 1},
    {"FixedSlotEdgeBelongsToTheNext", 1, false, {}, kSize, 5, 2},
    {"FixedPastTheEndIsTheLastSlot", 1, false, {}, 7 * kSize + 10, 5, 7},
    {"FixedHiddenToolKeepsItsSlot", 1, false, {1}, 1, 5, 1},
    {"PackedHiddenFirstToolMovesTheOthersLeft", 1, true, {1}, 1, 5, 2},
    {"PackedLastVisibleOwnsItsFarEdge", 1, true, {7}, 6 * kSize, 5, 6},
    {"PackedRoomAfterTheLastVisibleIsEmpty", 1, true, {7}, 6 * kSize + 1, 5, 0},
    {"PackedWithNothingVisible", 1, true, {1, 2, 3, 4, 5, 6, 7}, 0, 0, 0},
    {"ColumnCountsDownward", 2, false, {}, 5, 2 * kSize + 3, 3},
};

INSTANTIATE_TEST_SUITE_P(Points, PaletteHitTest, ::testing::ValuesIn(kPoints),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PaletteTest, ADisabledToolIgnoresClicksButShowsItsHelpTag)
{
    build(1, 5);
    m_palette.SetEnable(3, false);
    // x = 50 lies in slot 3, which covers 46 to 68.
    m_palette.Event_MouseDown(2 * kSize + 4, 5);
    EXPECT_TRUE(m_clicks.isEmpty());
    m_palette.Event_MouseMove(2 * kSize + 4, 5);
    EXPECT_EQ(m_palette.helpTag(), "Tool 3");
    // It draws its off-icon; its neighbours their on-icons.
    const QImage image = painted();
    EXPECT_EQ(image.pixelColor(2 * kSize + 5, 6), offColor(3));
    EXPECT_EQ(image.pixelColor(1 * kSize + 5, 6), onColor(2));
}

TEST_F(PaletteTest, AClickReportsWhereInTheSlotItHit)
{
    build(1, 5);
    m_palette.Event_MouseDown(2 * kSize + 7, 9);
    // The position is relative to the slot: x = 53 less the slot's start at 46 gives 7. In a row y
    // is kept as it is.
    EXPECT_EQ(m_palette.fPosX, 7);
    EXPECT_EQ(m_palette.fPosY, 9);
}

TEST_F(PaletteTest, PackedIconsCloseTheGapOfAHiddenTool)
{
    build(1, 7, true);
    m_palette.SetVisible(1, false);
    const QImage image = painted();
    // With tool 1 hidden, tool 2 is drawn from x = 0 and tool 3 from x = 23.
    EXPECT_EQ(image.pixelColor(5, 6), onColor(2));
    EXPECT_EQ(image.pixelColor(kSize + 5, 6), onColor(3));
}

TEST_F(PaletteTest, WhiteIconPixelsAndABlackPaletteShowTheWindow)
{
    build(1, 2);
    const QImage image = painted();
    const QColor window = m_palette.backgroundColor();
    // The icon is drawn from y = 2, so its white pixel lands here and is treated as transparent.
    EXPECT_EQ(image.pixelColor(0, 2), window);        // the icon's white corner
    EXPECT_EQ(image.pixelColor(kSize - 2, 0), window); // outside any icon
    build(1, 2, false, nullptr, QColor(10, 200, 30));
    EXPECT_EQ(painted().pixelColor(0, 2), QColor(10, 200, 30));
}

TEST_F(PaletteTest, ARowKeepsNoSelectionAColumnFramesIt)
{
    const QColor frame(255, 126, 126);
    build(1, 3);
    m_palette.Event_MouseDown(kSize + 3, 3);
    EXPECT_EQ(m_clicks, QList<std::int32_t>{2});
    EXPECT_NE(painted().pixelColor(2, 0), frame);

    build(2, 3);
    m_clicks.clear();
    // In a column the slot follows from y: 26 is in slot 2, which starts at 23.
    m_palette.Event_MouseDown(3, kSize + 3);
    EXPECT_EQ(m_clicks, QList<std::int32_t>{2});
    QImage image = painted();
    EXPECT_EQ(image.pixelColor(2, kSize), frame);   // top left of slot 2
    EXPECT_NE(image.pixelColor(2, 0), frame);       // slot 1 no longer framed

    // Hiding or disabling the framed tool moves the selection to tool 1.
    m_palette.SetVisible(2, false);
    // Moving the selection is reported through ToolClick as if tool 1 had been clicked.
    EXPECT_EQ(m_clicks, (QList<std::int32_t>{2, 1}));
    EXPECT_EQ(painted().pixelColor(2, 0), frame);
    m_palette.SetEnable(1, false);
    // Tool 1 is itself the framed tool now, so disabling it falls back to tool 1 and reports it
    // once more.
    EXPECT_EQ(m_clicks, (QList<std::int32_t>{2, 1, 1}));
}

TEST_F(PaletteTest, UnknownToolsAndAFullPaletteBeepAndChangeNothing)
{
    build(1, 2);
    // InitBegin made room for two tools, so a third is refused with a beep.
    m_palette.AddTool(9, icon(Qt::red), icon(Qt::red), true, "extra");
    EXPECT_EQ(m_beeps, 1);
    EXPECT_FALSE(m_palette.GetVisible(9));
    EXPECT_EQ(m_beeps, 2);
    m_palette.SetEnable(9, false);
    m_palette.SetVisible(9, false);
    // SetEnable and SetVisible each beep once for the unknown ID; the queries for known IDs below
    // add none.
    EXPECT_EQ(m_beeps, 4);
    EXPECT_TRUE(m_palette.GetEnable(1));
    EXPECT_TRUE(m_palette.GetVisible(2));
    EXPECT_EQ(m_beeps, 4);
}

TEST_F(PaletteTest, NestedUpdatesHoldTheClicksUntilTheOutermostEnds)
{
    build(1, 2);
    m_palette.UpdateBegin();
    m_palette.UpdateBegin();
    m_palette.UpdateEnd();
    // Two begins and one end leave one update open, so this click is dropped and is not delivered
    // later.
    m_palette.Event_MouseDown(3, 3);
    EXPECT_TRUE(m_clicks.isEmpty());
    m_palette.UpdateEnd();
    m_palette.Event_MouseDown(3, 3);
    EXPECT_EQ(m_clicks, QList<std::int32_t>{1});
    // Unmatched ends leave it as it is, but the level below 0 keeps it off after the next
    // pair.
    m_palette.UpdateEnd();
    m_palette.UpdateEnd();
    m_palette.Event_MouseDown(3, 3);
    EXPECT_EQ(m_clicks, (QList<std::int32_t>{1, 1}));
    // Begin switches clicks off, and the matching end returns to a level below 0 instead of 0, so
    // they are not switched on again.
    m_palette.UpdateBegin();
    m_palette.UpdateEnd();
    m_palette.Event_MouseDown(3, 3);
    EXPECT_EQ(m_clicks, (QList<std::int32_t>{1, 1}));
    // InitEnd makes the palette take clicks again despite the unmatched ends.
    m_palette.InitEnd();
    m_palette.Event_MouseDown(3, 3);
    EXPECT_EQ(m_clicks, (QList<std::int32_t>{1, 1, 1}));
}

TEST_F(PaletteTest, AControllerFollowsTheHoverAndGetsItsTopicBackOnLeaving)
{
    VeltorineController controller;
    // Set before the hover starts, so that there is a topic to give back when the focus is lost.
    controller.SetTopic("start");
    build(1, 3, false, &controller);
    m_palette.Event_GotFocus();
    m_palette.Event_MouseMove(kSize + 1, 3);
    // The topic a tool sets is its help text.
    EXPECT_EQ(controller.GetTopic(), "Tool 2");
    m_palette.Event_MouseMove(2 * kSize + 1, 3);
    EXPECT_EQ(controller.GetTopic(), "Tool 3");
    m_palette.Event_LostFocus();
    EXPECT_EQ(controller.GetTopic(), "start");
}

// The main program's palettes have no controller: hovering still shows the help tag.
TEST_F(PaletteTest, WithoutAControllerTheHoverOnlyShowsTheHelpTag)
{
    build(1, 3);
    m_palette.Event_GotFocus();
    m_palette.Event_MouseMove(kSize + 1, 3);
    m_palette.Event_LostFocus();
    // Losing the focus does not clear the tag, so the last tool hovered over stays shown.
    EXPECT_EQ(m_palette.helpTag(), "Tool 2");
}

} // namespace
