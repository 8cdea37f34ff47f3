/*
 * Turns drawing calls into shapes: each primitive takes unscaled view coordinates, applies the
 * current pen, fill and text settings, and appends its result to fObjects, which must exist by
 * then. Positions are multiplied by fScale here, while frames, texts and pictures keep their
 * unscaled size and carry the scale with them. Shapes appended later lie on earlier ones, so
 * backgrounds go first. With fDash set, the frames, LineTo and PolygonClose switch to variants
 * that lay down a plain shape and build the dashes over it from short solid lines.
 */
#include "view/t_view.h"

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/picture_scaling.h"
#include "platform/text_metrics.h"
#include "platform/yield.h"

#include <algorithm>
#include <cmath>

namespace {

// Two pi to two decimals; the arc and circle code compares and adds angles in radians with it.
constexpr float kFullTurn = 6.28f;
constexpr std::int32_t kSegments = 40;

// The frame recipe: centred on the rectangle (whole-pixel halves), the size unscaled, filled
// and bordered from the pen.
template <class T>
std::shared_ptr<T> frameShape(const TView &view, std::int32_t top, std::int32_t left,
                              std::int32_t bottom, std::int32_t right, std::int32_t width,
                              std::int32_t height)
{
    // The halving is done in whole numbers before scaling: left 10 and right 25 give 17, which at
    // scale 2 puts the centre at 34.
    auto shape = std::make_shared<T>();
    shape->x = static_cast<float>((left + right) / 2) * view.fScale;
    shape->y = static_cast<float>((top + bottom) / 2) * view.fScale;
    shape->width = width;
    shape->height = height;
    shape->fillOpacity = view.fOpacity;
    shape->fillColor = view.fFillColor;
    shape->borderOpacity = 100;
    shape->borderColor = view.fPenColor;
    shape->borderWidth = view.fPenWidth;
    shape->scale = view.fScale;
    return shape;
}

// Joins each stored point to the next, so n points give n - 1 segments. The figure closes only if
// the caller has already added the first point again at the end.
std::shared_ptr<platform::FigureShape> polygonFigure(const TView &view)
{
    auto figure = std::make_shared<platform::FigureShape>();
    for (std::int32_t i = 1; i <= view.fPolygonCount - 1; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        figure->addSegment(static_cast<float>(view.fPolygonX[at]) * view.fScale,
                           static_cast<float>(view.fPolygonY[at]) * view.fScale,
                           static_cast<float>(view.fPolygonX[at + 1]) * view.fScale,
                           static_cast<float>(view.fPolygonY[at + 1]) * view.fScale);
        platform::yield();
    }
    return figure;
}

} // namespace

// Resets colours, line width, opacity, text style and dashing. The font, its size, the scale and
// the pen position stay as they are.
void TView::PenNormal()
{
    fPenColor = ViewConst::GetColor(QStringLiteral("0.0.0"));
    fPenWidth = 1;
    fFillColor = ViewConst::GetColor(QStringLiteral("255.255.255"));
    fOpacity = 100;
    fTextItalic = false;
    fTextBold = false;
    fTextUnderline = false;
    fDash = false;
}

// Takes the left and top of the text, but the shape is placed by its centre, so the text is
// measured first. With text size 12 the centre lies (12 + 6) / 2 = 9 below y. The text takes the
// pen colour, not the fill colour.
void TView::TextOut(std::int32_t x, std::int32_t y, const QString &text)
{
    auto shape = std::make_shared<platform::StringShape>();
    shape->scale = fScale;
    shape->text = text;
    shape->italic = fTextItalic;
    shape->bold = fTextBold;
    shape->underline = fTextUnderline;
    shape->textFont = fTextFont;
    shape->textSize = fTextSize;
    const std::int32_t w = StringWidth(text);
    shape->x = static_cast<float>(x + w / 2) * fScale;
    shape->y = static_cast<float>(y + (fTextSize + 6) / 2) * fScale;
    shape->fillOpacity = fOpacity;
    shape->fillColor = fPenColor;
    fObjects->append(shape);
}

