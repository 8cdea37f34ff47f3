// The largest legal document (largest_document.h) read into the model and written back.
// Goals: read under 80 ms; write under 150 ms of CPU (the file's flush and rename are wall
// time only). The "Time" column is wall time, "CPU" this thread's CPU time.
#include "largest_document.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReadLargestDocument(benchmark::State &state)
{
    LargestDocument &l = largest();
    for (auto _ : state) {
        auto doc = l.read();
        benchmark::DoNotOptimize(doc->fTopicCount);
    }
    state.SetLabel("goal: < 80 ms");
    state.counters["fileMB"] = double(l.fileBytes().size()) / 1e6;
}

void BM_WriteLargestDocument(benchmark::State &state)
{
    LargestDocument &l = largest();
    for (auto _ : state)
        l.doc->WriteHelpFile(l.host);
    state.SetLabel("goal: CPU < 150 ms");
}

BENCHMARK(BM_ReadLargestDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLargestDocument)->Unit(benchmark::kMillisecond);

} // namespace
