/*
 * Exercises TView with a canvas and scroll bars in a window: first the scrolled page with its
 * mouse handling, then the drawing primitives. IView ties a view to its bars and canvas and sets
 * the page size, and the later scrolling and painting depend on it. Drawing calls read the pen,
 * fill and text fields and append shapes to fObjects, which the tests inspect by index. Painting
 * is checked through the canvas's paint handler, into an image whose ground colour shows where
 * nothing was drawn. Mouse, key and click results are kept in ViewConst, shared by all views.
 */
#include "view/t_view.h"

#include "platform/canvas.h"
#include "platform/push_button.h"
#include "platform/scroll_bar.h"
#include "platform/system_timing.h"
#include "platform/text_metrics.h"
#include "platform/window.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

using namespace platform;

namespace {

// The ground colour of the painted image. A test that looks for it must not use the same blue for
// its page or shapes.
const QColor kUntouched(0, 0, 255);
const QColor kOffPage(100, 100, 100);

// A 400 x 300 canvas with a vertical bar on its right and a horizontal bar below it.
class ViewTest : public ::testing::Test
{
protected:
    Window window{Window::Frame::Document, QStringLiteral("View"), 500, 400};
    Canvas &canvas = window.add<Canvas>(QStringLiteral("Canvas"), 0, 0, 400, 300);
    ScrollBar &vBar = window.add<ScrollBar>(QStringLiteral("V"), 400, 0, 15, 300);
    ScrollBar &hBar = window.add<ScrollBar>(QStringLiteral("H"), 0, 300, 400, 15);
    // Declared last and so destroyed first, before the canvas and the bars it refers to.
    TView view;

    void SetUp() override
    {
        // With erasing left on, the ground would not show which pixels the view itself painted.
        canvas.setEraseBackground(false);
        // Copies the page first and then fills what lies around it. Tests of just one of the two
        // steps replace this handler.
        canvas.onPaint = [this](platform::Graphics &) {
            view.refreshCanvas(0, 0, canvas.width(), canvas.height());
            view.refreshBackground();
        };
    }

    // The canvas as a paint event shows it, over a blue ground.
    QImage paintCanvas()
    {
        // The image is as large as the canvas, so pixel positions in the tests are canvas
        // positions, not page positions.
        QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
        image.fill(kUntouched);
        QPainter painter(&image);
        canvas.paintInto(painter);
        return image;
    }

    // Returns shape number index, in drawing order, as the expected type. A wrong type throws,
    // which fails the test instead of reading through a null pointer. The reference points into
    // the current group, so it must not be used once fObjects has been replaced, unless something
    // else still holds that group.
    template <class T>
    const T &shape(int index)
    {
        const T *s = dynamic_cast<const T *>(view.fObjects->at(index).get());
        if (!s)
            throw std::runtime_error("unexpected shape type");
        return *s;
    }
};

QColor at(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

} // namespace

// ---- The scrolled view ----

TEST_F(ViewTest, IViewSetsDefaultsAndScrollRanges)
{
    // The horizontal bar is left out, which IView accepts; the tests for a plain vertical page all
    // start this way.
    view.IView(nullptr, &vBar, &canvas, 300, 1000);
    EXPECT_EQ(ViewConst::gView, &view);
    EXPECT_TRUE(view.fEnableDraw);
    EXPECT_EQ(view.fPic.size(), QSize(300, 1000));
    // Looks at the bottom row to show that the page is filled over its full height, not just over
    // the visible part.
    EXPECT_EQ(view.fPic.pixelColor(150, 999), QColor(Qt::white));
    EXPECT_EQ(view.fObjects->count(), 0);
    EXPECT_EQ(view.fDashLen, 3);
    EXPECT_EQ(view.fPenColor, QColor(Qt::black));
    EXPECT_EQ(view.fFillColor, QColor(Qt::white));
    EXPECT_EQ(view.fScale, 1.0f);
    // The range is what does not fit: 1000 of page less 300 of canvas is 700. A page step is one
    // canvas height.
    EXPECT_EQ(vBar.maximum(), 700);
    EXPECT_EQ(vBar.pageStep(), 300);

    // A page that fits has nothing to scroll.
    hBar.setMaximum(50);
    // A page of 300 by 200 fits the canvas of 400 by 300 both ways, so both maxima drop to 0,
    // including the 50 just set.
    view.IView(&hBar, &vBar, &canvas, 300, 200);
    EXPECT_EQ(hBar.maximum(), 0);
    EXPECT_EQ(vBar.maximum(), 0);

    // Starting from -1 shows whether each of the four values is really written.
    std::int32_t top = -1, left = -1, bottom = -1, right = -1;
    view.SetPicSize(500, 1500);
    view.GetExtentRect(top, left, bottom, right);
    // The order is top, left, bottom, right, so the height of 1500 stands before the width of 500.
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}), std::vector<int>({0, 0, 1500, 500}));
}

TEST_F(ViewTest, ViewGoneIsNoLongerTheCurrentView)
{
    {
        // The inner block ends the view's life, and its destructor must clear the shared pointer,
        // which would otherwise dangle.
        TView other;
        other.IView(nullptr, nullptr, &canvas, 10, 10);
        EXPECT_EQ(ViewConst::gView, &other);
    }
    EXPECT_EQ(ViewConst::gView, nullptr);
}

