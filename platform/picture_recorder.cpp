/*
 * Records drawing calls as steps and replays them through a QPainter when a picture is asked for.
 * A step keeps the colour, and for a string the font, that was current when it was recorded, so
 * later settings leave it alone. It also keeps its reach, a rectangle around the pixels it may
 * touch, and toImage skips the steps whose reach misses the wanted area. Measuring and drawing
 * text share one cached font, which a changed text setting drops together with the widths measured
 * in it.
 */
#include "platform/picture_recorder.h"

#include "platform/graphics.h"
#include "platform/text_metrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A size read from a document can be anything; glyphs larger than this are never wanted
// and would cost memory out of all proportion.
constexpr int kLargestFontSize = 1000;

void paintStep(Graphics &graphics, const PictureRecorder::Step &step)
{
    using Kind = PictureRecorder::Step::Kind;
    const QRect &r = step.rect;
    switch (step.kind) {
    case Kind::FillRect:
        graphics.fillRect(r, step.color);
        break;
    case Kind::FrameRect:
        // Four strips one pixel thick. The bottom one is at y + height - 1, so a frame from y 10
        // with height 5 ends on row 14, inside the area that fillRect would cover.
        graphics.fillRect(QRect(r.x(), r.y(), r.width(), 1), step.color);
        graphics.fillRect(QRect(r.x(), r.y() + r.height() - 1, r.width(), 1), step.color);
        graphics.fillRect(QRect(r.x(), r.y(), 1, r.height()), step.color);
        graphics.fillRect(QRect(r.x() + r.width() - 1, r.y(), 1, r.height()), step.color);
        break;
    case Kind::Line:
        // Straight lines are filled, so both ends are surely in; others go by the pen.
        if (step.from.x() == step.to.x() || step.from.y() == step.to.y()) {
            graphics.fillRect(QRect(step.from, step.to).normalized(), step.color);
        } else {
            graphics.setPen(step.color, 1);
            graphics.drawLine(step.from.x(), step.from.y(), step.to.x(), step.to.y());
        }
        break;
    case Kind::String: {
        // Text goes straight to the painter, so its font and pen are saved and restored here to
        // keep them out of the next step.
        QPainter &painter = graphics.painter();
        painter.save();
        painter.setFont(step.font);
        painter.setPen(step.color);
        painter.drawText(step.from, step.text);
        painter.restore();
        break;
    }
    case Kind::Picture:
        graphics.drawImage(r, step.picture, step.picture.rect());
        break;
    }
}

QRect lineReach(const QPoint &from, const QPoint &to)
{
    return QRect(from, to).normalized().adjusted(-1, -1, 1, 1);
}

// Glyphs may overhang their advance and the font's ascent and descent: a line height all
// round is far more than any font needs.
QRect stringReach(const QFont &font, const QString &text, const QPoint &baseline)
{
    // With line height 15, ascent 12 and advance 40, pad is 17, and a baseline at (10, 50) gives a
    // reach from (-7, 21), 74 wide and 49 high. toAlignedRect then rounds outward, so no fraction
    // is lost.
    const QFontMetricsF metrics(font);
    const double pad = std::ceil(metrics.height()) + 2;
    const double advance = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
    const QRectF reach(baseline.x() - pad, baseline.y() - metrics.ascent() - pad, advance + 2 * pad,
                       metrics.height() + 2 * pad);
    return reach.toAlignedRect();
}

} // namespace

// A negative side is kept as 0, but imageSize still gives the picture at least one pixel: a
// recorder made with (0, 9000) yields a picture of 1 by 8192.
PictureRecorder::PictureRecorder(int width, int height)
    : m_width(std::clamp(width, 0, MaxSide)), m_height(std::clamp(height, 0, MaxSide))
{
}

void PictureRecorder::setTextFont(const QString &family)
{
    // QString compares null and empty as equal, so the second test makes a switch between the two
    // count as a change.
    if (family != m_textFamily || family.isNull() != m_textFamily.isNull()) {
        m_textFamily = family;
        textSettingsChanged();
    }
}

void PictureRecorder::setTextSize(int size)
{
    if (size != m_textSize) {
        m_textSize = size;
        textSettingsChanged();
    }
}

void PictureRecorder::setTextBold(bool bold)
{
    if (bold != m_textBold) {
        m_textBold = bold;
        textSettingsChanged();
    }
}

void PictureRecorder::textSettingsChanged()
{
    m_fontValid = false;
    m_widths.clear();
}

