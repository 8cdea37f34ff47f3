// Opening the largest legal document (largest_document.h) as the viewer does: read it, lay
// out its first topic, take the print of the document as read (which tells a later road that
// leaves it unchanged to write nothing), and paint the topic into an offscreen 700 x 500
// canvas while its pictures still wait for the background loader, then let the loader finish. Goals: first topic painted
// under 100 ms from the start of reading; peak resident memory of the process, measured
// once after the loader has finished, no more than twice the file's size.
#include "images/load_pictures.h"
#include "largest_document.h"
#include "platform/background_task.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/vector_shapes.h"
#include "platform/window.h"
#include "view/topic_view.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

struct Viewer
{
    Viewer()
    {
        window = std::make_unique<platform::Window>(platform::Window::Frame::Document, "Topic", 700, 500);
        canvas = &window->add<platform::Canvas>("ContentsTopicImage", 0, 0, 700 - 15, 500);
        scroll = &window->add<platform::ScrollBar>("ContentsScrollBar", 700 - 15, 0, 15, 500);
    }

    // Reads the document and paints its first topic; the document stays for the loader.
    void openAndPaint(const LargestDocument &l)
    {
        doc = l.read();
        LoadPictures::start(*doc);
        view = std::make_unique<TTopicView>(*doc, [] { return QString(); });
        view->setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
        view->Init(canvas, scroll);
        view->LoadTopic(doc->fTopicBody[1]);
        // As the viewer takes it: once the topic is shown, before the paint reaches the screen.
        doc->noteStored(l.host);
        QPainter painter(&image);
        view->fObjects->paintAt(painter, 0, -scroll->value());
    }

    std::unique_ptr<platform::Window> window;
    platform::Canvas *canvas = nullptr;
    platform::ScrollBar *scroll = nullptr;
    std::unique_ptr<HelpDocument> doc;
    std::unique_ptr<TTopicView> view;
    QImage image{700, 500, QImage::Format_RGB32};
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_OpenAndPaintFirstTopic(benchmark::State &state)
{
    LargestDocument &l = largest();
    Viewer viewer;
    for (auto _ : state) {
        viewer.openAndPaint(l);
        state.PauseTiming();
        platform::runBackgroundTasksToCompletion();
        viewer.view.reset();
        viewer.doc.reset();
        state.ResumeTiming();
    }
    state.SetLabel("goal: < 100 ms, pictures still loading");
}
BENCHMARK(BM_OpenAndPaintFirstTopic)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);

    // One measured opening first, with the peak of resident memory started afresh once the
    // file is written and the model that wrote it is gone.
    LargestDocument &l = largest();
    l.doc.reset();
    malloc_trim(0);
    const double fileMiB = double(l.fileBytes().size()) / (1024.0 * 1024.0);
    Viewer viewer;
    malloc_trim(0);
    const double before = peakResidentMiB();
    resetPeakResident();
    const double baseline = peakResidentMiB();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuMs();
    viewer.openAndPaint(l);
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    const double paintCpuMs = cpuMs() - cpuStart;
    platform::runBackgroundTasksToCompletion();
    const double peak = peakResidentMiB();
    std::printf("Opening the largest document (%.1f MiB file), first run:\n", fileMiB);
    std::printf("  start of reading to first topic painted: %6.1f ms wall, %6.1f ms CPU  (goal: < 100 ms)\n", wallMs,
                paintCpuMs);
    std::printf("  peak resident memory after the pictures: %6.1f MiB  (goal: <= %.1f MiB, twice the file; "
                "%.1f MiB resident before reading, %.1f MiB peak while writing the file)\n\n",
                peak, 2 * fileMiB, baseline, before);
    viewer.view.reset();
    viewer.doc.reset();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
