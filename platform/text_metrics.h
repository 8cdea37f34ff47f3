#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {

// The font of a run of text: sizes are pixel sizes, "System" or an empty family is the
// system font.
QFont textFont(const QString &family, int size, bool bold, bool italic, bool underline);

// Every measurement of text goes through these two, so layout and the text shapes agree.
// Width of the text in whole pixels (fraction dropped).
int textWidth(const QFont &font, const QString &text);
// The same width before it is brought to whole pixels.
double textWidthExact(const QFont &font, const QString &text);
// Line height of the font in whole pixels; the same for any text.
int textHeight(const QFont &font);
// How far the font reaches below its baseline, in whole pixels rounded up.
int textDescent(const QFont &font);
// How far the font reaches above its baseline, in whole pixels rounded up; under a
// TextMetricsScope 0, so that a text there stands where its line alone places it.
int textAscent(const QFont &font);

// Changes whenever the answers of the functions above may change (a TextMetricsScope begins or
// ends), so that what was measured before can be told apart.
std::uint64_t textMetricsGeneration();

// While alive, textWidth, textHeight and textDescent answer from the given functions instead
// of the real font: for tests that check layout geometry exactly. Without a descent given,
// nothing reaches below the baseline.
class TextMetricsScope
{
public:
    using Width = std::function<int(const QFont &, const QString &)>;
    using Height = std::function<int(const QFont &)>;

    TextMetricsScope(Width width, Height height, Height descent = {});
    // Every character `characterWidth` wide, every line `lineHeight` high, reaching `descent`
    // below its baseline.
    TextMetricsScope(int characterWidth, int lineHeight, int descent = 0);
    ~TextMetricsScope();
    TextMetricsScope(const TextMetricsScope &) = delete;
    TextMetricsScope &operator=(const TextMetricsScope &) = delete;

private:
    Width m_previousWidth;
    Height m_previousHeight;
    Height m_previousDescent;
};

} // namespace platform
