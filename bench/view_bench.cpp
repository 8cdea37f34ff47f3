// A long topic (20 KB of marked-up text) laid out and painted: the goal is one frame (16 ms).
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/vector_shapes.h"
#include "platform/window.h"
#include "platform/word_wrap.h"
#include "view/topic_view.h"

#include <QApplication>
#include <QPainter>
#include "bench/bench_application.h"

#include <benchmark/benchmark.h>

namespace {

// A topic view wired to a canvas and scroll bar, with a body of at least 20,000 characters.
// Members are destroyed in reverse order, so the view goes before the document and window it was
// given; canvas and scroll are plain pointers that own nothing.
struct LongTopic
{
    LongTopic()
    {
        // Must come before the window, since Qt needs its application object before any widget is
        // made.
        ensureOffscreenApplication();
        window = std::make_unique<platform::Window>(platform::Window::Frame::Document, "Topic", 600, 600);
        canvas = &window->add<platform::Canvas>("ContentsTopicImage", 0, 0, 580, 600);
        scroll = &window->add<platform::ScrollBar>("ContentsScrollBar", 580, 0, 15, 600);
        doc = std::make_unique<HelpDocument>();
        doc->SetOpeningDefaults(host);
        doc->InitHelpFile(host);
        view = std::make_unique<TTopicView>(*doc, [] { return QString(); });
        // Accepts each link, so no link in the body is treated as broken.
        view->setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
        view->Init(canvas, scroll);
        // Varied words, so no measurement is answered from a cache of repeats.
        for (int n = 0; body.size() < 20000; ++n) {
            // Each arg call fills the lowest marker left: n = 2 gives w2, x14, y26, link 6, z22
            // and t10. The markup codes survive because a letter or @, not a digit, follows their
            // percent sign.
            body += QStringLiteral("Plain w%1 words, then %B[bold x%2] and %I[italic y%3], a %@[link %4] and "
                                   "%R[red z%5] with more t%6 text to wrap across the width.\r")
                        .arg(n)
                        .arg(n * 7)
                        .arg(n * 13)
                        .arg(n * 3)
                        .arg(n * 11)
                        .arg(n * 5);
        }
    }

    EchoDocumentHost host;
    std::unique_ptr<platform::Window> window;
    platform::Canvas *canvas = nullptr;
    platform::ScrollBar *scroll = nullptr;
    std::unique_ptr<HelpDocument> doc;
    std::unique_ptr<TTopicView> view;
    QString body;
};

// The static is built on the first call, from whichever benchmark runs first, and is then shared,
// so all of them measure the same body.
LongTopic &topic()
{
    static LongTopic t;
    return t;
}

void BM_LayoutAndPaintLongTopic(benchmark::State &state)
{
    LongTopic &t = topic();
    // The image has the size of the canvas and is reused, so its allocation is not timed.
    QImage image(580, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        t.view->LoadTopic(t.body);
        QPainter painter(&image);
        // The negated scroll value moves the content up: scrolled to 100, the drawing starts at y
        // = -100.
        t.view->fObjects->paintAt(painter, 0, -t.scroll->value());
    }
}

void BM_LayoutLongTopic(benchmark::State &state)
{
    LongTopic &t = topic();
    for (auto _ : state)
        t.view->LoadTopic(t.body);
}

void BM_PaintLongTopic(benchmark::State &state)
{
    LongTopic &t = topic();
    // Loaded once before the loop, so there is something to paint even when a filter runs this
    // benchmark alone.
    t.view->LoadTopic(t.body);
    QImage image(580, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        t.view->fObjects->paintAt(painter, 0, -t.scroll->value());
    }
}

// Wraps the raw body, markup codes included as ordinary text, which gives the cost of line
// breaking without the view's own work.
void BM_WordWrapLongTopic(benchmark::State &state)
{
    LongTopic &t = topic();
    platform::WordWrap wrap;
    wrap.setFont(t.view->fMemo.font());
    wrap.setWidth(570);
    for (auto _ : state) {
        // The text is set anew in each iteration, so the wrap starts again from the text.
        wrap.setText(t.body);
        benchmark::DoNotOptimize(wrap.lineCount());
    }
}

BENCHMARK(BM_LayoutAndPaintLongTopic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutLongTopic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLongTopic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordWrapLongTopic)->Unit(benchmark::kMillisecond);

} // namespace
