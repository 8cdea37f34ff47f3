#include "platform/picture_recorder.h"

#include "platform/graphics.h"
#include "platform/text_metrics.h"

#include <QPainter>
#include <algorithm>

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

} // namespace

PictureRecorder::PictureRecorder(int width, int height)
    : m_width(std::clamp(width, 0, MaxSide)), m_height(std::clamp(height, 0, MaxSide))
{
}

void PictureRecorder::setTextFont(const QString &family)
{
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
        m_font = textFont(m_textFamily, std::min(m_textSize, kLargestFontSize), m_textBold, false, false);
        m_fontValid = true;
    }
    return m_font;
}

double PictureRecorder::stringWidth(const QString &text) const
{
    if (m_widthsGeneration != textMetricsGeneration()) {
        m_widths.clear();
        m_widthsGeneration = textMetricsGeneration();
    }
    if (const auto kept = m_widths.constFind(text); kept != m_widths.cend())
        return *kept;
    const double width = textWidthExact(currentFont(), text);
    m_widths.insert(text, width);
    return width;
}

int PictureRecorder::textHeight() const { return platform::textHeight(currentFont()); }

void PictureRecorder::fillRect(int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        m_steps.push_back({Step::Kind::FillRect, QRect(x, y, width, height), {}, {}, m_foreColor, {}, {}, {}});
}

void PictureRecorder::frameRect(int x, int y, int width, int height)
{
    if (width > 0 && height > 0)
        m_steps.push_back({Step::Kind::FrameRect, QRect(x, y, width, height), {}, {}, m_foreColor, {}, {}, {}});
}

void PictureRecorder::drawLine(int x1, int y1, int x2, int y2)
{
    m_steps.push_back({Step::Kind::Line, {}, QPoint(x1, y1), QPoint(x2, y2), m_foreColor, {}, {}, {}});
}

void PictureRecorder::drawString(const QString &text, int x, int y)
{
    if (!text.isEmpty())
        m_steps.push_back({Step::Kind::String, {}, QPoint(x, y), {}, m_foreColor, text, currentFont(), {}});
}

void PictureRecorder::drawPicture(const QImage &picture, int x, int y)
{
    if (!picture.isNull())
        m_steps.push_back({Step::Kind::Picture, QRect(QPoint(x, y), picture.size()), {}, {}, m_foreColor, {}, {},
                           picture});
}

void PictureRecorder::drawPicture(const QImage &picture, int x, int y, int width, int height)
{
    if (!picture.isNull() && width > 0 && height > 0)
        m_steps.push_back({Step::Kind::Picture, QRect(x, y, width, height), {}, {}, m_foreColor, {}, {}, picture});
}

QSize PictureRecorder::imageSize(int width, int height)
{
    return QSize(std::max(std::clamp(width, 0, MaxSide), 1), std::max(std::clamp(height, 0, MaxSide), 1));
}

QImage PictureRecorder::toImage() const
{
    QImage image(imageSize(m_width, m_height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Graphics graphics(painter);
    for (const Step &step : m_steps)
        paintStep(graphics, step);
    painter.end();
    return image;
}

} // namespace platform
