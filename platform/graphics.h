#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

class QPainter;

namespace platform {

class ShapeGroup;

// The drawing context a paint handler is given, over the screen, an image or a printed page.
// Program code draws the page picture and its surround through it and everything else as
// retained shapes; the painter underneath stays inside the platform layer.
class Graphics
{
public:
    explicit Graphics(QPainter &painter) : m_painter(painter) {}
    Graphics(const Graphics &) = delete;
    Graphics &operator=(const Graphics &) = delete;

    // restore() brings back the pen and antialiasing of the matching save().
    void save();
    void restore();
    void setAntialiasing(bool on);
    // The pen of lines: solid, in this colour and width.
    void setPen(const QColor &color, int width);

    // Nothing is drawn outside the rectangle until restore().
    void setClipRect(const QRect &rect);
    void fillRect(const QRect &rect, const QColor &color);
    void drawLine(int x1, int y1, int x2, int y2);
    // Copies `source` of the image into `target`, scaled when the two differ in size.
    void drawImage(const QRect &target, const QImage &image, const QRect &source);
    // The shapes of the group, shifted by (dx, dy).
    void drawShapes(const ShapeGroup &shapes, double dx, double dy);

    // For the platform layer's own drawing (icons, backgrounds).
    QPainter &painter() const { return m_painter; }

private:
    QPainter &m_painter;
};

// A picture of that size on the background, drawn by `draw`: what a printed sheet or a
// canvas would show, for looking at without a printer or a screen.
QImage drawPicture(QSize size, const QColor &background, const std::function<void(Graphics &)> &draw);

} // namespace platform
