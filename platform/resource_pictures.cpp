#include "platform/resource_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace platform {

namespace {

constexpr int kToolSize = 18;

void arrow(QPainter &p, int direction)
{
    // A triangle pointing left (0), right (1), down (2) or up (3).
    const int s = kToolSize;
    QPolygon triangle;
    switch (direction) {
    case 0: triangle << QPoint(4, s / 2) << QPoint(s - 5, 3) << QPoint(s - 5, s - 3); break;
    case 1: triangle << QPoint(s - 4, s / 2) << QPoint(5, 3) << QPoint(5, s - 3); break;
    case 2: triangle << QPoint(s / 2, s - 4) << QPoint(3, 5) << QPoint(s - 3, 5); break;
    default: triangle << QPoint(s / 2, 4) << QPoint(3, s - 5) << QPoint(s - 3, s - 5); break;
    }
    p.drawPolygon(triangle);
}

void drawTool(QPainter &p, const QString &kind)
{
    const int s = kToolSize;
    if (kind == u"leftarrow")
        arrow(p, 0);
    else if (kind == u"rightarrow")
        arrow(p, 1);
    else if (kind == u"downarrow")
        arrow(p, 2);
    else if (kind == u"uparrow")
        arrow(p, 3);
    else if (kind == u"find") {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(3, 3, 8, 8));
        p.drawLine(10, 10, s - 3, s - 3);
    } else if (kind == u"font") {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, s, s), Qt::AlignCenter, QStringLiteral("A"));
    } else if (kind == u"openproject") {
        p.drawRect(QRect(2, 6, s - 5, s - 9));
        p.drawRect(QRect(2, 4, 6, 2));
    } else if (kind == u"print") {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(2, 7, s - 5, 6));
        p.drawRect(QRect(5, 2, s - 11, 5));
        p.drawRect(QRect(5, 12, s - 11, 4));
    } else if (kind == u"about") {
        p.drawEllipse(QRect(2, 2, s - 5, s - 5));
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(2, 2, s - 5, s - 5), Qt::AlignCenter, QStringLiteral("i"));
    }
}

QImage toolIcon(const QString &kind, bool on)
{
    QImage image(kToolSize, kToolSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = on ? QColor(30, 80, 170) : QColor(170, 170, 170);
    p.setPen(QPen(color, 1.5));
    p.setBrush(color);
    drawTool(p, kind);
    return image;
}

QImage verticalSeparator()
{
    QImage image(8, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(225, 225, 225));
    QPainter p(&image);
    p.setPen(QColor(130, 130, 130));
    for (int y = 4; y < 17; y += 3)
        p.drawLine(2, y, 5, y);
    return image;
}

QImage tagIcon()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tag;
    tag.moveTo(2, 2);
    tag.lineTo(9, 2);
    tag.lineTo(14, 8);
    tag.lineTo(9, 14);
    tag.lineTo(2, 14);
    tag.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 20), 1));
    p.setBrush(QColor(235, 190, 90));
    p.drawPath(tag);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4, 6.5, 3, 3));
    return image;
}

} // namespace

QImage resourcePicture(const QString &name)
{
    if (name == u"verticalseparator")
        return verticalSeparator();
    if (name == u"tooltagon")
        return tagIcon();
    if (name.startsWith(u"tool") && (name.endsWith(u"on") || name.endsWith(u"off"))) {
        const bool on = name.endsWith(u"on");
        const QString kind = name.mid(4, name.size() - 4 - (on ? 2 : 3));
        QImage icon = toolIcon(kind, on);
        // An unknown tool draws nothing: no picture of that name.
        return icon.isNull() || kind.isEmpty() ? QImage() : icon;
    }
    return {};
}

} // namespace platform
