// The largest legal document: 2,500 topics with bodies, local links and keywords, and 500
// pictures. Reading it into the model and writing it back should each take well under a
// second.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "platform/folder_item.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct LargestDocument
{
    QTemporaryDir root;
    platform::VolumeRootScope volumes{root.path()};
    EchoDocumentHost host;
    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();

    LargestDocument()
    {
        static int argc = 1;
        static char name[] = "document_bench";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        ViewConst::gCR = QStringLiteral("\r");
        QDir(root.path()).mkpath("Disk");
        doc->SetOpeningDefaults(host);
        doc->fHelpFileName = QStringLiteral("Disk:Largest.vtrn");
        doc->InitHelpFile(host);
        const QString body = QString("Some %B[bold] text with a %@[link] and more words. ").repeated(40);
        doc->fTopicCount = HelpDocument::MaxTopics;
        for (std::int32_t i = 1; i <= HelpDocument::MaxTopics; ++i) {
            doc->fTopicTitle[i] = QString("Topic number %1").arg(i);
            doc->fTopicID[i] = QString("T%1").arg(i);
            doc->fTopicLevel[i] = 1 + i % 4;
            doc->fTopicBody[i] = body;
            for (std::int32_t j = 1; j <= 5; ++j) {
                doc->fTopicKeywords[i][j] = QString("keyword %1").arg((i + j) % 300);
                doc->fTopicLinksMatchingWord[i][j] = QString("link %1").arg(j);
                doc->fTopicLinksTopicTitle[i][j] = QString("Topic number %1").arg((i + j) % 2500 + 1);
            }
        }
        const QString pixels = QString("A0B0C0").repeated(64 * 64);
        doc->fImageCount = HelpDocument::MaxImages;
        for (std::int32_t k = 1; k <= HelpDocument::MaxImages; ++k) {
            doc->fImageX[k] = 64;
            doc->fImageY[k] = 64;
            doc->fImagePixelString[k] = pixels;
            doc->fImageLoading[k] = true; // decoded later, in the background
        }
        doc->WriteHelpFile(host);
    }
};

LargestDocument &largest()
{
    static LargestDocument document;
    return document;
}

void BM_ReadLargestDocument(benchmark::State &state)
{
    LargestDocument &l = largest();
    for (auto _ : state) {
        auto doc = std::make_unique<HelpDocument>();
        doc->SetOpeningDefaults(l.host);
        doc->fHelpFileName = l.doc->fHelpFileName;
        doc->InitHelpFile(l.host);
        doc->ReadHelpFile(l.host);
        benchmark::DoNotOptimize(doc->fTopicCount);
    }
}

void BM_WriteLargestDocument(benchmark::State &state)
{
    LargestDocument &l = largest();
    for (auto _ : state)
        l.doc->WriteHelpFile(l.host);
}

BENCHMARK(BM_ReadLargestDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLargestDocument)->Unit(benchmark::kMillisecond);

} // namespace