namespace {

// The same settings that StringWidth and StringHeight give the canvas, for measuring when there is
// none.
QFont viewFont(const TView &view)
{
    return platform::textFont(view.fTextFont, view.fTextSize, view.fTextBold, view.fTextItalic,
                              view.fTextUnderline);
}

} // namespace

// The unscaled width of the text in the current font and style, taken from the cache when one is
// set. The key holds the text, font, size and style but not the print settings, so one cache
// should serve only one state of fIsPrinting and fPrintFontAdjustment.
std::int32_t TView::StringWidth(const QString &text)
{
    QString key;
    if (m_widthCache) {
        key = text;
        // The separator keeps neighbouring parts from running together. The last character packs
        // the style into one digit: bold 1, italic 2 and underline 4, so bold underlined text ends
        // in 5.
        key += QChar(0x1F) + fTextFont + QChar(0x1F) + QString::number(fTextSize) + QChar(0x1F) +
               QChar(u'0' + (fTextBold ? 1 : 0) + (fTextItalic ? 2 : 0) + (fTextUnderline ? 4 : 0));
        if (const auto it = m_widthCache->find(key); it != m_widthCache->end())
            return it->second;
    }
    std::int32_t w = 0;
    if (fCanvas) {
        // The canvas measures with its own settings, which may be left from other text, so they
        // are set before each measurement.
        fCanvas->setTextSettings(fTextFont, fTextSize, fTextBold, fTextItalic, fTextUnderline);
        w = fCanvas->stringWidth(text);
    } else {
        w = platform::textWidth(viewFont(*this), text);
    }
    // Printed text is given a corrected width: 200 with an adjustment of 0.5 becomes 200 * 0.5 *
    // 1.01 = 101. An adjustment of 0 means no correction.
    if (fIsPrinting && fPrintFontAdjustment != 0)
        w = static_cast<std::int32_t>(std::lround(w * fPrintFontAdjustment * 1.01));
    if (m_widthCache)
        m_widthCache->emplace(key, w);
    return w;
}

// Depends on the font settings alone; the text has no influence on the result.
std::int32_t TView::StringHeight(const QString &text)
{
    (void)text;
    if (fCanvas) {
        fCanvas->setTextSettings(fTextFont, fTextSize, fTextBold, fTextItalic, fTextUnderline);
        return fCanvas->textHeight();
    }
    return platform::textHeight(viewFont(*this));
}

void TView::FrameRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
{
    if (fDash) {
        FrameRectDash(top, left, bottom, right);
        return;
    }
    // The solid frame is 2 smaller each way than the rectangle, so a rectangle 40 wide gives a
    // shape 38 wide about the same centre.
    fObjects->append(frameShape<platform::RectangleShape>(*this, top, left, bottom, right,
                                                          right - left - 2, bottom - top - 2));
}

void TView::FrameRoundRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                           std::int32_t cornerHeight, std::int32_t cornerWidth)
{
    if (fDash) {
        // The dashed variant receives half the corner sizes, whereas the solid shape below takes
        // them whole.
        FrameRoundRectDash(top, left, bottom, right, cornerHeight / 2, cornerWidth / 2);
        return;
    }
    auto shape = frameShape<platform::RoundedRectangleShape>(*this, top, left, bottom, right,
                                                             right - left, bottom - top);
    shape->cornerHeight = cornerHeight;
    shape->cornerWidth = cornerWidth;
    fObjects->append(shape);
}

