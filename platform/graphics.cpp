/*
 * Forwards drawing calls to a painter it borrows and does not own, so the painter must outlive the
 * Graphics. Pen, clip and antialiasing stay set in that painter until changed or restored.
 * drawPicture runs the same kind of drawing code against an image in memory.
 */
#include "platform/graphics.h"

#include "platform/vector_shapes.h"

#include <QPainter>
#include <QPen>

namespace platform {

void Graphics::save() { m_painter.save(); }

void Graphics::restore() { m_painter.restore(); }

void Graphics::setAntialiasing(bool on) { m_painter.setRenderHint(QPainter::Antialiasing, on); }

void Graphics::setPen(const QColor &color, int width) { m_painter.setPen(QPen(color, width)); }

void Graphics::setClipRect(const QRect &rect) { m_painter.setClipRect(rect); }

void Graphics::fillRect(const QRect &rect, const QColor &color) { m_painter.fillRect(rect, color); }

void Graphics::drawLine(int x1, int y1, int x2, int y2) { m_painter.drawLine(x1, y1, x2, y2); }

void Graphics::drawImage(const QRect &target, const QImage &image, const QRect &source)
{
    m_painter.drawImage(target, image, source);
}

void Graphics::drawShapes(const ShapeGroup &shapes, double dx, double dy) { shapes.paintAt(m_painter, dx, dy); }

QImage drawPicture(QSize size, const QColor &background, const std::function<void(Graphics &)> &draw)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    QPainter painter(&picture);
    Graphics graphics(painter);
    draw(graphics);
    // The return value is formed before the locals are destroyed, so painting has to end
    // explicitly here, while no copy or move of the picture has begun.
    painter.end();
    return picture;
}

} // namespace platform
