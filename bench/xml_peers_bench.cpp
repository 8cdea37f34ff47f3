// The store's parser beside other XML parsers on the bytes of the largest legal document
// file (largest_document.h): every reading is a parse from the file's own bytes, into its tree
// where it builds one, and freeing it. No parser is told an encoding: each reads the bytes as
// it would any file without a declaration (the document has none, and its bytes are ASCII), so
// none pays for a conversion that the others skip. Expat and QXmlStreamReader build no tree.
// The summary at the end gives each peer's wall time as a multiple of the store's, from this
// one run.
#include "largest_document.h"
#include "platform/yield.h"
#include "xml/fast_tree.h"

#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <expat.h>
#include <libxml/parser.h>
#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <string>

namespace {

const QByteArray &fileBytes()
{
    static const QByteArray bytes = largest().fileBytes();
    return bytes;
}

void finish(benchmark::State &state)
{
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}

void BM_Parse_Store(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        xml::Tree tree;
        benchmark::DoNotOptimize(tree.parse(bytes));
        benchmark::DoNotOptimize(tree.root().childCount());
    }
    finish(state);
}

void BM_Parse_Expat(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        long elements = 0;
        XML_SetUserData(parser, &elements);
        XML_SetElementHandler(
            parser, [](void *data, const XML_Char *, const XML_Char **) { ++*static_cast<long *>(data); },
            [](void *, const XML_Char *) {});
        XML_SetCharacterDataHandler(parser, [](void *, const XML_Char *, int) {});
        if (XML_Parse(parser, bytes.constData(), int(bytes.size()), 1) != XML_STATUS_OK)
            state.SkipWithError("expat refused the file");
        XML_ParserFree(parser);
        benchmark::DoNotOptimize(elements);
    }
    finish(state);
}

void BM_Parse_Libxml2(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_HUGE);
        if (!doc)
            state.SkipWithError("libxml2 refused the file");
        xmlFreeDoc(doc);
    }
    finish(state);
}

void BM_Parse_Pugixml(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        pugi::xml_document doc;
        const pugi::xml_parse_result result =
            doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_auto);
        if (!result)
            state.SkipWithError("pugixml refused the file");
        benchmark::DoNotOptimize(doc.first_child());
    }
    finish(state);
}

void BM_Parse_QXmlStreamReader(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        QXmlStreamReader reader(bytes);
        qint64 tokens = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    finish(state);
}

BENCHMARK(BM_Parse_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_Expat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_Libxml2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_Pugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_QXmlStreamReader)->Unit(benchmark::kMillisecond);

// Keeps each run's wall time per iteration, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                wallMs[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                               benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                               benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    std::map<std::string, double> wallMs;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const platform::NoYieldScope noEvents; // the peers do not yield either
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto store = reporter.wallMs.find("BM_Parse_Store");
    if (store == reporter.wallMs.end())
        return 0;
    const double mib = double(fileBytes().size()) / (1024.0 * 1024.0);
    std::printf("\nParse and tree from the bytes of the largest document (%.1f MiB), wall time:\n", mib);
    std::printf("  %-20s %8.1f ms  %7.0f MiB/s  (goal: faster than expat and libxml2)\n", "store",
                store->second, mib / store->second * 1000.0);
    for (const auto &[name, ms] : reporter.wallMs) {
        if (name == store->first)
            continue;
        std::printf("  %-20s %8.1f ms  %7.0f MiB/s  %5.2fx the store's time\n", name.substr(9).c_str(), ms,
                    mib / ms * 1000.0, ms / store->second);
    }
    benchmark::Shutdown();
    return 0;
}