TEST_F(ViewTest, MouseIsReportedInPageCoordinates)
{
    struct Case
    {
        bool withBars;
        int hValue;
        int vValue;
        bool vEnabled;
        QPoint expected;
    };
    // The click is at (10, 10) on the canvas in each row, and the bar values are added to it: a
    // vertical value of 100 gives page row 110.
    const std::vector<Case> cases = {
        {true, 0, 100, true, {10, 110}},
        {true, 0, 100, false, {10, 10}},  // a disabled bar scrolls but does not shift clicks
        {true, 30, 0, true, {40, 10}},
        {false, 0, 0, true, {10, 10}},
    };
    for (const Case &c : cases) {
        // Set up anew for each row with a page of 1000 by 1000, larger than the canvas both ways,
        // so that the bars have a range to move in.
        view.IView(c.withBars ? &hBar : nullptr, c.withBars ? &vBar : nullptr, &canvas, 1000, 1000);
        hBar.setValue(c.hValue);
        vBar.setValue(c.vValue);
        // The enabled state lasts from row to row, so it has to be set each time.
        vBar.setEnabled(c.vEnabled);
        view.SetCtrlKeys(10, 10, false);
        EXPECT_EQ(QPoint(ViewConst::GetMouseX, ViewConst::GetMouseY), c.expected)
            << "h " << c.hValue << " v " << c.vValue << " enabled " << c.vEnabled;
    }
}

TEST_F(ViewTest, ModifierKeysAreTakenAtTheMouseDown)
{
    view.IView(nullptr, &vBar, &canvas, 300, 300);
    // Two keys are down and three are not, so a mix-up between the flags would show.
    KeyboardState keys;
    keys.option = true;
    keys.mouseButton = true;
    {
        // The made-up keyboard ends with this block. The checks come after it and pass only if
        // SetCtrlKeys stored the state at the call.
        KeyboardStateScope scope(keys);
        view.SetCtrlKeys(1, 1, false);
    }
    EXPECT_TRUE(ViewConst::IsOptionKeyDown);
    EXPECT_TRUE(ViewConst::IsMouseKeyDown);
    EXPECT_FALSE(ViewConst::IsShiftKeyDown);
    EXPECT_FALSE(ViewConst::IsCommandKeyDown);
    EXPECT_FALSE(ViewConst::IsControlKeyDown);
}

TEST_F(ViewTest, DoubleAndTripleClicks)
{
    TView other;
    view.IView(nullptr, &vBar, &canvas, 300, 300);
    other.IView(nullptr, &vBar, &canvas, 300, 300);
    // Fixes the time at 1000000 ticks and the double-click interval at 30, so the test does not
    // depend on real time.
    ClockScope clock(1000000, 30);

    struct Click
    {
        TView *target;
        int advance;  // ticks since the previous click
        QPoint at;
        bool doubleClick;
        bool tripleClick;
    };
    // A click is double when it comes less than 30 ticks after the same view's previous click at
    // the same point, and triple when the shared double flag was already set. In the last three
    // rows the other view's first click clears that flag. The first view then clicks 10 ticks
    // after its own last one, giving a double but no triple. The other view's second click finds
    // the flag set again and so counts as triple.
    const std::vector<Click> clicks = {
        {&view, 0, {0, 0}, false, false},    // measured against time 0 at (0, 0)
        {&view, 10, {0, 0}, true, false},
        {&view, 10, {0, 0}, true, true},
        {&view, 29, {0, 0}, true, true},
        {&view, 30, {0, 0}, false, false},  // the interval itself is too late
        {&view, 5, {0, 0}, true, false},
        {&view, 5, {1, 0}, false, false},   // one pixel away
        {&view, 5, {1, 0}, true, false},
        {&other, 5, {1, 0}, false, false},  // another view has its own previous click
        {&view, 5, {1, 0}, true, false},
        {&other, 5, {1, 0}, true, true},    // the flags are shared by all views
    };
    int n = 0;
    // Time adds up over the rows, so the gap for one view includes the ticks that passed while the
    // other was clicked.
    for (const Click &c : clicks) {
        clock.advance(c.advance);
        c.target->SetCtrlKeys(c.at.x(), c.at.y(), true);
        EXPECT_EQ(ViewConst::Doubleclick, c.doubleClick) << "click " << n;
        EXPECT_EQ(ViewConst::TrippleClick, c.tripleClick) << "click " << n;
        ++n;
    }

    // A mouse-down that is not a click leaves the click state alone.
    clock.advance(100);
    // A real click after 100 ticks would have cleared the flag. With false as the last argument it
    // must stay set.
    view.SetCtrlKeys(1, 0, false);
    EXPECT_TRUE(ViewConst::Doubleclick);
}

