/*
 * Shows a page, as a picture or a plain colour with a group of vector shapes over it, in a canvas
 * moved by optional scroll bars, and tracks the mouse and modifier keys. IView must come first: it
 * ties the view to its canvas and bars, enables drawing, sizes the page and creates the shape
 * group. Painting goes through canvasGraphics, which gives graphics only while the canvas paints;
 * at other times a refresh merely asks for a repaint. The bars' values link the parts:
 * refreshCanvas subtracts them to place the page, while SetCtrlKeys adds them to turn a canvas
 * point into a page point.
 */
#include "view/t_view.h"

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/system_timing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::int32_t barValue(const platform::ScrollBar *bar) { return bar ? bar->value() : 0; }

// Moves a bar by a wheel's turn or a touchpad's pixels; false when the bar has nothing to scroll.
bool wheelBar(platform::ScrollBar *bar, std::int32_t angle, std::int32_t pixels, std::int32_t &rest)
{
    // A bar already at its end still takes the turn: the value is clamped and the result is true.
    if (!bar || !bar->isVisible() || bar->maximum() <= 0 || (angle == 0 && pixels == 0))
        return false;
    std::int32_t move = pixels;
    if (move == 0) {
        // The sum is in 120ths of a pixel. At 3 lines a notch, an angle of 15 gives 15 * 3 * 20 =
        // 900, so 7 pixels and a rest of 60; the next 15 gives 960, so 8 pixels and no rest.
        // Without the rest, slow turns would lose distance.
        const std::int32_t total = rest + angle * platform::wheelScrollLines() * TView::WheelLineHeight;
        move = total / 120;
        rest = total - move * 120;
    } else {
        // Exact pixels take over from notches, so a fraction left by earlier turns must not leak
        // into a later one.
        rest = 0;
    }
    bar->setValue(std::clamp(bar->value() - move, 0, bar->maximum()));
    return true;
}

} // namespace

TView::~TView()
{
    // A view that ran IView later may own the pointer by now, and it must stay in place then.
    if (ViewConst::gView == this)
        ViewConst::gView = nullptr;
}

void TView::IView(platform::ScrollBar *hBar, platform::ScrollBar *vBar, platform::Canvas *canvas,
                  std::int32_t width, std::int32_t height)
{
    fEnableDraw = true;
    fXScrollbar = hBar;
    fYScrollbar = vBar;
    fCanvas = canvas;
    if (canvas) {
        // m_self dies with the view, so a wheel event arriving afterwards fails to lock it and
        // returns false instead of reaching a destroyed object.
        canvas->onWheel = [self = std::weak_ptr<TView *>(m_self)](int ax, int ay, int px, int py) {
            const auto view = self.lock();
            return view && (*view)->Wheel(ax, ay, px, py);
        };
    }
    fPrintFontAdjustment = 0;
    ViewConst::gView = this;

    fOffPageColor = QColor(100, 100, 100);
    fPageEdgeColor = QColor(0, 0, 0);
    fDash = false;
    fDashLen = 3;
    fPolygonCount = 0;
    fPenWidth = 1;
    fPenColor = ViewConst::GetColor(QStringLiteral("0.0.0"));
    fFillColor = ViewConst::GetColor(QStringLiteral("255.255.255"));
    fScale = 1.0f;
    fInverseScale = 1.0f;
    fPicDepth = 32;
    fOpacity = 100;
    fPicColor = ViewConst::GetColor(QStringLiteral("255.255.255"));

    // SetPicSize passes fPicColor on as the background, so the colour is set above;
    // SetScrollbarScale reads the page size, so it comes after.
    SetPicSize(width, height);
    fObjects = std::make_shared<platform::ShapeGroup>();
    SetScrollbarScale();
}

void TView::SetPicSize(std::int32_t width, std::int32_t height)
{
    fPicWidth = width;
    fPicHeight = height;
    // Only 32-bit pages are made; a page without area is no picture, nor is a plain page.
    fPic = !m_plainPage && width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage();
    SetBackgroundColor(fPicColor);
}

// Gives each bar the part of the page that does not fit as its range. A page 1000 wide in a canvas
// 600 wide gets a maximum of 400 and a page step of 600; a page that fits gets 0, which also makes
// wheelBar ignore the bar. With no canvas or an empty page the bars keep their old ranges.
void TView::SetScrollbarScale()
{
    if (fPicWidth <= 0 || fPicHeight <= 0 || !fCanvas)
        return;
    if (fXScrollbar) {
        if (fCanvas->width() < fPicWidth) {
            fXScrollbar->setMaximum(fPicWidth - fCanvas->width());
            fXScrollbar->setPageStep(fCanvas->width());
        } else {
            fXScrollbar->setMaximum(0);
        }
    }
    if (fYScrollbar) {
        if (fCanvas->height() < fPicHeight) {
            fYScrollbar->setMaximum(fPicHeight - fCanvas->height());
            fYScrollbar->setPageStep(fCanvas->height());
        } else {
            fYScrollbar->setMaximum(0);
        }
    }
}