QFont PictureRecorder::currentFont() const
{
    if (!m_fontValid) {
        // Only the font is capped: after setTextSize(5000) the text is measured and drawn at 1000,
        // while textSize() still returns 5000.
        m_font = textFont(m_textFamily, std::min(m_textSize, kLargestFontSize), m_textBold, false, false);
        m_fontValid = true;
    }
    return m_font;
}

double PictureRecorder::stringWidth(const QString &text) const
{
    // A new generation number makes the widths measured before it stale, so they go before the
    // lookup.
    if (m_widthsGeneration != textMetricsGeneration()) {
        m_widths.clear();
        m_widthsGeneration = textMetricsGeneration();
    }
    // The text alone is enough as a key, because the table holds widths for one family, size and
    // boldness at a time.
    if (const auto kept = m_widths.constFind(text); kept != m_widths.cend())
        return *kept;
    const double width = textWidthExact(currentFont(), text);
    m_widths.insert(text, width);
    return width;
}

// The qualifier is needed: inside the class the plain name finds this member, not the free
// function.
int PictureRecorder::textHeight() const { return platform::textHeight(currentFont()); }

int PictureRecorder::textDescent() const { return platform::textDescent(currentFont()); }

void PictureRecorder::fillRect(int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        m_steps.push_back({Step::Kind::FillRect, QRect(x, y, width, height), {}, {}, m_foreColor, {}, {}, {},
                           QRect(x, y, width, height)});
}

void PictureRecorder::frameRect(int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        m_steps.push_back({Step::Kind::FrameRect, QRect(x, y, width, height), {}, {}, m_foreColor, {}, {}, {},
                           QRect(x, y, width, height)});
}

void PictureRecorder::drawLine(int x1, int y1, int x2, int y2)
{
    // There is no test for an empty line: one from a point to itself still paints that one pixel.
    m_steps.push_back({Step::Kind::Line, {}, QPoint(x1, y1), QPoint(x2, y2), m_foreColor, {}, {}, {},
                       lineReach(QPoint(x1, y1), QPoint(x2, y2))});
}

void PictureRecorder::drawString(const QString &text, int x, int y)
{
    if (!text.isEmpty()) {
        const QFont font = currentFont();
        m_steps.push_back({Step::Kind::String, {}, QPoint(x, y), {}, m_foreColor, text, font, {},
                           stringReach(font, text, QPoint(x, y))});
    }
}

void PictureRecorder::drawPicture(const QImage &picture, int x, int y)
{
    if (!picture.isNull())
        m_steps.push_back({Step::Kind::Picture, QRect(QPoint(x, y), picture.size()), {}, {}, m_foreColor, {}, {},
                           picture, QRect(QPoint(x, y), picture.size()).adjusted(-1, -1, 1, 1)});
}

void PictureRecorder::drawPicture(const QImage &picture, int x, int y, int width, int height)
{
    if (!picture.isNull() && width > 0 && height > 0)
        m_steps.push_back({Step::Kind::Picture, QRect(x, y, width, height), {}, {}, m_foreColor, {}, {}, picture,
                           QRect(x, y, width, height).adjusted(-1, -1, 1, 1)});
}

QSize PictureRecorder::imageSize(int width, int height)
{
    return QSize(std::max(std::clamp(width, 0, MaxSide), 1), std::max(std::clamp(height, 0, MaxSide), 1));
}

void PictureRecorder::appendSteps(const std::vector<Step> &steps)
{
    // The steps come with their own colours, fonts and reaches, so this recorder's settings do not
    // touch them. The list must not be this recorder's own steps(), as a vector cannot insert a
    // range of itself.
    m_steps.insert(m_steps.end(), steps.begin(), steps.end());
}

QImage PictureRecorder::toImage() const
{
    return toImage(QRect(QPoint(0, 0), imageSize(m_width, m_height)));
}

QImage PictureRecorder::toImage(const QRect &area) const
{
    // For a picture of 100 by 80, an area of 50 by 50 at (90, 70) leaves 10 by 10. An area wholly
    // outside gives a null image.
    const QRect shown = area.intersected(QRect(QPoint(0, 0), imageSize(m_width, m_height)));
    if (shown.isEmpty())
        return QImage();
    QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Steps keep picture coordinates; the shift puts the shown part's top-left corner at the
    // image's (0, 0).
    painter.translate(-shown.topLeft());
    Graphics graphics(painter);
    for (const Step &step : m_steps) {
        if (step.reach.intersects(shown))
            paintStep(graphics, step);
    }
    // The painter lets go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace platform