void TView::FrameOval(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
{
    // Only a circle can be dashed, since FrameCircleDash works from a single radius. Other ovals
    // get a solid light grey outline instead.
    if (fDash) {
        if (right - left == bottom - top) {
            FrameCircleDash(top, left, bottom, right);
            return;
        }
        fPenColor = ViewConst::GetColor(QStringLiteral("200.200.200"));
    }
    auto shape = frameShape<platform::OvalShape>(*this, top, left, bottom, right, right - left,
                                                 bottom - top);
    shape->segments = kSegments;
    fObjects->append(shape);
}

void TView::HatchRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
{
    // The frame comes first because its fill would otherwise cover the lines.
    FrameRect(top, left, bottom, right);
    for (std::int32_t y = top; y < bottom; y += 3) {
        Line(left, top, right, y);
        platform::yield();
    }
    for (std::int32_t x = left; x < right; x += 3) {
        Line(x, top, left, bottom);
        platform::yield();
    }
}

// The pen position is kept scaled, so code that needs view coordinates must divide by fScale, as
// LineTo does.
void TView::MoveTo(std::int32_t x, std::int32_t y)
{
    fPenPosX = static_cast<float>(x) * fScale;
    fPenPosY = static_cast<float>(y) * fScale;
}

void TView::LineTo(std::int32_t x, std::int32_t y)
{
    if (fDash) {
        // LineDash scales its points itself, so the stored position is first brought back to view
        // coordinates: 30 at scale 2 becomes 15.
        LineDash(static_cast<std::int32_t>(fPenPosX / fScale),
                 static_cast<std::int32_t>(fPenPosY / fScale), x, y);
        return;
    }
    auto curve = std::make_shared<platform::CurveShape>();
    curve->scale = fScale;
    curve->x = fPenPosX;
    curve->y = fPenPosY;
    curve->x2 = static_cast<float>(x) * fScale;
    curve->y2 = static_cast<float>(y) * fScale;
    curve->borderColor = fPenColor;
    curve->borderWidth = fPenWidth;
    fObjects->append(curve);
    // The pen ends where the line does, so that successive calls join up.
    fPenPosX = static_cast<float>(curve->x2);
    fPenPosY = static_cast<float>(curve->y2);
}

// Ignores fDash and always draws solid. LineDash relies on this, as it makes every dash with this
// method.
void TView::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    auto curve = std::make_shared<platform::CurveShape>();
    curve->order = 0;
    curve->scale = fScale;
    curve->x = static_cast<float>(x1) * fScale;
    curve->y = static_cast<float>(y1) * fScale;
    curve->x2 = static_cast<float>(x2) * fScale;
    curve->y2 = static_cast<float>(y2) * fScale;
    curve->borderColor = fPenColor;
    curve->borderWidth = fPenWidth;
    fObjects->append(curve);
    fPenPosX = static_cast<float>(x2) * fScale;
    fPenPosY = static_cast<float>(y2) * fScale;
}

// The count grows first and both lists are resized to it, which keeps the three in step.
void TView::PolygonAdd(std::int32_t x, std::int32_t y)
{
    ++fPolygonCount;
    fPolygonX.resize(static_cast<std::size_t>(fPolygonCount));
    fPolygonY.resize(static_cast<std::size_t>(fPolygonCount));
    fPolygonX.back() = x;
    fPolygonY.back() = y;
}

// Closes the outline, appends it and empties the point list, so the next PolygonAdd starts a new
// polygon. Without points nothing happens.
void TView::PolygonClose()
{
    if (fPolygonCount == 0)
        return;
    if (fDash) {
        PolygonCloseDash();
        return;
    }
    // The coordinates are passed by value, so resizing the lists inside PolygonAdd cannot disturb
    // them.
    PolygonAdd(fPolygonX.front(), fPolygonY.front());
    auto figure = polygonFigure(*this);
    figure->borderOpacity = 100;
    figure->borderColor = fPenColor;
    figure->borderWidth = fPenWidth;
    figure->fillOpacity = fOpacity;
    figure->fillColor = fFillColor;
    fObjects->append(figure);
    fPolygonCount = 0;
    fPolygonX.clear();
    fPolygonY.clear();
}

