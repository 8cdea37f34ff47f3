#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {

// The graphics of a new picture: a fore colour and text settings that stay until set again,
// and drawing steps kept in their order until the picture is made from them. Coordinates
// are whole pixels from the picture's top-left corner; what falls outside is clipped.
// Rectangles (x, y, width, height) cover columns x..x+width-1 and rows y..y+height-1 and
// are nothing when either size is not positive.
class PictureRecorder
{
public:
    // One drawing step, with the colour and font it was drawn in.
    struct Step
    {
        enum class Kind { FillRect, FrameRect, Line, String, Picture };
        Kind kind = Kind::FillRect;
        QRect rect;      // FillRect, FrameRect; Picture: where it lands
        QPoint from, to; // Line: both end points; String: left end and baseline in `from`
        QColor color;
        QString text;
        QFont font;
        QImage picture;  // Picture: drawn scaled to `rect`
        QRect reach;     // no pixel outside it is touched
    };

    // A picture no larger than this on either side is made at its size; a larger one is cut.
    static constexpr int MaxSide = 8192;

    PictureRecorder(int width, int height);
    // The size of the picture toImage makes for a recorder made with this width and height.
    static QSize imageSize(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    void setForeColor(const QColor &color) { m_foreColor = color; }
    QColor foreColor() const { return m_foreColor; }
    // A font by family ("System" or empty: the system font), its size in points counted as
    // pixels, and bold.
    void setTextFont(const QString &family);
    void setTextSize(int size);
    int textSize() const { return m_textSize; }
    void setTextBold(bool bold);
    // Measured in the current text settings: a real width, the line height and how far the
    // text reaches below its baseline, both in whole pixels.
    double stringWidth(const QString &text) const;
    int textHeight() const;
    int textDescent() const;

    void fillRect(int x, int y, int width, int height);
    // A one-pixel outline of the same area as fillRect's.
    void frameRect(int x, int y, int width, int height);
    // One pixel wide, both end points included.
    void drawLine(int x1, int y1, int x2, int y2);
    // The text from its left end x along baseline y, not wrapped, in the fore colour.
    void drawString(const QString &text, int x, int y);
    // The picture at its own size, its top-left corner at (x, y); or scaled to width by
    // height there.
    void drawPicture(const QImage &picture, int x, int y);
    void drawPicture(const QImage &picture, int x, int y, int width, int height);

    const std::vector<Step> &steps() const { return m_steps; }
    // Steps recorded elsewhere, as if drawn here now.
    void appendSteps(const std::vector<Step> &steps);
    // The 32-bit picture: transparent, then every step in order.
    QImage toImage() const;
    // The part of toImage's picture inside `area` (picture coordinates), pixel for pixel, at
    // the size of the area's part inside the picture; only the steps that reach it are painted.
    QImage toImage(const QRect &area) const;

private:
    QFont currentFont() const;
    void textSettingsChanged();

    int m_width;
    int m_height;
    QColor m_foreColor = Qt::black;
    QString m_textFamily;
    int m_textSize = 12;
    bool m_textBold = false;
    std::vector<Step> m_steps;
    // A table lays its cells out in a few text settings and measures the same lines more than
    // once: the font and the widths measured in it are kept until a setting changes.
    mutable QFont m_font;
    mutable bool m_fontValid = false;
    mutable QHash<QString, double> m_widths;
    mutable std::uint64_t m_widthsGeneration = 0;
};

} // namespace platform
