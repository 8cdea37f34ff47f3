/*
 * Checks where a document's window goes, in two layers. A table of settings and screen sizes pins
 * the exact rectangles DocumentWindowPlacement returns, with no window opened. A second fixture
 * then opens the form and checks that PlaceWindow gives the content area that function's
 * rectangle, so the numbers themselves are proved only by the table.
 */
#include "app/window_placement.h"
#include "document/help_document.h"
#include "form_fixture.h"
#include "platform/screen.h"

#include <ostream>

namespace {

struct Placement
{
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    bool fullScreen, center, topRight;
    int screenW, screenH;
    QRect expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Placement.
void PrintTo(const Placement &p, std::ostream *os) { *os << p.name; }

class WindowPlacement : public ::testing::TestWithParam<Placement>
{
};

TEST_P(WindowPlacement, FirstSettingThatHoldsWins)
{
    const Placement &p = GetParam();
    auto doc = std::make_unique<HelpDocument>();
    doc->fOpenFullScreen = p.fullScreen;
    doc->fOpenCenter = p.center;
    doc->fOpenTopRight = p.topRight;
    doc->fWindowHeight = 500;
    doc->fWindowWidth = 700;
    doc->fWindowTop = 30;
    doc->fWindowLeft = 15;
    EXPECT_EQ(DocumentWindowPlacement(*doc, p.screenW, p.screenH), p.expected);
}

// Centering 700x500 on 1024x768 gives a left edge of (1024 - 700) / 2 = 162. The stored top of 30
// comes out as 30 + 46 = 76, where 46 is also the top of the full-screen and top-right rows.
INSTANTIATE_TEST_SUITE_P(
    Settings, WindowPlacement,
    ::testing::Values(Placement{"CenteredOn1024x768", false, true, false, 1024, 768, QRect(162, 122, 700, 500)},
                      Placement{"CenteredOddRemainderTruncates", false, true, false, 1025, 769, QRect(162, 122, 700, 500)},
                      Placement{"FullScreenWinsOverCenter", true, true, true, 1024, 768, QRect(0, 46, 1024, 744)},
                      Placement{"TopRight", false, false, true, 1024, 768, QRect(324, 46, 700, 500)},
                      Placement{"CenterWinsOverTopRight", false, true, true, 1024, 768, QRect(162, 122, 700, 500)},
                      Placement{"StoredPlaceBelowTheMenuBar", false, false, false, 1024, 768, QRect(15, 76, 700, 500)}),
    [](const ::testing::TestParamInfo<Placement> &info) { return std::string(info.param.name); });

class PlacedWindow : public FormFixture
{
};

// The content area, not the frame, lands where the settings say, on the real screen.
TEST_F(PlacedWindow, ContentAreaLandsOnTheAvailableScreen)
{
    VeltorineForm &form = open();
    const QRect screen = platform::availableScreenGeometry();
    doc().fOpenCenter = true;
    doc().fWindowWidth = 760;
    doc().fWindowHeight = 420;
    form.PlaceWindow();
    const QRect expected = DocumentWindowPlacement(doc(), screen.width(), screen.height());
    EXPECT_EQ(form.contentWidget()->geometry(), expected);
    EXPECT_TRUE(form.hasGrowBox());

    // The flags are read again by the next PlaceWindow; a window that cannot be resized has equal
    // minimum and maximum sizes.
    doc().fOpenNoResize = true;
    doc().fOpenNoMinimize = true;
    form.PlaceWindow();
    EXPECT_FALSE(form.hasGrowBox());
    EXPECT_FALSE(form.hasZoomBox());
    EXPECT_FALSE(form.hasCollapseBox());
    EXPECT_EQ(form.contentWidget()->minimumSize(), form.contentWidget()->maximumSize());
}

} // namespace