// Draws dashes and gaps of equal length, fDashLen each, starting with a dash, and leaves the pen
// at the end point.
void TView::LineDash(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // Equal points have length 0, which the steps below would divide by.
    if (x1 == x2 && y1 == y2)
        return;
    const double minX = std::min(x1, x2), maxX = std::max(x1, x2);
    const double minY = std::min(y1, y2), maxY = std::max(y1, y2);
    // The step is the line's direction stretched to fDashLen: from (0, 0) to (30, 40) the length
    // is 50, so a dash length of 5 gives a step of (3, 4).
    const double len = std::sqrt(double(x2 - x1) * (x2 - x1) + double(y2 - y1) * (y2 - y1));
    const double stepX = (x2 - x1) / len * fDashLen;
    const double stepY = (y2 - y1) / len * fDashLen;
    // The box between the two end points works for lines running in any direction, as neither end
    // needs to be the smaller one.
    auto inside = [&](double x, double y) { return x >= minX && x <= maxX && y >= minY && y <= maxY; };

    // A dash length of 0 would never leave the start: no dashes then.
    if (fDashLen != 0) {
        double px = x1, py = y1;
        bool draw = true;
        // A piece is drawn only when both its ends lie within the line. From 0 to 10 with a dash
        // length of 4, 0 to 4 is drawn, 4 to 8 is the gap, and the loop stops because the next
        // piece would end at 12.
        while (inside(px, py) && inside(px + stepX, py + stepY)) {
            if (draw)
                Line(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py),
                     static_cast<std::int32_t>(px + stepX), static_cast<std::int32_t>(py + stepY));
            draw = !draw;
            px += stepX;
            py += stepY;
            platform::yield();
        }
    }
    // Line has moved the pen to the end of the last dash, which can fall short of the end point.
    fPenPosX = static_cast<float>(x2) * fScale;
    fPenPosY = static_cast<float>(y2) * fScale;
}

