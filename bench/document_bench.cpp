// The largest legal document (largest_document.h) read into the model and written back.
// Goals: read under 80 ms; write under 150 ms of CPU (the file's flush and rename are wall
// time only). The "Time" column is wall time, "CPU" this thread's CPU time.
#include "foundation/path_helpers.h"
#include "largest_document.h"
#include "platform/binary_stream.h"
#include "xml/tree_file.h"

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

// The print a read takes of the document as read, so that a road leaving it unchanged writes
// nothing; and such a road's write, which stops at that print.
void BM_NoteLargestDocumentStored(benchmark::State &state)
{
    LargestDocument &l = largest();
    const auto doc = l.read();
    for (auto _ : state)
        doc->noteStored(l.host);
    state.SetLabel("on top of a read");
}

void BM_LeaveUnchangedLargestDocument(benchmark::State &state)
{
    LargestDocument &l = largest();
    const auto doc = l.read();
    doc->noteStored(l.host);
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc->WriteHelpFile(l.host, HelpDocument::FileForm::Viewer,
                                                    HelpDocument::Failure::Reported, HelpDocument::Unchanged::Skipped));
    }
}

// The read's parts: the file's bytes alone, then those bytes parsed into the tree (line ends
// as the preferences say); the rest of BM_ReadLargestDocument is filling the model.
void BM_ReadLargestFileBytes(benchmark::State &state)
{
    LargestDocument &l = largest();
    for (auto _ : state) {
        const auto stream = platform::BinaryStream::open(GeneralLib::MyGetFolderItem(l.fileName),
                                                         platform::BinaryStream::Mode::Read);
        benchmark::DoNotOptimize(stream->read(stream->length()).size());
    }
}

void BM_ReadAndParseLargestFile(benchmark::State &state)
{
    LargestDocument &l = largest();
    for (auto _ : state) {
        xml::Tree tree;
        benchmark::DoNotOptimize(xml::readTreeFile(tree, l.fileName, HelpDocument::MaxFileElements));
    }
}

BENCHMARK(BM_ReadLargestDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndParseLargestFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLargestDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteLargestDocumentStored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaveUnchangedLargestDocument)->Unit(benchmark::kMillisecond);

} // namespace