TEST_F(ViewTest, RefreshCanvasCopiesTheAskedRectangleClippedToThePage)
{
    view.IView(nullptr, &vBar, &canvas, 300, 200);
    view.SetBackgroundColor(Qt::red);

    // Paints with refreshCanvas alone, so nothing outside the page is coloured in. The corners are
    // captured by value because the handler stays on the canvas after this function has returned.
    auto paintRect = [&](int x1, int y1, int x2, int y2) {
        canvas.onPaint = [&, x1, y1, x2, y2](platform::Graphics &) { view.refreshCanvas(x1, y1, x2, y2); };
        return paintCanvas();
    };
    // The corners come in reverse here, and the next line expects the same picture as for the
    // ordered pair.
    const QImage image = paintRect(20, 30, 10, 5);
    EXPECT_EQ(image, paintRect(10, 5, 20, 30));
    // Right and bottom edges are exclusive: columns 10 to 19 and rows 5 to 29 are copied.
    EXPECT_EQ(at(image, 10, 5), QColor(Qt::red));
    EXPECT_EQ(at(image, 19, 29), QColor(Qt::red));
    EXPECT_EQ(at(image, 20, 29), kUntouched);
    EXPECT_EQ(at(image, 19, 30), kUntouched);
    EXPECT_EQ(at(image, 9, 5), kUntouched);

    // Asks for the whole canvas, but only the page's 300 by 200 pixels may be filled.
    const QImage whole = paintRect(0, 0, 400, 300);
    EXPECT_EQ(at(whole, 299, 199), QColor(Qt::red));
    EXPECT_EQ(at(whole, 300, 100), kUntouched);
    EXPECT_EQ(at(whole, 100, 200), kUntouched);

    view.fEnableDraw = false;
    EXPECT_EQ(at(paintRect(0, 0, 400, 300), 10, 10), kUntouched);
}

TEST_F(ViewTest, ScrolledPaintShiftsPageAndShapes)
{
    view.IView(nullptr, &vBar, &canvas, 300, 1000);
    // A single marked pixel at page row 40 shows the shift exactly: at a scroll value of 40 it
    // must appear in canvas row 0.
    view.fPic.setPixelColor(5, 40, Qt::green);
    view.fFillColor = Qt::red;
    view.FrameRect(60, 10, 80, 30);  // page rows 60..79
    // The bar does not tell the view by itself here, so the test connects the two.
    vBar.onValueChanged = [this] { view.ScrollbarYChanged(); };
    vBar.setValue(40);
    EXPECT_EQ(view.fLastScrollerY, 40);

    const QImage image = paintCanvas();
    // Page rows are 40 higher than canvas rows: the red inside is read at canvas row 30, which is
    // page row 70.
    EXPECT_EQ(at(image, 5, 0), QColor(Qt::green));
    EXPECT_EQ(at(image, 20, 30), QColor(Qt::red));
    EXPECT_EQ(at(image, 20, 20), QColor(Qt::black));  // the frame's top edge, page row 60
    EXPECT_EQ(at(image, 20, 19), QColor(Qt::white));

    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    view.GetClipRect(top, left, bottom, right);
    // The visible part runs from 40 to 40 + 300 = 340. Its right end is the page's 300, since
    // there is no horizontal bar.
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}), std::vector<int>({40, 0, 340, 300}));
}

TEST_F(ViewTest, ScrollingMovesControlsOnTheCanvas)
{
    auto &onCanvas = window.add<PushButton>(QStringLiteral("B"), 10, 100, 50, 20);
    view.IView(nullptr, &vBar, &canvas, 300, 1000);
    vBar.onValueChanged = [this] { view.ScrollbarYChanged(); };
    vBar.setValue(40);
    // Controls move against the scroll: 100 - 40 = 60. Going back to 0 must restore the old place,
    // so the moves may not pile up.
    EXPECT_EQ(onCanvas.top(), 60);
    vBar.setValue(0);
    EXPECT_EQ(onCanvas.top(), 100);
    // The bar is in the same window but does not lie on the canvas, so it must stay where it is.
    EXPECT_EQ(vBar.top(), 0);

    // Without its bar or canvas the view does not follow.
    TView bare;
    bare.ScrollbarYChanged();
    bare.ScrollbarXChanged();
    EXPECT_EQ(bare.fLastScrollerY, 0);
}

TEST_F(ViewTest, ClipRectIsMeasuredByTheBars)
{
    view.IView(&hBar, &vBar, &canvas, 200, 200);
    // The page fits, so IView has set the range to 0; the maximum is raised by hand to allow a
    // scroll value of 40.
    vBar.setMaximum(100);
    vBar.setValue(40);
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    view.GetClipRect(top, left, bottom, right);
    // The bars would allow 40 + 300 = 340 down and 400 across, but both ends are cut to the page's
    // 200.
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}), std::vector<int>({40, 0, 200, 200}));

    // Without bars the clip rectangle is the whole page, even where it is larger than the canvas.
    view.IView(nullptr, nullptr, &canvas, 700, 900);
    view.GetClipRect(top, left, bottom, right);
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}), std::vector<int>({0, 0, 900, 700}));
}

