/*
 * Times the conversion of a picture to its pixel string and back, each direction on its own, over
 * the same noise picture, and reports pixels per second.
 */
#include "foundation/pixel_string.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 500;

QImage samplePicture()
{
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    // The fixed seed gives both benchmarks the same pixels on every run, so readings stay
    // comparable.
    QRandomGenerator random(500);
    for (int y = 0; y < kSide; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // Format_RGB32 wants the top byte at 0xFF: a random 0x12345678 is stored as 0xFF345678.
        for (int x = 0; x < kSide; ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    return picture;
}

// Items are pixels.
void BM_PictureToPixelString(benchmark::State &state)
{
    const QImage picture = samplePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewConst::PictureToPixelString(picture));
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_PictureToPixelString)->Unit(benchmark::kMillisecond);

void BM_PixelStringToPicture(benchmark::State &state)
{
    // Made once before the loop, so only the way back is timed.
    const QString pixels = ViewConst::PictureToPixelString(samplePicture());
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewConst::PixelStringToPicture(kSide, kSide, pixels));
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_PixelStringToPicture)->Unit(benchmark::kMillisecond);

} // namespace
