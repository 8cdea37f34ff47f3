#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace platform {

// Retained vector shapes: built once, painted any number of times into any painter (screen,
// image, printer, PDF). A shape sits at its position in its parent's coordinates; its sizes
// (width, height, corners, font size, picture size, border width) are multiplied by its
// scale. Closed shapes are centred on their position, with the border drawn just outside
// their width and height, so a frame of width w - 2 covers w whole pixels.
class Shape
{
public:
    virtual ~Shape();
    // Paints in the painter's current coordinates; leaves the painter's state as it was.
    virtual void paint(QPainter &painter) const = 0;
    // False when the shape surely lies outside `visible` (in its parent's coordinates), so
    // a long topic paints only what the canvas shows.
    virtual bool mayShowIn(const QRectF &visible) const
    {
        (void)visible;
        return true;
    }

    double x = 0;
    double y = 0;
    double scale = 1.0;
    int fillOpacity = 100;  // percent: 0 transparent, 100 opaque
    QColor fillColor = Qt::black;
    int borderOpacity = 0;
    QColor borderColor = Qt::black;
    double borderWidth = 1;

protected:
    Shape() = default;
    Shape(const Shape &) = default;
    Shape &operator=(const Shape &) = default;
    // The colours with their opacity applied; invalid when nothing is to be drawn.
    QColor effectiveFill() const;
    QColor effectiveBorder() const;
};

using ShapeRef = std::shared_ptr<Shape>;

// Text placed by the horizontal centre of the text and its baseline; drawn in the fill
// colour.
class StringShape : public Shape
{
public:
    void paint(QPainter &painter) const override;
    bool mayShowIn(const QRectF &visible) const override;
    QFont font() const;

    QString text;
    QString textFont;
    int textSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class ClosedShape : public Shape
{
public:
    double width = 0;
    double height = 0;

protected:
    // The shape's own rectangle, in its unscaled coordinates.
    QRectF localRect() const;
    // The same rectangle grown by half the border width: the border's centre line.
    QRectF borderRect() const;
};

class RectangleShape : public ClosedShape
{
public:
    void paint(QPainter &painter) const override;
};

class RoundedRectangleShape : public ClosedShape
{
public:
    void paint(QPainter &painter) const override;

    double cornerWidth = 0;   // width of the ellipse that rounds each corner
    double cornerHeight = 0;  // its height
};

class OvalShape : public ClosedShape
{
public:
    void paint(QPainter &painter) const override;

    int segments = 40;  // kept as given; the outline is drawn as a smooth curve
};

// A wedge of an oval. Angles in radians from the positive x axis toward positive y
// (clockwise on screen).
class ArcShape : public ClosedShape
{
public:
    void paint(QPainter &painter) const override;

    int segments = 40;  // kept as given; the outline is drawn as a smooth curve
    double startAngle = 0;
    double arcAngle = 0;
};

// A straight line from its position to (x2, y2), both in the parent's coordinates, drawn
// in the border colour through the centres of the end pixels.
class CurveShape : public Shape
{
public:
    CurveShape();
    void paint(QPainter &painter) const override;

    int order = 0;  // 0: straight
    double x2 = 0;
    double y2 = 0;
};

// A closed outline of line segments, each given in the figure's own coordinates.
class FigureShape : public Shape
{
public:
    void paint(QPainter &painter) const override;
    void addSegment(double x1, double y1, double x2, double y2);

    struct Segment
    {
        QPointF from;
        QPointF to;
    };
    std::vector<Segment> segments;
};

// A picture centred on its position (its top-left at the position less half its size,
// halves in whole pixels), drawn at the fill opacity. Transparent pixels stay transparent.
class PixmapShape : public Shape
{
public:
    void paint(QPainter &painter) const override;

    QImage image;
};

// A picture of a known size that is made only when it is first painted or asked for, then
// kept: for pictures that take long to make and may never be scrolled into view. Placed and
// painted as a PixmapShape holding the made picture.
class DeferredPixmapShape : public Shape
{
public:
    void paint(QPainter &painter) const override;
    bool mayShowIn(const QRectF &visible) const override;
    const QImage &image() const;

    int width = 0;  // the size `make` gives
    int height = 0;
    std::function<QImage()> make;

private:
    mutable QImage m_image;
    mutable bool m_made = false;
};

// An ordered group of shapes, itself a shape.
class ShapeGroup : public Shape
{
public:
    void paint(QPainter &painter) const override;
    // Paints the group shifted by (dx, dy).
    void paintAt(QPainter &painter, double dx, double dy) const;

    void append(ShapeRef shape);
    int count() const { return static_cast<int>(m_items.size()); }
    const ShapeRef &at(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    const std::vector<ShapeRef> &items() const { return m_items; }

private:
    std::vector<ShapeRef> m_items;
};

// Makes the picture's pure white pixels transparent, in place: the mask of an icon.
void makeWhiteTransparent(QImage &picture);

} // namespace platform