TEST_F(ViewTest, RefreshBackgroundPaintsOutsideThePage)
{
    view.IView(nullptr, &vBar, &canvas, 300, 200);
    // Leaves out the page copy, so the blue ground inside the page shows that refreshBackground
    // does not touch it.
    canvas.onPaint = [this](platform::Graphics &) { view.refreshBackground(); };
    QImage image = paintCanvas();
    EXPECT_EQ(at(image, 350, 250), kOffPage);  // the corner
    EXPECT_EQ(at(image, 100, 250), kOffPage);  // the strip below the page
    // A black line marks the page's lower edge, in the first row below the page.
    EXPECT_EQ(at(image, 0, 200), QColor(Qt::black));
    EXPECT_EQ(at(image, 300, 200), QColor(Qt::black));
    EXPECT_EQ(at(image, 100, 201), kOffPage);
    EXPECT_EQ(at(image, 350, 100), kUntouched);  // no horizontal bar: nothing right of the page
    EXPECT_EQ(at(image, 100, 100), kUntouched);

    // With a horizontal bar present the strip to the right is painted too, with its own black line
    // at column 300.
    view.IView(&hBar, &vBar, &canvas, 300, 200);
    image = paintCanvas();
    EXPECT_EQ(at(image, 350, 100), kOffPage);
    EXPECT_EQ(at(image, 300, 100), QColor(Qt::black));

    // Scrolled down, the strip below the page is left to the page copy.
    view.SetPicSize(300, 400);
    vBar.setMaximum(100);
    // At 50, canvas row 250 shows page row 300, still inside the page of 400 rows, so no filler
    // may cover it.
    vBar.setValue(50);
    image = paintCanvas();
    EXPECT_EQ(at(image, 100, 250), kUntouched);
}

