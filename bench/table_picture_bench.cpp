// Tables drawn anew into their pictures, as after every change of a table: the largest table
// of wrapped texts, and one long text in a wide cell (the line breaks of one long line). And
// the table editor's preview after a keystroke in a cell of the largest table: the whole
// picture, as it was drawn before, against its size and the part on view of the canvas.
#include "platform/picture_recorder.h"
#include "tables/table_picture.h"
#include "tables/table_rec.h"

#include "bench/bench_application.h"

#include <benchmark/benchmark.h>

namespace {

TableRec largestTable()
{
    TableRec table;
    table.Init(1, 1, 1, 4);
    table.fRowCount = TableRec::MaxRows;
    for (std::int32_t r = 1; r <= TableRec::MaxRows; ++r) {
        table.Init(0, r, 1, 4);
        table.fRowRowHeight[r] = 48;
        table.fRowColumnCount[r] = TableRec::MaxColumns;
        for (std::int32_t c = 1; c <= TableRec::MaxColumns; ++c) {
            table.InitCol(r, c);
            table.fRowColWrapLines(r, c) = true;
            table.fRowColVerticalJustification(r, c) = -1;
            table.fRowColText(r, c) = QStringLiteral("Cell %1.%2 holds a sentence that wraps over lines").arg(r).arg(c);
        }
    }
    return table;
}

void BM_LargestTablePicture(benchmark::State &state)
{
    ensureOffscreenApplication();
    TableRec table = largestTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Image({}));
}
BENCHMARK(BM_LargestTablePicture)->Unit(benchmark::kMillisecond);

void BM_LongTextInAWideCell(benchmark::State &state)
{
    ensureOffscreenApplication();
    TableRec table;
    table.Init(1, 1, 1, 4);
    table.fRowRowHeight[1] = 400;
    table.fRowColColumnWidth(1, 1) = 8000;
    table.fRowColWrapLines(1, 1) = true;
    QString text;
    while (text.size() < state.range(0))
        text += QStringLiteral("word%1 ").arg(text.size());
    table.fRowColText(1, 1) = text + "|";
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Image({}));
}
BENCHMARK(BM_LongTextInAWideCell)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// What every keystroke costs: the cell's text grows by a letter.
void typeInto(TableRec &table, std::int64_t keystroke)
{
    table.fRowColText(50, 5) = QStringLiteral("Typed text %1 wraps over lines").arg(keystroke);
}

void BM_KeystrokeWholePicture(benchmark::State &state)
{
    ensureOffscreenApplication();
    TableRec table = largestTable();
    table.currentPicture({});
    std::int64_t keystroke = 0;
    for (auto _ : state) {
        typeInto(table, ++keystroke);
        benchmark::DoNotOptimize(table.currentPicture({}));
    }
}
BENCHMARK(BM_KeystrokeWholePicture)->Unit(benchmark::kMillisecond);

// The canvas at its largest, scrolled to the edited cell.
void BM_KeystrokePreviewArea(benchmark::State &state)
{
    ensureOffscreenApplication();
    TableRec table = largestTable();
    const QRect onView(300, 49 * 48, 524, 123);
    table.pictureArea({}, onView);
    std::int64_t keystroke = 0;
    for (auto _ : state) {
        typeInto(table, ++keystroke);
        benchmark::DoNotOptimize(table.pictureSize());
        benchmark::DoNotOptimize(table.pictureArea({}, onView));
    }
}
BENCHMARK(BM_KeystrokePreviewArea)->Unit(benchmark::kMillisecond);

// Scrolling brings another part on view without any change to the table.
void BM_ScrolledPreviewArea(benchmark::State &state)
{
    ensureOffscreenApplication();
    TableRec table = largestTable();
    table.pictureArea({}, QRect(0, 0, 524, 123));
    std::int32_t y = 0;
    for (auto _ : state) {
        y = (y + 37) % 4500;
        benchmark::DoNotOptimize(table.pictureArea({}, QRect(y / 10, y, 524, 123)));
    }
}
BENCHMARK(BM_ScrolledPreviewArea)->Unit(benchmark::kMillisecond);

} // namespace
