/*
 * Paints a tree of shapes through QPainter. A group places itself, works out which part of its own
 * coordinates the device shows, and paints in order the shapes that may reach it. Closed shapes,
 * figures, text and pictures draw around a local origin that ShapePainter sets up, while straight
 * lines stay in their parent's coordinates. Colours pass through withOpacity, where an invalid
 * colour means that nothing is drawn.
 */
#include "platform/vector_shapes.h"

#include "platform/text_metrics.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

QColor withOpacity(const QColor &color, int opacity)
{
    // Callers test isValid() to skip drawing. The opacity scales the colour's own alpha: an alpha
    // of 0.5 at 50 percent becomes 0.25, and anything above 100 counts as 100.
    if (opacity <= 0 || !color.isValid())
        return QColor();
    QColor c = color;
    c.setAlphaF(c.alphaF() * std::min(opacity, 100) / 100.0);
    return c;
}

// Saves the painter, moves it to the shape's position and scale, and smooths edges.
class ShapePainter
{
public:
    ShapePainter(QPainter &painter, const Shape &shape, bool smooth = true) : m_painter(painter)
    {
        m_painter.save();
        // Moving before scaling keeps x and y in the parent's units; only what is drawn afterwards
        // is scaled.
        m_painter.translate(shape.x, shape.y);
        m_painter.scale(shape.scale, shape.scale);
        m_painter.setRenderHint(QPainter::Antialiasing, smooth);
    }
    ~ShapePainter() { m_painter.restore(); }
    ShapePainter(const ShapePainter &) = delete;
    ShapePainter &operator=(const ShapePainter &) = delete;

private:
    QPainter &m_painter;
};

void fillAndStroke(QPainter &painter, const QPainterPath &fill, const QColor &fillColor,
                   const QPainterPath &border, const QColor &borderColor, double borderWidth)
{
    if (fillColor.isValid())
        painter.fillPath(fill, fillColor);
    if (borderColor.isValid() && borderWidth > 0) {
        QPen pen(borderColor, borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(border, pen);
    }
}

double toQtDegrees(double radians)
{
    // Our angles turn toward positive y; the painter's turn the other way.
    return -radians * 180.0 / std::numbers::pi;
}

} // namespace

Shape::~Shape() = default;

QColor Shape::effectiveFill() const { return withOpacity(fillColor, fillOpacity); }

QColor Shape::effectiveBorder() const { return withOpacity(borderColor, borderOpacity); }

QFont StringShape::font() const
{
    return platform::textFont(textFont, textSize, bold, italic, underline);
}

void StringShape::paint(QPainter &painter) const
{
    const QColor color = effectiveFill();
    if (!color.isValid() || text.isEmpty())
        return;
    ShapePainter sp(painter, *this);
    const QFont f = font();
    painter.setFont(f);
    painter.setPen(color);
    painter.drawText(QPointF(-textWidth(f, text) / 2.0, 0), text);
}

// A width of 5 runs from -2 to 3, so the left edge stays on a whole coordinate for odd widths too.
QRectF ClosedShape::localRect() const
{
    // Whole-pixel halves, as the callers centre their shapes.
    return QRectF(-std::floor(width / 2), -std::floor(height / 2), width, height);
}

QRectF ClosedShape::borderRect() const
{
    // The pen straddles its path. With width 10 and a border of 1 the path runs from -5.5 to 5.5
    // and the stroke covers -6 to -5 and 5 to 6, just outside the fill.
    const double half = borderWidth / 2;
    return localRect().adjusted(-half, -half, half, half);
}

void RectangleShape::paint(QPainter &painter) const
{
    ShapePainter sp(painter, *this);
    QPainterPath fill, border;
    fill.addRect(localRect());
    border.addRect(borderRect());
    fillAndStroke(painter, fill, effectiveFill(), border, effectiveBorder(), borderWidth);
}

void RoundedRectangleShape::paint(QPainter &painter) const
{
    ShapePainter sp(painter, *this);
    const double rx = std::max(0.0, cornerWidth / 2);
    const double ry = std::max(0.0, cornerHeight / 2);
    const double half = borderWidth / 2;
    QPainterPath fill, border;
    fill.addRoundedRect(localRect(), rx, ry);
    border.addRoundedRect(borderRect(), rx + half, ry + half);
    fillAndStroke(painter, fill, effectiveFill(), border, effectiveBorder(), borderWidth);
}

void OvalShape::paint(QPainter &painter) const
{
    ShapePainter sp(painter, *this);
    QPainterPath fill, border;
    fill.addEllipse(localRect());
    border.addEllipse(borderRect());
    fillAndStroke(painter, fill, effectiveFill(), border, effectiveBorder(), borderWidth);
}

void ArcShape::paint(QPainter &painter) const
{
    ShapePainter sp(painter, *this);
    const double start = toQtDegrees(startAngle);
    const double sweep = toQtDegrees(arcAngle);
    QPainterPath fill, border;
    // The fill starts at the centre to make a wedge; the border below follows the arc alone,
    // without the two straight sides.
    fill.moveTo(0, 0);
    fill.arcTo(localRect(), start, sweep);
    fill.closeSubpath();
    border.arcMoveTo(borderRect(), start);
    border.arcTo(borderRect(), start, sweep);
    fillAndStroke(painter, fill, effectiveFill(), border, effectiveBorder(), borderWidth);
}