TEST_F(ViewTest, ScrollPointIntoView)
{
    struct Case
    {
        QPoint point;
        bool scrolls;
    };
    // Visible: 400 wide (the horizontal bar's length) by 300 high, less 10 on each side.
    const std::vector<Case> cases = {
        {{200, 100}, false}, {{10, 10}, false},  {{389, 289}, false}, {{5, 100}, true},
        {{390, 100}, true},  {{200, 290}, true}, {{200, 9}, true},
    };
    for (const Case &c : cases) {
        view.IView(&hBar, &vBar, &canvas, 1000, 1000);
        // The bars go back to 0 for each row, because an earlier row may have moved them.
        hBar.setValue(0);
        vBar.setValue(0);
        view.ScrollPointIntoView(c.point.x(), c.point.y());
        const QPoint scrolled(hBar.value(), vBar.value());
        // When either coordinate is outside, both bars take the point's own values: (5, 100)
        // scrolls to 5 and 100, although only x was out of range.
        EXPECT_EQ(scrolled, c.scrolls ? c.point : QPoint(0, 0)) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(ViewTest, SavedGroupComesBackWhole)
{
    view.IView(nullptr, &vBar, &canvas, 300, 300);
    view.FrameRect(0, 0, 10, 10);
    // This keeps a second pointer to the same group, so the later comparison shows that the very
    // same object returns, not a copy.
    const auto before = view.fObjects;
    view.CanvasSave();
    view.FrameRect(0, 0, 20, 20);
    view.Line(0, 0, 5, 5);
    // Two shapes and not three: saving put an empty group in place of the one that holds the first
    // rectangle.
    EXPECT_EQ(view.fObjects->count(), 2);
    view.CanvasRestore();
    EXPECT_EQ(view.fObjects, before);
    EXPECT_EQ(view.fObjects->count(), 1);

    view.fScale = 2.0f;
    view.fInverseScale = 0.5f;
    // Both factors are set aside and replaced by 1, and EnableScaling must bring back the pair
    // together.
    view.DisableScaling();
    EXPECT_EQ(view.fScale, 1.0f);
    EXPECT_EQ(view.fInverseScale, 1.0f);
    view.EnableScaling();
    EXPECT_EQ(view.fScale, 2.0f);
    EXPECT_EQ(view.fInverseScale, 0.5f);
}

TEST_F(ViewTest, HooksOfThePlainView)
{
    // Overrides the redraw hook to show that the plain mouse command ends in exactly one call of
    // it, even for a view that was not given a canvas.
    struct Counting : TView
    {
        int redraws = 0;
        void ForceRedraw() override { ++redraws; }
    };
    view.IView(nullptr, &vBar, &canvas, 300, 300);
    view.FrameRect(0, 0, 10, 10);
    // On the plain view these hooks must leave the drawing as it is, hence the count of one
    // further down.
    view.DoMouseCommand(1, 2);
    view.DoSetupMenus();
    EXPECT_FALSE(view.BuildPopup());
    EXPECT_EQ(view.fObjects->count(), 1);

    Counting counting;
    counting.DoMouseCommand(0, 0);
    EXPECT_EQ(counting.redraws, 1);
}

// ---- Drawing primitives ----

class DrawingTest : public ViewTest
{
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the base must be called here or the paint
        // handler would not be set.
        ViewTest::SetUp();
        view.IView(nullptr, &vBar, &canvas, 300, 300);
    }
    int count() { return view.fObjects->count(); }
};

TEST_F(DrawingTest, ClosedShapesFollowTheFrameRecipe)
{
    struct Case
    {
        const char *name;
        std::function<void(TView &)> draw;
        QPointF position;
        QSizeF size;
    };
    // Arguments are top, left, bottom, right. FrameRect(10, 20, 30, 60) is 40 by 20, stored 2
    // smaller each way as 38 by 18 around its centre (40, 20). Ovals and round frames keep their
    // full size. Centres are rounded down: a side of 5 has its middle at 2, one of 21 at 10.
    const std::vector<Case> cases = {
        {"FrameRect", [](TView &v) { v.FrameRect(10, 20, 30, 60); }, {40, 20}, {38, 18}},
        {"FrameRect small", [](TView &v) { v.FrameRect(0, 0, 5, 5); }, {2, 2}, {3, 3}},
        {"FrameOval", [](TView &v) { v.FrameOval(0, 0, 10, 20); }, {10, 5}, {20, 10}},
        {"FrameRoundRect", [](TView &v) { v.FrameRoundRect(0, 0, 11, 21, 6, 8); }, {10, 5}, {21, 11}},
    };
    for (const Case &c : cases) {
        // A new group for each row keeps the shape to be checked at index 0.
        view.fObjects = std::make_shared<ShapeGroup>();
        view.fPenColor = Qt::blue;
        view.fFillColor = Qt::yellow;
        view.fPenWidth = 2;
        view.fOpacity = 60;
        c.draw(view);
        ASSERT_EQ(count(), 1) << c.name;
        const auto &s = shape<ClosedShape>(0);
        EXPECT_EQ(QPointF(s.x, s.y), c.position) << c.name;
        EXPECT_EQ(QSizeF(s.width, s.height), c.size) << c.name;
        EXPECT_EQ(s.fillColor, QColor(Qt::yellow)) << c.name;
        EXPECT_EQ(s.fillOpacity, 60) << c.name;
        EXPECT_EQ(s.borderColor, QColor(Qt::blue)) << c.name;
        // The opacity of 60 applies to the fill alone.
        EXPECT_EQ(s.borderOpacity, 100) << c.name;
        EXPECT_EQ(s.borderWidth, 2) << c.name;
        EXPECT_EQ(s.scale, 1) << c.name;
    }
    // The last row's shape is still in the group. The corner height is given before the width, as
    // with the frame's other arguments.
    EXPECT_EQ(shape<RoundedRectangleShape>(0).cornerHeight, 6);
    EXPECT_EQ(shape<RoundedRectangleShape>(0).cornerWidth, 8);

    view.fObjects = std::make_shared<ShapeGroup>();
    view.FrameOval(0, 0, 10, 20);
    EXPECT_EQ(shape<OvalShape>(0).segments, 40);
}

TEST_F(DrawingTest, ScaleMultipliesPositionsNotSizes)
{
    view.fScale = 2.0f;
    view.FrameRect(10, 20, 30, 60);
    view.Line(1, 2, 3, 4);
    const auto &rect = shape<RectangleShape>(0);
    // The centre (40, 20) doubles, while width and height stay as they were and the factor is
    // handed to the shape's own scale.
    EXPECT_EQ(QPointF(rect.x, rect.y), QPointF(80, 40));
    EXPECT_EQ(QSizeF(rect.width, rect.height), QSizeF(38, 18));
    EXPECT_EQ(rect.scale, 2);
    const auto &line = shape<CurveShape>(1);
    // Both ends of a line are positions, so both are multiplied.
    EXPECT_EQ(QLineF(line.x, line.y, line.x2, line.y2), QLineF(2, 4, 6, 8));
    // The pen is kept in scaled coordinates.
    EXPECT_EQ(QPointF(view.fPenPosX, view.fPenPosY), QPointF(6, 8));
}

TEST_F(DrawingTest, TextIsPlacedByItsLeftEndAndLineTop)
{
    TextMetricsScope metrics(1, 15);  // one pixel a character
    view.fTextFont = QStringLiteral("Helvetica");
    view.fTextSize = 12;
    view.fTextBold = true;
    view.fPenColor = Qt::red;
    view.fFillColor = Qt::green;
    view.TextOut(10, 20, QString(18, u'x'));
    view.TextOut(0, 20, QString(7, u'x'));
    const auto &s = shape<StringShape>(0);
    // The text is stored by its centre: 18 characters of one pixel put it at 10 + 9 = 19. Seven
    // characters from 0 give 3, as half of 7 is rounded down.
    EXPECT_EQ(QPointF(s.x, s.y), QPointF(19, 29));
    EXPECT_EQ(s.fillColor, QColor(Qt::red));  // text takes the pen colour
    EXPECT_EQ(s.textFont, QStringLiteral("Helvetica"));
    EXPECT_EQ(s.textSize, 12);
    EXPECT_TRUE(s.bold);
    EXPECT_FALSE(s.italic);
    EXPECT_EQ(shape<StringShape>(1).x, 3);
}

TEST_F(DrawingTest, StringWidthAndHeight)
{
    {
        // Made-up metrics: "a" is 100 wide and other text 40, and the height is the font size plus
        // 3.
        TextMetricsScope metrics([](const QFont &, const QString &t) { return t == "a" ? 100 : 40; },
                                 [](const QFont &f) { return f.pixelSize() + 3; });
        view.fTextSize = 14;
        EXPECT_EQ(view.StringWidth(QStringLiteral("a")), 100);
        // While printing, the adjustment of 1 adds a pixel to a width of 100 but none to 40, so it
        // is not a fixed number of pixels.
        view.fIsPrinting = true;
        view.fPrintFontAdjustment = 1;
        EXPECT_EQ(view.StringWidth(QStringLiteral("a")), 101);
        EXPECT_EQ(view.StringWidth(QStringLiteral("b")), 40);
        EXPECT_EQ(view.StringHeight(QStringLiteral("any")), 17);
        // The settings stay on the canvas.
        EXPECT_EQ(canvas.textSettings().pixelSize(), 14);
    }
    // The made-up metrics ended with the block, so the remaining checks use a real font.
    view.fTextFont = QStringLiteral("DejaVu Sans");
    EXPECT_EQ(view.StringHeight(QStringLiteral("i")), view.StringHeight(QStringLiteral("WWW gjpq")));
    EXPECT_GT(view.StringWidth(QStringLiteral("WWW")), view.StringWidth(QStringLiteral("i")));
}

TEST_F(DrawingTest, PenNormalKeepsFontAndPen)
{
    view.fTextFont = QStringLiteral("Times");
    view.fTextSize = 18;
    view.fTextItalic = true;
    view.fPenColor = Qt::red;
    view.fPenWidth = 4;
    view.fOpacity = 10;
    view.fDash = true;
    view.MoveTo(7, 8);
    // Resets style, colour, width, opacity and dash mode. The font, its size and the pen's
    // position must stay, or text after the call would change its look or its place.
    view.PenNormal();
    EXPECT_EQ(view.fTextFont, QStringLiteral("Times"));
    EXPECT_EQ(view.fTextSize, 18);
    EXPECT_FALSE(view.fTextItalic);
    EXPECT_EQ(view.fPenColor, QColor(Qt::black));
    EXPECT_EQ(view.fPenWidth, 1);
    EXPECT_EQ(view.fOpacity, 100);
    EXPECT_FALSE(view.fDash);
    EXPECT_EQ(QPointF(view.fPenPosX, view.fPenPosY), QPointF(7, 8));
}

TEST_F(DrawingTest, LinesAndDashes)
{
    view.fPenColor = Qt::blue;
    view.fPenWidth = 3;
    view.MoveTo(1, 2);
    view.LineTo(5, 6);
    const auto &line = shape<CurveShape>(0);
    EXPECT_EQ(QLineF(line.x, line.y, line.x2, line.y2), QLineF(1, 2, 5, 6));
    EXPECT_EQ(line.borderColor, QColor(Qt::blue));
    EXPECT_EQ(line.borderWidth, 3);

    view.fObjects = std::make_shared<ShapeGroup>();
    // With the default dash length of 3, dashes and gaps alternate: 0 to 3 and 6 to 9 are drawn,
    // and the next would start at 12, past the end. The pen still goes to the full end at 10.
    view.LineDash(0, 0, 10, 0);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(QLineF(shape<CurveShape>(0).x, 0, shape<CurveShape>(0).x2, 0), QLineF(0, 0, 3, 0));
    EXPECT_EQ(QLineF(shape<CurveShape>(1).x, 0, shape<CurveShape>(1).x2, 0), QLineF(6, 0, 9, 0));
    EXPECT_EQ(QPointF(view.fPenPosX, view.fPenPosY), QPointF(10, 0));

    view.LineDash(4, 4, 4, 4);  // nothing, and the pen stays
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(QPointF(view.fPenPosX, view.fPenPosY), QPointF(10, 0));

    // In dash mode LineTo dashes from the pen.
    view.fDash = true;
    view.LineTo(10, 10);
    // The ten pixels down from (10, 0) give two dashes again, on top of the two already there.
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(QPointF(view.fPenPosX, view.fPenPosY), QPointF(10, 10));

    // A dash length of 0 draws no dashes rather than never finishing.
    view.fDashLen = 0;
    view.LineDash(0, 0, 0, 50);
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(QPointF(view.fPenPosX, view.fPenPosY), QPointF(0, 50));
}

TEST_F(DrawingTest, PolygonsCloseOnTheirFirstPoint)
{
    view.PolygonClose();  // no point: nothing
    EXPECT_EQ(count(), 0);

    view.fFillColor = Qt::green;
    view.PolygonAdd(0, 0);
    view.PolygonAdd(10, 0);
    view.PolygonAdd(0, 10);
    // Closing adds the edge from the last point back to the first, so three points give three
    // segments.
    view.PolygonClose();
    ASSERT_EQ(count(), 1);
    const auto &figure = shape<FigureShape>(0);
    ASSERT_EQ(figure.segments.size(), 3u);
    EXPECT_EQ(figure.segments[2].from, QPointF(0, 10));
    EXPECT_EQ(figure.segments[2].to, QPointF(0, 0));
    EXPECT_EQ(figure.fillColor, QColor(Qt::green));
    EXPECT_EQ(QPointF(figure.x, figure.y), QPointF(0, 0));
    // The collected points are dropped after closing; otherwise they would become part of the next
    // polygon.
    EXPECT_EQ(view.fPolygonCount, 0);
    EXPECT_TRUE(view.fPolygonX.empty());

    // A single point still makes a figure, with one segment that starts and ends there.
    view.PolygonAdd(5, 5);
    EXPECT_EQ(view.fPolygonCount, 1);
    view.PolygonClose();
    const auto &single = shape<FigureShape>(1);
    ASSERT_EQ(single.segments.size(), 1u);
    EXPECT_EQ(single.segments[0].from, single.segments[0].to);
}

TEST_F(DrawingTest, HatchRectFansFromTheTopLeft)
{
    view.HatchRect(0, 0, 9, 9);
    ASSERT_EQ(count(), 7);  // the frame, three lines to the right edge, three from the top edge
    // Shape 3 is the last line of the first fan, from the corner to the right edge. Shape 6 ends
    // the second fan, from the top edge to the bottom left corner.
    EXPECT_EQ(QLineF(shape<CurveShape>(3).x, shape<CurveShape>(3).y, shape<CurveShape>(3).x2,
                     shape<CurveShape>(3).y2),
              QLineF(0, 0, 9, 6));
    EXPECT_EQ(QLineF(shape<CurveShape>(6).x, shape<CurveShape>(6).y, shape<CurveShape>(6).x2,
                     shape<CurveShape>(6).y2),
              QLineF(6, 0, 0, 9));
}

TEST_F(DrawingTest, DashModeFrames)
{
    view.fDash = true;
    view.fPenColor = Qt::blue;
    view.FrameRect(0, 0, 9, 12);
    const auto &rect = shape<RectangleShape>(0);
    // In dash mode the rectangle keeps its full 12 by 9, not 2 less. Its own outline takes the
    // fill colour, white here, and the blue lines are added as separate shapes.
    EXPECT_EQ(QSizeF(rect.width, rect.height), QSizeF(12, 9));
    EXPECT_EQ(rect.borderColor, QColor(Qt::white));
    EXPECT_GT(count(), 1);
    EXPECT_EQ(shape<CurveShape>(1).borderColor, QColor(Qt::blue));

    // A round frame's corners are halved on the way to the dashed form.
    view.fObjects = std::make_shared<ShapeGroup>();
    // The corner given as 20 is stored as 10, and the first dash starts at x = 5, half of that
    // again.
    view.FrameRoundRect(0, 0, 40, 40, 20, 20);
    EXPECT_EQ(shape<RoundedRectangleShape>(0).cornerWidth, 10);
    const auto &firstDash = shape<CurveShape>(1);
    EXPECT_EQ(QPointF(firstDash.x, firstDash.y), QPointF(5, 0));

    // A circle in dash mode: the oval in the fill colour and 31 dashes.
    view.fObjects = std::make_shared<ShapeGroup>();
    view.fFillColor = Qt::yellow;
    view.FrameOval(0, 0, 20, 20);
    // One oval and 31 lines make 32 shapes.
    ASSERT_EQ(count(), 32);
    const auto &circle = shape<OvalShape>(0);
    // The circle is stored one pixel smaller than its diameter of 20.
    EXPECT_EQ(QSizeF(circle.width, circle.height), QSizeF(19, 19));
    EXPECT_EQ(circle.borderColor, QColor(Qt::yellow));
    // The pen colour and dash mode must come out of the call unchanged, so that the next frame is
    // dashed the same way.
    EXPECT_EQ(view.fPenColor, QColor(Qt::blue));
    EXPECT_TRUE(view.fDash);
    const auto &dash = shape<CurveShape>(1);
    EXPECT_EQ(QPointF(dash.x, dash.y), QPointF(20, 10));  // from angle 0...
    // Dash ends are rounded to whole pixels: 10 + 10 cos 0.2 is about 19.8 and 10 + 10 sin 0.2
    // about 11.99, which gives (20, 12).
    EXPECT_EQ(QPointF(dash.x2, dash.y2),
              QPointF(std::lround(10 + 10 * std::cos(0.2)), std::lround(10 + 10 * std::sin(0.2))));

    // Not a circle: a solid oval in light grey, and the pen stays light grey.
    view.fObjects = std::make_shared<ShapeGroup>();
    view.FrameOval(0, 0, 10, 20);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(shape<OvalShape>(0).borderColor, QColor(200, 200, 200));
    EXPECT_EQ(view.fPenColor, QColor(200, 200, 200));

    // A dashed polygon: the figure outlined in the fill colour, then dashed edges.
    view.fObjects = std::make_shared<ShapeGroup>();
    // The oval before left the pen grey, so it is set to blue again for the polygon's edges.
    view.fPenColor = Qt::blue;
    view.PolygonAdd(0, 0);
    view.PolygonAdd(12, 0);
    view.PolygonAdd(0, 12);
    view.PolygonClose();
    EXPECT_EQ(shape<FigureShape>(0).borderColor, QColor(Qt::yellow));
    EXPECT_EQ(shape<FigureShape>(0).segments.size(), 3u);
    EXPECT_GT(count(), 3);
    EXPECT_EQ(shape<CurveShape>(1).borderColor, QColor(Qt::blue));
    EXPECT_EQ(view.fPenColor, QColor(Qt::blue));
    EXPECT_EQ(view.fPolygonCount, 0);
}

TEST_F(DrawingTest, ArcAnglesAndSweep)
{
    struct Case
    {
        QPoint from;
        QPoint to;
        double start;
        double sweep;
    };
    // Angles are in radians from the right-hand point and grow towards the bottom, since y points
    // down: (50, 100) is at 1.5708 and (50, 0) at -1.5708. The sweep is end less start, plus 6.28
    // if that is not positive. From the bottom to the right this gives 0 - 1.5708 + 6.28 = 4.7092,
    // and equal points give a full turn.
    const std::vector<Case> cases = {
        {{100, 50}, {50, 100}, 0, 1.5708},
        {{50, 100}, {100, 50}, 1.5708, 4.7092},
        {{100, 50}, {100, 50}, 0, 6.28},
        {{50, 0}, {50, 0}, -1.5708, 6.28},
        {{50, 0}, {100, 50}, -1.5708, 1.5708},
        {{50, 0}, {50, 100}, -1.5708, 3.1416},
        {{50, 100}, {50, 0}, 1.5708, 3.1384},  // 6.28 stands for a full turn
    };
    for (const Case &c : cases) {
        view.fObjects = std::make_shared<ShapeGroup>();
        view.Arc(0, 0, 100, 100, c.from.x(), c.from.y(), c.to.x(), c.to.y());
        const auto &arc = shape<ArcShape>(0);
        EXPECT_EQ(QPointF(arc.x, arc.y), QPointF(50, 50));
        EXPECT_EQ(QSizeF(arc.width, arc.height), QSizeF(100, 100));
        EXPECT_NEAR(arc.startAngle, c.start, 1e-4) << c.from.x() << "," << c.from.y();
        // The tolerance of 0.001 is still fine enough to tell 3.1384 from the exact half turn of
        // 3.1416.
        EXPECT_NEAR(arc.arcAngle, c.sweep, 1e-3) << c.from.x() << "," << c.from.y();
    }
}

TEST_F(DrawingTest, Pictures)
{
    QImage none;
    // An empty picture adds no shape at all, through either call.
    view.DrawIconAt(none, 0, 0);
    view.DrawPictureAt(none, 0, 0, 10, 10);
    EXPECT_EQ(count(), 0);

    struct Case
    {
        int size;
        QPointF position;
        double scale;
    };
    // Icons are fitted to 32 pixels: one of 128 gets the scale 32 / 128 = 0.25, and both sizes
    // have their centre at 16.
    for (const Case &c : std::vector<Case>{{32, {16, 16}, 1.0}, {128, {16, 16}, 0.25}}) {
        view.fObjects = std::make_shared<ShapeGroup>();
        QImage icon(c.size, c.size, QImage::Format_RGB32);
        icon.fill(Qt::white);
        // One red pixel on white shows that the mask clears the white corner but leaves the other
        // colour opaque.
        icon.setPixelColor(1, 1, Qt::red);
        view.DrawIconAt(icon, 0, 0);
        const auto &pixmap = shape<PixmapShape>(0);
        EXPECT_EQ(QPointF(pixmap.x, pixmap.y), c.position) << c.size;
        EXPECT_EQ(pixmap.scale, c.scale) << c.size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the caller's picture is masked";
        EXPECT_EQ(qAlpha(icon.pixel(1, 1)), 255);
    }

    view.fObjects = std::make_shared<ShapeGroup>();
    QImage photo(100, 50, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // The arguments are left, top, width and height. The picture itself is resized to 200 by 100,
    // and its centre lands at (100, 50).
    view.DrawPictureAt(photo, 0, 0, 200, 100);
    view.DrawPictureAt(photo, 10, 20, 100, 50);
    const auto &stretched = shape<PixmapShape>(0);
    EXPECT_EQ(stretched.image.size(), QSize(200, 100));
    EXPECT_EQ(stretched.image.pixelColor(150, 80), QColor(Qt::red));
    EXPECT_EQ(QPointF(stretched.x, stretched.y), QPointF(100, 50));
    // Placed at (10, 20) with its own size of 100 by 50, it has its centre at 10 + 50 = 60 and 20
    // + 25 = 45.
    EXPECT_EQ(QPointF(shape<PixmapShape>(1).x, shape<PixmapShape>(1).y), QPointF(60, 45));
    EXPECT_EQ(photo.pixelColor(0, 0), QColor(Qt::red));

    QImage tiny(16, 16, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    view.PlotTinyIcon(30, 40, tiny);
    // Here the given point is already the centre, so no half size is added, unlike with the other
    // two calls.
    EXPECT_EQ(QPointF(shape<PixmapShape>(2).x, shape<PixmapShape>(2).y), QPointF(30, 40));
    EXPECT_EQ(qAlpha(tiny.pixel(5, 5)), 0);

    view.SetBackgroundColor(Qt::cyan);
    // The colour is remembered as well as painted over the page, down to its last pixel.
    EXPECT_EQ(view.fPicColor, QColor(Qt::cyan));
    EXPECT_EQ(view.fPic.pixelColor(299, 299), QColor(Qt::cyan));
}

TEST_F(DrawingTest, LengthAdjustedName)
{
    // At one pixel a character, a width is simply the number of characters.
    TextMetricsScope metrics(1, 15);
    struct Case
    {
        QString name;
        int maxWidth;
        QString expected;
    };
    // A name that fits comes back whole. A shortened one keeps more of its start than of its end
    // and must be narrower than the limit, not equal to it: a limit of 7 gives "abc..j", which is
    // 6 wide. At 3 even "a.." is too wide, so nothing is left.
    const std::vector<Case> cases = {
        {"short", 10, "short"},
        {"abcdefghij", 10, "abcdefghij"},  // exactly as wide fits
        {"abcdefghij", 9, "abcd..ij"},     // a candidate 9 wide is refused, 8 is not
        {"abcdefghij", 7, "abc..j"},
        {"abcdefghij", 4, "a.."},
        {"abcdefghij", 3, ""},
        {"", -1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(view.LengthAdjustedName(c.name, c.maxWidth), c.expected)
            << c.name.toStdString() << " " << c.maxWidth;
}