void TView::FrameRectDash(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
{
    auto shape = frameShape<platform::RectangleShape>(*this, top, left, bottom, right, right - left,
                                                      bottom - top);
    // A white border under the dashes makes the gaps between them show white.
    shape->borderColor = ViewConst::GetColor(QStringLiteral("255.255.255"));
    fObjects->append(shape);
    LineDash(left, top, right, top);
    LineDash(right, top, right, bottom);
    LineDash(right, bottom, left, bottom);
    LineDash(left, bottom, left, top);
}

// The corners are cut straight rather than rounded in the dashed outline, which runs clockwise
// from the top edge.
void TView::FrameRoundRectDash(std::int32_t top, std::int32_t left, std::int32_t bottom,
                               std::int32_t right, std::int32_t cornerHeight, std::int32_t cornerWidth)
{
    auto shape = frameShape<platform::RoundedRectangleShape>(*this, top, left, bottom, right,
                                                             right - left, bottom - top);
    shape->cornerHeight = cornerHeight;
    shape->cornerWidth = cornerWidth;
    shape->borderColor = ViewConst::GetColor(QStringLiteral("255.255.255"));
    fObjects->append(shape);
    // The cut is half the corner size given here. A corner height of 16 passed to FrameRoundRect
    // arrives as 8 and cuts 4 off the side.
    const std::int32_t h = cornerHeight / 2;
    const std::int32_t w = cornerWidth / 2;
    LineDash(left + w, top, right - w, top);
    LineDash(right - w, top, right, top + h);
    LineDash(right, top + h, right, bottom - h);
    LineDash(right, bottom - h, right - w, bottom);
    LineDash(right - w, bottom, left + w, bottom);
    LineDash(left + w, bottom, left, bottom - h);
    LineDash(left, bottom - h, left, top + h);
    LineDash(left, top + h, left + w, top);
}

// Lays down a filled disc, then draws every other short chord around its edge. The radius comes
// from the height alone, so the rectangle should be square.
void TView::FrameCircleDash(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
{
    const QColor pen = fPenColor;
    // frameShape takes the border colour from the pen, so the pen borrows the fill colour for the
    // disc and gets its own back before the chords are drawn.
    fPenColor = fFillColor;
    auto shape = frameShape<platform::OvalShape>(*this, top, left, bottom, right, right - left - 1,
                                                 bottom - top - 1);
    shape->segments = kSegments;
    fObjects->append(shape);
    fPenColor = pen;

    // With dashing on, LineTo would break each chord up again through LineDash. It is switched
    // back on at the end, the state in which FrameOval calls this method.
    fDash = false;
    const std::int32_t cx = (left + right) / 2;
    const std::int32_t cy = (bottom + top) / 2;
    const std::int32_t r = (bottom - top) / 2;
    MoveTo(cx + r, cy);
    bool draw = true;
    // The pen starts at angle 0, so the first chord spans 0.2 and the later chords and gaps 0.1
    // each. With r = 10 the first point has dy = 1.99 and dx = 9.80, which round to (cx + 10, cy +
    // 2).
    for (float a = 0.2f; a <= kFullTurn; a += 0.1f) {
        const double dy = r * std::sin(double(a));
        // Rounding could make the difference slightly negative, and its square root would then not
        // be a number.
        const double dx = std::sqrt(std::max(0.0, double(r) * r - dy * dy));
        const auto py = static_cast<std::int32_t>(cy + std::lround(dy));
        // The root gives only the size of dx. Between a quarter and three quarters of a turn the
        // point lies left of the centre, so dx is subtracted there.
        const auto px = static_cast<std::int32_t>(a > 1.57f && a < 4.71f ? cx - std::lround(dx)
                                                                         : cx + std::lround(dx));
        if (draw)
            LineTo(px, py);
        else
            MoveTo(px, py);
        draw = !draw;
        platform::yield();
    }
    fDash = true;
}

// Fills the polygon with a border in the fill colour, then dashes each side over it. The point
// list is still needed for the sides and is emptied only afterwards.
void TView::PolygonCloseDash()
{
    if (fPolygonCount == 0)
        return;
    const QColor pen = fPenColor;
    fPenColor = fFillColor;
    PolygonAdd(fPolygonX.front(), fPolygonY.front());
    auto figure = polygonFigure(*this);
    figure->borderOpacity = 100;
    figure->borderColor = fFillColor;
    figure->borderWidth = fPenWidth;
    figure->fillColor = fFillColor;
    fObjects->append(figure);
    // The dashes take the pen colour, so it must be restored before the loop.
    fPenColor = pen;

    for (std::int32_t i = 1; i <= fPolygonCount - 1; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        LineDash(fPolygonX[at], fPolygonY[at], fPolygonX[at + 1], fPolygonY[at + 1]);
    }
    fPolygonCount = 0;
    fPolygonX.clear();
    fPolygonY.clear();
}

// The rectangle bounds the whole ellipse; the points (sx, sy) and (ex, ey) set only the directions
// from its centre in which the arc starts and ends.
void TView::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                std::int32_t sx, std::int32_t sy, std::int32_t ex, std::int32_t ey)
{
    auto arc = std::make_shared<platform::ArcShape>();
    arc->segments = kSegments;
    arc->x = static_cast<float>((left + right) / 2) * fScale;
    arc->y = static_cast<float>((top + bottom) / 2) * fScale;
    arc->width = right - left;
    arc->height = bottom - top;
    arc->fillOpacity = fOpacity;
    arc->fillColor = fFillColor;
    arc->borderOpacity = 100;
    arc->borderColor = fPenColor;
    arc->borderWidth = fPenWidth;
    arc->scale = fScale;

    // atan2 gives angles from -pi to pi, so an arc may cross the jump between the two. The
    // branches below find the sweep from start to end in the direction of growing angles.
    const double start = std::atan2(sy - arc->y, sx - arc->x);
    double end = std::atan2(ey - arc->y, ex - arc->x);
    double sweep = 0;
    // Both negative: an end at or before the start is moved on by a turn. Start -1 and end -2 give
    // 4.28 - (-1) = 5.28.
    if (start < 0 && end < 0) {
        if (end <= start)
            end += kFullTurn;
        sweep = end - start;
    } else if (start < 0) {
        // The arc passes through angle 0: start -1 and end 1 give 1 + 1 = 2.
        sweep = std::abs(start) + end;
    } else if (end < 0) {
        // The arc passes the jump at pi: start 1 and end -1 give 5.28 - 1 = 4.28.
        sweep = (kFullTurn - start) + end;
    } else {
        // Neither is negative: start 2 and end 1 go the long way round, 4.28 + 1 = 5.28. Equal
        // angles give a full turn.
        sweep = end <= start ? (kFullTurn - start) + end : end - start;
    }
    arc->startAngle = start;
    arc->arcAngle = sweep;
    fObjects->append(arc);
}

// Here (x, y) is the icon's top left corner, unlike in PlotTinyIcon. The white is cleared in the
// caller's own image, not in a copy.
void TView::DrawIconAt(QImage &picture, std::int32_t x, std::int32_t y)
{
    if (picture.isNull())
        return;
    platform::makeWhiteTransparent(picture);
    auto pixmap = std::make_shared<platform::PixmapShape>();
    pixmap->image = picture;
    pixmap->fillOpacity = fOpacity;
    pixmap->fillColor = fFillColor;
    const std::int32_t w = picture.width();
    const std::int32_t h = picture.height();
    // The shape is placed by its centre: a 32 pixel icon at x = 100 is centred on 116.
    if (w == 32) {
        pixmap->scale = fScale;
        pixmap->x = static_cast<float>(x + w / 2) * fScale;
        pixmap->y = static_cast<float>(y + h / 2) * fScale;
    } else {
        // A large icon shows at a quarter of its size.
        pixmap->scale = fScale / 4;
        // An eighth of the width is half of the quarter shown, so a 128 pixel icon at x = 100 is
        // also centred on 116 and covers the same 32 pixels.
        pixmap->x = static_cast<float>(x + w / 8) * fScale;
        pixmap->y = static_cast<float>(y + h / 8) * fScale;
    }
    fObjects->append(pixmap);
}

// Fits the picture to exactly width by height, without keeping its proportions by itself. The
// caller's picture is not changed, and nothing is drawn when it is null or scaling yields no
// picture.
void TView::DrawPictureAt(const QImage &picture, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height)
{
    if (picture.isNull())
        return;
    QImage used = picture;
    if (picture.width() != width || picture.height() != height) {
        used = platform::scaledPicture(picture, width, height);
        if (used.isNull())
            return;
    }
    auto pixmap = std::make_shared<platform::PixmapShape>();
    pixmap->image = used;
    pixmap->fillOpacity = fOpacity;
    pixmap->fillColor = fFillColor;
    pixmap->scale = fScale;
    pixmap->x = static_cast<float>(x + used.width() / 2) * fScale;
    pixmap->y = static_cast<float>(y + used.height() / 2) * fScale;
    fObjects->append(pixmap);
}

// Here (x, y) is already the centre, so no half size is added.
void TView::PlotTinyIcon(std::int32_t x, std::int32_t y, QImage &picture)
{
    platform::makeWhiteTransparent(picture);
    auto pixmap = std::make_shared<platform::PixmapShape>();
    pixmap->image = picture;
    pixmap->x = static_cast<float>(x) * fScale;
    pixmap->y = static_cast<float>(y) * fScale;
    pixmap->scale = fScale;
    fObjects->append(pixmap);
}

// Filling wipes whatever the picture held, so this belongs before drawing. Without a picture the
// colour is only remembered.
void TView::SetBackgroundColor(const QColor &color)
{
    fPicColor = color;
    if (!fPic.isNull())
        fPic.fill(color);
}

// Shortens a name that is too wide by replacing its middle with two dots. The result is the last
// candidate narrower than maxWidth, or empty when even the first letter with the dots is not.
QString TView::LengthAdjustedName(const QString &name, std::int32_t maxWidth)
{
    if (StringWidth(name) <= maxWidth)
        return name;
    const auto n = static_cast<std::int32_t>(name.size());
    std::int32_t head = 1;
    std::int32_t tail = n + 1;
    bool flag = false;
    QString candidate = name.left(1) + QStringLiteral("..");
    QString result;
    // Once the two ends would meet the candidate holds the whole name, which is too wide.
    while (head <= n && tail >= 1 && StringWidth(candidate) < maxWidth) {
        result = candidate;
        flag = !flag;
        if (flag)
            ++head;
        else
            --tail;
        // The ends grow in turn, the head first: for "abcdef" the candidates are "a..", "ab..",
        // "ab..f", "abc..f". The tail starts at n + 1, where mid gives an empty string.
        candidate = name.left(head) + QStringLiteral("..") + name.mid(tail - 1);
        platform::yield();
    }
    return result;
}
