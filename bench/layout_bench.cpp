// Topic layout on a 700 x 500 canvas: topics of 20, 80 and 320 KB of varied mark-up. Goals:
// a 20 KB topic laid out and painted under 8 ms; the first 700 x 500 of any topic painted
// within 16 ms. Each reading carries its goal in its label.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/background_task.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"
#include "view/topic_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include "bench/bench_application.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 500;

// Varied words, styles, links, action links, long paragraphs and short lines, CJK text and
// hyphenated words, until the body holds `bytes` characters.
QString topicBody(int bytes)
{
    QString body;
    for (int n = 0; body.size() < bytes; ++n) {
        switch (n % 6) {
        case 0:
            body += QStringLiteral("%H[Section %1]\r").arg(n);
            break;
        case 1:
            body += QStringLiteral("A long paragraph w%1 of plain words, with %B[bold x%2] and %I[italic y%3], a "
                                   "%@[link to topic %4] and %R[red z%5] text; well-known, up-to-date and "
                                   "state-of-the-art words q%6 wrap across the width of the view, sentence after "
                                   "sentence, until the paragraph ends here. ")
                        .arg(n)
                        .arg(n * 7)
                        .arg(n * 13)
                        .arg(n * 3)
                        .arg(n * 11)
                        .arg(n * 5)
                        .repeated(3) +
                    QStringLiteral("\r");
            break;
        case 2:
            body += QStringLiteral("Short line %1\rAnother one %A[run it//1] here\r").arg(n);
            break;
        case 3:
            body += QStringLiteral("中文段落%1：这是一个用于测试换行的较长中文句子，其中没有空格，所以每个汉字之间都可以换行。"
                                   "日本語の文も混ぜて折り返しを確かめます。\r")
                        .arg(n);
            break;
        case 4:
            body += QStringLiteral("%G[Green] and %P[purple] runs beside %U[underlined v%1] words, "
                                   "a pre-release follow-up k%2.\r\r")
                        .arg(n * 17)
                        .arg(n * 19);
            break;
        default:
            body += QStringLiteral("Plain text m%1 without mark-up that runs on for a while so that it wraps "
                                   "at least once on the canvas, then ends.\r")
                        .arg(n * 23);
            break;
        }
    }
    return body;
}

struct TopicScreen
{
    TopicScreen()
    {
        ensureOffscreenApplication();
        window = std::make_unique<platform::Window>(platform::Window::Frame::Document, "Topic", kWidth + 20,
                                                    kHeight);
        canvas = &window->add<platform::Canvas>("ContentsTopicImage", 0, 0, kWidth, kHeight);
        scroll = &window->add<platform::ScrollBar>("ContentsScrollBar", kWidth, 0, 15, kHeight);
        doc = std::make_unique<HelpDocument>();
        doc->SetOpeningDefaults(host);
        doc->InitHelpFile(host);
        doc->fMacintoshFont = "DejaVu Sans";
        doc->fUnderlineLinks = true;
        view = std::make_unique<TTopicView>(*doc, [] { return QString(); });
        view->setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
        view->setActionCheck([](std::int32_t) { return true; });
        view->Init(canvas, scroll);
        canvas->onPaint = [this](platform::Graphics &) {
            view->refreshCanvas(0, 0, kWidth, kHeight);
            view->refreshBackground();
        };
        for (const int kb : {20, 80, 320})
            bodies[kb] = topicBody(kb * 1024);
    }

    void paint()
    {
        QPainter painter(&image);
        canvas->paintInto(painter);
    }

    EchoDocumentHost host;
    std::unique_ptr<platform::Window> window;
    platform::Canvas *canvas = nullptr;
    platform::ScrollBar *scroll = nullptr;
    std::unique_ptr<HelpDocument> doc;
    std::unique_ptr<TTopicView> view;
    std::map<int, QString> bodies;
    QImage image{kWidth, kHeight, QImage::Format_RGB32};
};

TopicScreen &screen()
{
    static TopicScreen s;
    return s;
}

void finishLayout()
{
    platform::runBackgroundTasksToCompletion();
}

// Another topic shown before, untimed: showing a topic always changes the page size.
void showAnotherTopic(benchmark::State &state, TopicScreen &s)
{
    state.PauseTiming();
    s.view->LoadTopic(QString());
    finishLayout();
    state.ResumeTiming();
}

// The whole topic laid out, then the first screen painted.
void BM_FullLayoutAndPaint(benchmark::State &state)
{
    TopicScreen &s = screen();
    const QString &body = s.bodies.at(int(state.range(0)));
    for (auto _ : state) {
        showAnotherTopic(state, s);
        s.view->LoadTopic(body);
        finishLayout();
        s.paint();
    }
    state.SetLabel(state.range(0) == 20 ? "goal < 8 ms" : "no goal");
}

// From loading the topic to its first 700 x 500 painted; the rest of the layout is not timed.
void BM_FirstScreenPainted(benchmark::State &state)
{
    TopicScreen &s = screen();
    const QString &body = s.bodies.at(int(state.range(0)));
    for (auto _ : state) {
        showAnotherTopic(state, s);
        s.view->LoadTopic(body);
        s.paint();
        state.PauseTiming();
        finishLayout();
        state.ResumeTiming();
    }
    state.SetLabel("goal < 16 ms");
}

BENCHMARK(BM_FullLayoutAndPaint)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreenPainted)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMillisecond);

} // namespace
