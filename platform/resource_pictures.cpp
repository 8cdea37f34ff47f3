/*
 * Paints small pictures in code and hands them out by name through resourcePicture, the way in for
 * callers. The name is tried against the style pattern, then the fixed names, then the tool
 * pattern, and a null image comes back when none matches. Tool icons take two steps: toolIcon
 * prepares the image, pen and brush, and drawTool adds the shape with them. Nothing is cached, so
 * each request for a picture paints it anew. Pictures with words or letters need an existing
 * QGuiApplication, since they draw text.
 */
#include "platform/resource_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace platform {

namespace {

constexpr int kToolSize = 18;

// The tip lies 4 pixels from the edge it points to, with a flat base on the far side: direction 0
// gives (4, 9), (13, 3) and (13, 15).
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

// Draws with the pen and brush toolIcon has set; shapes that must stay hollow turn the brush off
// first. Coordinates assume the 18-pixel square.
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
        // The disc is already filled in the icon's colour; the white pen is for the letter alone.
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
    // The brush turns white for the hole; the brown pen stays, so the hole keeps an outline.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4, 6.5, 3, 3));
    return image;
}

// The arrangement of picture and caption an image style gives: a small picture box and
// three caption lines, as the style lays them out (1 to 3 picture left, 4 to 6 right, with
// tops, centres or bottoms aligned; 7 caption above, 8 below).
QImage styleIcon(int style)
{
    QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QColor picture(70, 110, 170);
    const QColor caption(90, 90, 90);
    // Stacked styles: 7 puts the caption on rows 2 and 5 above a picture that starts at row 9; 8
    // starts the picture at row 2 and puts the caption on rows 12 and 15.
    if (style >= 7) {
        const int pictureTop = style == 7 ? 9 : 2;
        const int captionTop = style == 7 ? 2 : 12;
        p.fillRect(QRect(5, pictureTop, 8, 7), picture);
        p.fillRect(QRect(3, captionTop, 12, 1), caption);
        p.fillRect(QRect(5, captionTop + 3, 8, 1), caption);
        return image;
    }
    const bool pictureLeft = style <= 3;
    // Styles run in threes on each side. Style 5 is past 3, so its picture is on the right; (5 -
    // 1) % 3 = 1 centres it, with the picture on rows 5 to 11 and caption lines on rows 6, 9 and
    // 12.
    const int align = (style - 1) % 3; // 0 tops, 1 centres, 2 bottoms
    const int pictureTop = align == 0 ? 2 : align == 1 ? 5 : 9;
    const int captionTop = align == 0 ? 2 : align == 1 ? 6 : 10;
    p.fillRect(QRect(pictureLeft ? 1 : 10, pictureTop, 7, 7), picture);
    for (int line = 0; line < 3; ++line)
        p.fillRect(QRect(pictureLeft ? 10 : 1, captionTop + 3 * line, line == 2 ? 4 : 7, 1), caption);
    return image;
}

// A placeholder where a picture would be: a framed square with a word.
QImage placeholder(const QString &word)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(245, 245, 245));
    QPainter p(&image);
    p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
    // A one-pixel outline also covers row and column 99, so a rectangle of size 99 frames the full
    // 100 pixels.
    p.drawRect(QRect(0, 0, 99, 99));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(120, 120, 120));
    // Clear of the frame: a word too long for the line goes to the next one.
    p.drawText(QRect(0, 0, 100, 100).adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, word);
    return image;
}

// The About box's banner, 306 x 76: an open book of help pages on a blue band, and the
// program's name.
QImage aboutPicture()
{
    QImage image(306, 76, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 306, 76);
    band.setColorAt(0, QColor(24, 62, 128));
    band.setColorAt(1, QColor(88, 150, 210));
    // Covers every pixel with opaque colour, which a new QImage needs since its contents start out
    // undefined.
    p.fillRect(image.rect(), band);
    // Two pages of a book, their lines of text.
    p.setPen(QPen(QColor(30, 50, 90), 1));
    p.setBrush(QColor(250, 248, 236));
    QPainterPath left;
    left.moveTo(18, 16);
    left.quadTo(36, 10, 52, 18);
    left.lineTo(52, 62);
    left.quadTo(36, 54, 18, 60);
    left.closeSubpath();
    // The mirror of the left page about the spine at x = 52: 18 becomes 86 and 36 becomes 68.
    QPainterPath right;
    right.moveTo(86, 16);
    right.quadTo(68, 10, 52, 18);
    right.lineTo(52, 62);
    right.quadTo(68, 54, 86, 60);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(120, 140, 170), 1.2));
    for (int line = 0; line < 5; ++line) {
        // Rows 24 to 52 in steps of 7; each line drops one pixel towards the spine, and the last
        // on the right page stops at 70 instead of 81.
        const int y = 24 + 7 * line;
        p.drawLine(23, y, 47, y + 1);
        p.drawLine(57, y + 1, line == 4 ? 70 : 81, y);
    }
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(98, 8, 200, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Veltorine"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(220, 232, 250));
    p.drawText(QRect(100, 48, 200, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Help to read, help to write"));
    return image;
}

} // namespace

QImage resourcePicture(const QString &name)
{
    // The length test comes first so that at(5) is in range, and it turns away names such as
    // "style12"; "style5" gives 5.
    if (name.size() == 6 && name.startsWith(u"style") && name.at(5) >= u'1' && name.at(5) <= u'8')
        return styleIcon(name.at(5).unicode() - u'0');
    if (name == u"UndefinedPicture")
        return placeholder(QStringLiteral("No picture chosen"));
    if (name == u"nopicture")
        return placeholder(QStringLiteral("Picture missing"));
    if (name == u"pictureloading")
        return placeholder(QStringLiteral("Loading..."));
    if (name == u"aboutpicture")
        return aboutPicture();
    if (name == u"verticalseparator")
        return verticalSeparator();
    // Must stand before the tool pattern, which this name also fits: there it would become the
    // kind "tag", which drawTool has no shape for.
    if (name == u"tooltagon")
        return tagIcon();
    if (name.startsWith(u"tool") && (name.endsWith(u"on") || name.endsWith(u"off"))) {
        const bool on = name.endsWith(u"on");
        // Cuts off "tool" and the ending: "toolfindoff" has 11 characters, so 11 - 4 - 3 = 4 are
        // kept, giving "find".
        const QString kind = name.mid(4, name.size() - 4 - (on ? 2 : 3));
        QImage icon = toolIcon(kind, on);
        // An unknown tool draws nothing: no picture of that name.
        return icon.isNull() || kind.isEmpty() ? QImage() : icon;
    }
    return {};
}

} // namespace platform