// The base default of 0 would leave the line undrawn.
CurveShape::CurveShape() { borderOpacity = 100; }

void CurveShape::paint(QPainter &painter) const
{
    const QColor color = effectiveBorder();
    if (!color.isValid() || borderWidth <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // No ShapePainter here: scaling the painter would also move (x2, y2), so the scale goes into
    // the pen width alone.
    QPen pen(color, borderWidth * scale);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(x + 0.5, y + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    painter.restore();
}

void FigureShape::addSegment(double x1, double y1, double x2, double y2)
{
    segments.push_back({QPointF(x1, y1), QPointF(x2, y2)});
}

void FigureShape::paint(QPainter &painter) const
{
    if (segments.empty())
        return;
    ShapePainter sp(painter, *this);
    // The outline runs through pixel centres, as lines do.
    const QPointF centre(0.5, 0.5);
    QPainterPath outline;
    outline.moveTo(segments.front().from + centre);
    for (const Segment &s : segments) {
        // A segment that starts where the last one ended continues the same subpath, so its corner
        // is joined; a gap starts a new one.
        if (outline.currentPosition() != s.from + centre)
            outline.moveTo(s.from + centre);
        outline.lineTo(s.to + centre);
    }
    fillAndStroke(painter, outline, effectiveFill(), outline, effectiveBorder(), borderWidth);
}

namespace {

void paintCentredPicture(QPainter &painter, const Shape &shape, const QImage &image)
{
    if (image.isNull() || shape.fillOpacity <= 0)
        return;
    ShapePainter sp(painter, shape, false);
    painter.setOpacity(painter.opacity() * std::min(shape.fillOpacity, 100) / 100.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, shape.scale != 1.0);
    painter.drawImage(QPointF(-(image.width() / 2), -(image.height() / 2)), image);
}

} // namespace

void PixmapShape::paint(QPainter &painter) const { paintCentredPicture(painter, *this, image); }

void DeferredPixmapShape::paint(QPainter &painter) const
{
    // Tested before image() is called, so that painting a fully transparent picture does not make
    // it.
    if (fillOpacity > 0)
        paintCentredPicture(painter, *this, image());
}

bool DeferredPixmapShape::mayShowIn(const QRectF &visible) const
{
    // A pixel of slack for the smoothing of a scaled picture.
    const QRectF area(x - (width / 2) * scale, y - (height / 2) * scale, width * scale, height * scale);
    return area.adjusted(-1, -1, 1, 1).intersects(visible);
}

const QImage &DeferredPixmapShape::image() const
{
    if (!m_made) {
        // Set even if make is empty or returns a null image: there is one attempt, and a make
        // assigned afterwards is not called.
        m_made = true;
        if (make)
            m_image = make();
    }
    return m_image;
}

void ShapeGroup::paint(QPainter &painter) const
{
    painter.save();
    painter.translate(x, y);
    painter.scale(scale, scale);
    QRectF visible;
    if (painter.device()) {
        bool invertible = false;
        // For a group at x = 10 with scale 2 on an otherwise untransformed painter, a device 200
        // wide becomes -5 to 95 in local coordinates.
        const QTransform toLocal = painter.worldTransform().inverted(&invertible);
        QRectF device(0, 0, painter.device()->width(), painter.device()->height());
        if (painter.hasClipping())
            device = device.intersected(painter.clipBoundingRect().isEmpty()
                                            ? device
                                            : painter.worldTransform().mapRect(painter.clipBoundingRect()));
        if (invertible)
            visible = toLocal.mapRect(device);
    }
    // With no device or no inverse, visible stays null and every shape is painted; later shapes
    // cover earlier ones.
    for (const ShapeRef &shape : m_items) {
        if (visible.isNull() || shape->mayShowIn(visible))
            shape->paint(painter);
    }
    painter.restore();
}

// Only the vertical extent is tested, which needs no font measuring. At size 12 and scale 1 the
// reach is 28, so a baseline at 100 counts for anything visible between 72 and 128.
bool StringShape::mayShowIn(const QRectF &visible) const
{
    // Placed by its baseline: a line of text reaches at most about two sizes up or down.
    const double reach = 2.0 * textSize * scale + 4;
    return y + reach >= visible.top() && y - reach <= visible.bottom();
}

void ShapeGroup::paintAt(QPainter &painter, double dx, double dy) const
{
    painter.save();
    // Applied outside the group's own position and scale, so dx and dy are not multiplied by that
    // scale.
    painter.translate(dx, dy);
    paint(painter);
    painter.restore();
}

void ShapeGroup::append(ShapeRef shape)
{
    // Null references are dropped here because paint() dereferences each item unchecked.
    if (shape)
        m_items.push_back(std::move(shape));
}

void makeWhiteTransparent(QImage &picture)
{
    if (picture.isNull())
        return;
    if (picture.format() != QImage::Format_ARGB32)
        picture.convertTo(QImage::Format_ARGB32);
    for (int row = 0; row < picture.height(); ++row) {
        auto *pixel = reinterpret_cast<QRgb *>(picture.scanLine(row));
        for (int col = 0; col < picture.width(); ++col) {
            // Alpha is ignored in the test, so half-transparent white is cleared too, while
            // 0xFEFFFF stays.
            if ((pixel[col] & 0x00FFFFFFu) == 0x00FFFFFFu)
                pixel[col] = 0;
        }
    }
}

} // namespace platform
