// The outline commands rearrange the topic list without letting events run in between, so
// an event never sees slots half moved; these are the longest such rearrangements on the
// largest document: a topic made and removed at the top (every other topic moves one slot)
// and the first topic moved in front of the last (the whole list turns).
#include "largest_document.h"

#include "app/topic_move.h"
#include "app/topic_slots.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NewAndDeleteAtTheTop(benchmark::State &state)
{
    auto doc = largest().read();
    for (auto _ : state) {
        insertTopic(*doc, 1, 0, QStringLiteral("New"));
        removeTopic(*doc, 1);
    }
    benchmark::DoNotOptimize(doc->fTopicCount);
    state.SetLabel("two whole-list shifts");
}

void BM_MoveTheFirstTopicToTheEnd(benchmark::State &state)
{
    auto doc = largest().read();
    for (auto _ : state)
        moveTopics(*doc, 1, doc->fTopicCount, 0, 0);
    benchmark::DoNotOptimize(doc->fTopicCount);
    state.SetLabel("one whole-list move");
}

BENCHMARK(BM_NewAndDeleteAtTheTop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveTheFirstTopicToTheEnd)->Unit(benchmark::kMillisecond);

} // namespace
