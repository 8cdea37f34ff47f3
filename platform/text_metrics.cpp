/*
 * Measures text with Qt's font metrics, or with functions a TextMetricsScope has put in their
 * place. A scope moves the functions in force into itself and its own into the shared variables,
 * and its destructor moves them back, so scopes must end in reverse order. Both moments raise
 * metricsGeneration, by which stored measurements can be recognised as stale. Real measurements
 * pass through metricsFor(), whose single stored font is shared without a lock.
 */
#include "platform/text_metrics.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace platform {

namespace {
TextMetricsScope::Width fakeWidth;
TextMetricsScope::Height fakeHeight;
TextMetricsScope::Height fakeDescent;
std::uint64_t metricsGeneration = 0;

// Layout measures thousands of runs in a handful of fonts: keep the last font's metrics.
const QFontMetricsF &metricsFor(const QFont &font)
{
    static QFont lastFont;
    static QFontMetricsF lastMetrics{QFont()};
    static bool valid = false;
    // Fonts can compare equal and still differ in which attributes were set explicitly, so the
    // resolve mask is compared as well.
    if (!valid || !(font == lastFont) || font.resolveMask() != lastFont.resolveMask()) {
        lastFont = font;
        lastMetrics = QFontMetricsF(font);
        valid = true;
    }
    // The reference is to the one shared entry, which the next different font overwrites; use it
    // before measuring again.
    return lastMetrics;
}
} // namespace

QFont textFont(const QString &family, int size, bool bold, bool italic, bool underline)
{
    QFont font = fontFor(family, size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

int textWidth(const QFont &font, const QString &text)
{
    if (fakeWidth)
        return fakeWidth(font, text);
    // Widths are cut and heights rounded up: 41.9 wide gives 41, while a line spacing of 15.2
    // gives 16.
    return static_cast<int>(std::trunc(metricsFor(font).horizontalAdvance(text)));
}

double textWidthExact(const QFont &font, const QString &text)
{
    if (fakeWidth)
        return fakeWidth(font, text);
    return metricsFor(font).horizontalAdvance(text);
}

std::uint64_t textMetricsGeneration() { return metricsGeneration; }

int textHeight(const QFont &font)
{
    if (fakeHeight)
        return fakeHeight(font);
    return static_cast<int>(std::ceil(metricsFor(font).lineSpacing()));
}

int textDescent(const QFont &font)
{
    // Either fake function is enough to leave the real font, so a test's heights never mix with a
    // real descent.
    if (fakeWidth || fakeHeight)
        return fakeDescent ? fakeDescent(font) : 0;
    return static_cast<int>(std::ceil(metricsFor(font).descent()));
}

int textAscent(const QFont &font)
{
    if (fakeWidth || fakeHeight)
        return 0;
    return static_cast<int>(std::ceil(metricsFor(font).ascent()));
}

TextMetricsScope::TextMetricsScope(Width width, Height height, Height descent)
    : m_previousWidth(std::move(fakeWidth)), m_previousHeight(std::move(fakeHeight)),
      m_previousDescent(std::move(fakeDescent))
{
    // An empty width or height function leaves that one measurement to the real font.
    fakeWidth = std::move(width);
    fakeHeight = std::move(height);
    fakeDescent = std::move(descent);
    ++metricsGeneration;
}

TextMetricsScope::TextMetricsScope(int characterWidth, int lineHeight, int descent)
    : TextMetricsScope(
          [characterWidth](const QFont &, const QString &text) {
              // size() counts UTF-16 units: "abc" at 6 a character is 18, and a character outside
              // the basic plane counts twice.
              return static_cast<int>(text.size()) * characterWidth;
          },
          [lineHeight](const QFont &) { return lineHeight; }, [descent](const QFont &) { return descent; })
{
}

TextMetricsScope::~TextMetricsScope()
{
    fakeWidth = std::move(m_previousWidth);
    fakeHeight = std::move(m_previousHeight);
    fakeDescent = std::move(m_previousDescent);
    ++metricsGeneration;
}

} // namespace platform
