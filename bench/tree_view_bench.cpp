// The contents tree of the largest document (2,500 topics, every one expanded, so every one
// is a row) rebuilt, as after opening the document or a change of conditions. Goal: within
// one frame (16 ms).
#include "bench/bench_application.h"
#include "bench/largest_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"
#include "tests/doubles/recording_view_host.h"
#include "view/tree_view.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RebuildContentsTreeOfLargest(benchmark::State &state)
{
    ensureOffscreenApplication();
    std::unique_ptr<HelpDocument> doc = largest().read();
    for (std::int32_t t = 1; t <= doc->fTopicCount; ++t)
        doc->fTopicExpanded[t] = true;
    platform::Window window(platform::Window::Frame::Document, "Contents", 520, 500);
    auto &canvas = window.add<platform::Canvas>("ContentsTree", 0, 0, 500, 500);
    auto &scroll = window.add<platform::ScrollBar>("ContentsTreeScrollBar", 500, 0, 15, 500);
    RecordingViewHost host;
    TTreeView tree(*doc, host, TTreeView::Kind::ContentsTree);
    tree.Init(&canvas, &scroll);
    for (auto _ : state)
        tree.RebuildTree();
    if (tree.fCount != HelpDocument::MaxTopics)
        state.SkipWithError("not every topic is listed");
    state.SetLabel("wall, 2,500 rows, goal < 16 ms");
}
BENCHMARK(BM_RebuildContentsTreeOfLargest)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
