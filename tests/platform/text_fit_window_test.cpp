// A control grows to its text's measure and leaves nothing under it: what lies below (or to
// the right) on its page moves on, the panel of pages and the window grow.
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_fit.h"
#include "platform/window.h"

#include <QRect>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Gathers position and size into one value, so that a single check shows that a control neither
// moved nor changed size.
QRect rectOf(const platform::Control &c) { return {c.left(), c.top(), c.width(), c.height()}; }

const QString kLong = QStringLiteral("A text of many words that wraps onto more lines than its place holds, "
                                     "as a wider font makes it do.");

TEST(GrowToText, AWrappedLabelGrowsDownAndWhatLiesUnderItMovesOnThePanelAndWindowGrow)
{
    platform::Window w(platform::Window::Frame::Document, QStringLiteral("Room"), 300, 140);
    w.setGrowBox(false); // the user cannot resize it; the code still can
    auto &tabs = w.add<platform::TabPanel>(QStringLiteral("Tabs"), 5, 5, 290, 125, QStringList{"One", "Two"});
    auto &label = w.add<platform::StaticText>(QStringLiteral("Label"), 15, 35, 120, 15);
    // A multiline label keeps its width of 120 and wraps, so its need shows up as height.
    label.setMultiline(true);
    label.setText(kLong);
    // The label covers columns 15 to 134. This button shares columns with it and lies in its way;
    // the one at 200 does not.
    auto &below = w.add<platform::PushButton>(QStringLiteral("Below"), 15, 100, 60, 20);
    auto &beside = w.add<platform::PushButton>(QStringLiteral("Beside"), 200, 100, 60, 20);
    // It has the same rectangle as the button below the label, so only its page can keep it from
    // moving.
    auto &otherPage = w.add<platform::PushButton>(QStringLiteral("OtherPage"), 15, 100, 60, 20);
    for (platform::Control *c : {static_cast<platform::Control *>(&label), static_cast<platform::Control *>(&below),
                                 static_cast<platform::Control *>(&beside)})
        tabs.addToPage(*c, 0);
    tabs.addToPage(otherPage, 1);

    // Measured before growing, since the expected places are worked out from it. The real font
    // decides the value, so no fixed height can be written here.
    const int needed = platform::textNeed(label).height();
    ASSERT_GT(needed, 15);
    EXPECT_TRUE(platform::growToText(label));
    // The button moves by the whole growth although 50 pixels were free under the label: a need of
    // 60 gives a growth of 45 and a top of 145.
    const int grown = needed - 15;
    EXPECT_EQ(rectOf(label), QRect(15, 35, 120, needed));
    EXPECT_EQ(rectOf(below), QRect(15, 100 + grown, 60, 20)) << "under the label";
    EXPECT_EQ(rectOf(beside), QRect(200, 100, 60, 20)) << "not under the label";
    EXPECT_EQ(rectOf(otherPage), QRect(15, 100, 60, 20)) << "on another page";
    // The panel keeps its margin below what moved, and the window below the panel.
    EXPECT_GE(tabs.top() + tabs.height(), below.top() + below.height() + 8);
    EXPECT_GE(w.height(), tabs.top() + tabs.height() + 8);
    // The result tells whether the control had to grow, so a repeated call changes nothing and
    // answers false.
    EXPECT_FALSE(platform::growToText(label)) << "a second time finds room enough";
}

TEST(GrowToText, AButtonTooNarrowGrowsRightAndItsNeighbourMoves)
{
    platform::Window w(platform::Window::Frame::Document, QStringLiteral("Room"), 200, 60);
    auto &button = w.add<platform::PushButton>(QStringLiteral("Button"), 10, 10, 30, 20);
    button.setCaption(QStringLiteral("A caption far wider than thirty pixels"));
    auto &next = w.add<platform::PushButton>(QStringLiteral("Next"), 50, 10, 40, 20);
    next.setCaption(QStringLiteral("OK"));
    // It begins at row 35, below the button's end at 30, so growth to the right does not concern
    // it.
    auto &under = w.add<platform::PushButton>(QStringLiteral("Under"), 10, 35, 40, 20);

    EXPECT_TRUE(platform::growToText(button));
    EXPECT_GT(button.width(), 30);
    // The gap of 10 between the two is kept: a button grown to 230 puts its neighbour at 50 + 230
    // - 30 = 250.
    EXPECT_EQ(next.left(), 50 + button.width() - 30);
    EXPECT_EQ(under.left(), 10) << "below, not beside";
    EXPECT_GE(w.width(), next.left() + next.width() + 8);
}

TEST(GrowToText, AControlWhoseTextFitsKeepsItsPlace)
{
    platform::Window w(platform::Window::Frame::Document, QStringLiteral("Room"), 200, 60);
    auto &label = w.add<platform::StaticText>(QStringLiteral("Label"), 10, 10, 150, 30);
    label.setText(QStringLiteral("Short"));
    // Room to spare is not taken back: the label keeps its full 150 x 30 and the window its size.
    EXPECT_FALSE(platform::growToText(label));
    EXPECT_EQ(rectOf(label), QRect(10, 10, 150, 30));
    EXPECT_EQ(w.width(), 200);
    EXPECT_EQ(w.height(), 60);
}

} // namespace
