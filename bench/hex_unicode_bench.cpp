#include "foundation/hex_unicode.h"

#include <benchmark/benchmark.h>

namespace {

// About 1 MB of UTF-16: mostly ASCII with accented letters, line breaks and CJK, as in
// topic bodies.
QString sampleText()
{
    const QString piece = QStringLiteral("Topic body with caf\u00E9, \u65E5\u672C\u8A9E and a break\r");
    QString text;
    text.reserve(512 * 1024 + piece.size());
    while (text.size() < 512 * 1024)
        text += piece;
    return text;
}

// Bytes per second count the UTF-16 bytes of the text on both sides.
void BM_UnicodeToHex(benchmark::State &state)
{
    const QString text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewConst::UnicodeToHex(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_UnicodeToHex);

void BM_HexToUnicode(benchmark::State &state)
{
    const QString text = sampleText();
    const QString hex = ViewConst::UnicodeToHex(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewConst::HexToUnicode(hex));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_HexToUnicode);

} // namespace