platform::Graphics *TView::canvasGraphics()
{
    // Before IView, or with no canvas, null comes back without any repaint being requested.
    if (!fEnableDraw || !fCanvas)
        return nullptr;
    platform::Graphics *g = fCanvas->activeGraphics();
    // Outside a paint the canvas repaints, and its paint handler comes back here.
    if (!g)
        fCanvas->invalidate();
    return g;
}

void TView::refreshCanvas(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    platform::Graphics *g = canvasGraphics();
    if (!g)
        return;
    // Must run before fObjects is read below, since a view may put off building its shapes until
    // this call.
    prepareShapes();
    std::int32_t left = std::min(x1, x2);
    std::int32_t top = std::min(y1, y2);
    std::int32_t width = std::abs(x2 - x1);
    std::int32_t height = std::abs(y2 - y1);
    // The rectangle arrives in canvas coordinates; adding the scroll values gives the matching
    // place in the page picture.
    std::int32_t sx = left + barValue(fXScrollbar);
    std::int32_t sy = top + barValue(fYScrollbar);
    const std::int32_t ox = -barValue(fXScrollbar);
    const std::int32_t oy = -barValue(fYScrollbar);

    // Cuts the copy at the page's far edge: with a page 900 wide, a scroll of 400 and a width of
    // 600, only 500 columns remain.
    if (sx + width > fPicWidth)
        width = fPicWidth - sx;
    if (sy + height > fPicHeight)
        height = fPicHeight - sy;
    // Nor is anything copied from before the page's first pixel.
    if (sx < 0) {
        // sx is negative here, so left moves right and width shrinks by the same amount. With left
        // -10 and a scroll of 4, sx is -6: left becomes -4, the width loses 6 and the copy starts
        // at 0.
        left -= sx;
        width += sx;
        sx = 0;
    }
    if (sy < 0) {
        top -= sy;
        height += sy;
        sy = 0;
    }
    if (width > 0 && height > 0 && m_plainPage)
        g->fillRect(QRect(left, top, width, height), fPicColor);
    else if (width > 0 && height > 0 && !fPic.isNull())
        g->drawImage(QRect(left, top, width, height), fPic, QRect(sx, sy, width, height));
    // The whole group is handed over, whatever rectangle was asked for, shifted by the negated
    // scroll values.
    if (fObjects)
        g->drawShapes(*fObjects, ox, oy);
}

void TView::refreshBackground()
{
    platform::Graphics *g = canvasGraphics();
    if (!g)
        return;
    const std::int32_t canvasWidth = fCanvas->width();
    const std::int32_t canvasHeight = fCanvas->height();
    g->save();
    g->setAntialiasing(false);
    g->setPen(fPageEdgeColor, 1);

    // The area both right of and below the page; it has a positive size only when the canvas is
    // larger than the page both ways.
    const QRect corner(fPicWidth, fPicHeight, canvasWidth - fPicWidth, canvasHeight - fPicHeight);
    if (corner.width() > 0 && corner.height() > 0)
        g->fillRect(corner, fOffPageColor);
    // The strip and edge line are placed at fPicWidth with no scroll value subtracted, which
    // matches the page's edge only while the bar stands at 0.
    if (fXScrollbar && fXScrollbar->value() == 0) {
        g->fillRect(QRect(fPicWidth, 0, canvasWidth, fPicHeight + 1), fOffPageColor);
        g->drawLine(fPicWidth, 0, fPicWidth, fPicHeight + 1);
    }
    if (fYScrollbar && fYScrollbar->value() == 0) {
        g->fillRect(QRect(0, fPicHeight, fPicWidth + 1, canvasHeight), fOffPageColor);
        g->drawLine(0, fPicHeight, fPicWidth, fPicHeight);
    }
    g->restore();
}

bool TView::Wheel(std::int32_t angleX, std::int32_t angleY, std::int32_t pixelX, std::int32_t pixelY)
{
    // Both calls are made before the results are joined; writing them straight into the || would
    // skip the vertical bar whenever the horizontal one moved.
    const bool x = wheelBar(fXScrollbar, angleX, pixelX, m_wheelRestX);
    const bool y = wheelBar(fYScrollbar, angleY, pixelY, m_wheelRestY);
    return x || y;
}

void TView::ScrollbarXChanged()
{
    if (!fCanvas || !fXScrollbar)
        return;
    const std::int32_t v = fXScrollbar->value();
    // The shift is old value less new: going from 100 to 130 passes -30. fLastScrollerX may be
    // updated only after this.
    fCanvas->scrollBy(fLastScrollerX - v, 0);
    fLastScrollerX = v;
    refreshCanvas(0, 0, fCanvas->width(), fCanvas->height());
    refreshBackground();
    fCanvas->invalidate();
}

void TView::ScrollbarYChanged()
{
    if (!fCanvas || !fYScrollbar)
        return;
    const std::int32_t v = fYScrollbar->value();
    fCanvas->scrollBy(0, fLastScrollerY - v);
    fLastScrollerY = v;
    refreshCanvas(0, 0, fCanvas->width(), fCanvas->height());
    refreshBackground();
    fCanvas->invalidate();
}

void TView::SetCtrlKeys(std::int32_t x, std::int32_t y, bool isClick)
{
    // A disabled bar still scrolls the picture, but the click is taken where it lies.
    ViewConst::GetMouseX = fXScrollbar && fXScrollbar->isEnabled() ? x + fXScrollbar->value() : x;
    ViewConst::GetMouseY = fYScrollbar && fYScrollbar->isEnabled() ? y + fYScrollbar->value() : y;

    const platform::KeyboardState keys = platform::keyboardState();
    ViewConst::IsCommandKeyDown = keys.command;
    ViewConst::IsControlKeyDown = keys.control;
    ViewConst::IsShiftKeyDown = keys.shift;
    ViewConst::IsOptionKeyDown = keys.option;
    ViewConst::IsMouseKeyDown = keys.mouseButton;

    if (!isClick)
        return;
    // Times are compared through ticksBetween rather than by plain subtraction; a move without a
    // click returns above and leaves the click history alone.
    const std::int32_t now = platform::tickCount();
    const std::int32_t previous = fLastTicks;
    fLastTicks = platform::tickCount();
    // The points compared include the scroll value of an enabled bar, so scrolling between two
    // clicks at one canvas spot prevents a double click.
    const bool isDouble = platform::ticksBetween(previous, now) < ViewConst::API_GetDblTime() &&
                          fLastGetMouseX == ViewConst::GetMouseX &&
                          fLastGetMouseY == ViewConst::GetMouseY;
    // Reads Doubleclick as the previous click left it, so it must precede the next line. Of three
    // quick clicks on one point, the second sets Doubleclick and the third sets both flags.
    ViewConst::TrippleClick = isDouble && ViewConst::Doubleclick;
    ViewConst::Doubleclick = isDouble;
    fLastGetMouseX = ViewConst::GetMouseX;
    fLastGetMouseY = ViewConst::GetMouseY;
}

void TView::GetClipRect(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right)
{
    // The visible extent is the length of the bars, which run along the canvas's edges.
    if (fXScrollbar) {
        left = fXScrollbar->value();
        right = std::min(fPicWidth, left + fXScrollbar->width());
    } else {
        left = 0;
        right = fPicWidth;
    }
    if (fYScrollbar) {
        top = fYScrollbar->value();
        bottom = std::min(fPicHeight, top + fYScrollbar->height());
    } else {
        top = 0;
        bottom = fPicHeight;
    }
}

void TView::GetExtentRect(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right)
{
    top = 0;
    left = 0;
    bottom = fPicHeight;
    right = fPicWidth;
}

void TView::ScrollPointIntoView(std::int32_t x, std::int32_t y)
{
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    GetClipRect(top, left, bottom, right);
    // The inset makes a point within 10 pixels of the visible edge count as out of view, so it
    // scrolls too.
    ViewConst::InsetRect(top, left, bottom, right, 10, 10);
    if (ViewConst::PtInRect(top, left, bottom, right, x, y))
        return;
    // The bars' own change handling repaints.
    if (fXScrollbar)
        fXScrollbar->setValue(static_cast<std::int32_t>(std::lround(x * fScale)));
    if (fYScrollbar)
        fYScrollbar->setValue(static_cast<std::int32_t>(std::lround(y * fScale)));
}

void TView::DisableScaling()
{
    // There is one saved pair, so calls must not nest: a second call would save 1.0 over the real
    // scale.
    fSaveScale = fScale;
    fSaveInverseScale = fInverseScale;
    fScale = 1.0f;
    fInverseScale = 1.0f;
}

void TView::EnableScaling()
{
    fScale = fSaveScale;
    fInverseScale = fSaveInverseScale;
}

void TView::CanvasSave()
{
    // Only one group can be put aside; drawing then goes into a fresh one until CanvasRestore
    // drops it.
    fSavedObjects = fObjects;
    fObjects = std::make_shared<platform::ShapeGroup>();
}

void TView::CanvasRestore() { fObjects = fSavedObjects; }

void TView::DoMouseCommand(std::int32_t x, std::int32_t y)
{
    (void)x;
    (void)y;
    ForceRedraw();
}

void TView::DoSetupMenus()
{
    if (fDocument)
        fDocument->DoSetupMenus();
}
