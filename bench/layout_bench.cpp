// Topic layout on a 700 x 500 canvas: topics of 20, 80 and 320 KB of varied mark-up. Goals:
// a 20 KB topic laid out and painted under 8 ms; the first 700 x 500 of any topic painted
// within 16 ms. A rich topic (20 pictures, 5 tables of 20 rows, 50 list items) laid out and
// painted within 16 ms, its first screen and whole. Each reading carries its goal and what
// it counts (wall or CPU time) in its label.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/background_task.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"
#include "tables/table_rec.h"
#include "view/topic_view.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include "bench/bench_application.h"

#include <benchmark/benchmark.h>
#include <thread>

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

constexpr int kRichPictures = 20;
constexpr int kRichTables = 5;
constexpr int kRichListItems = 50;

// Tables of 20 rows: a bold heading row, then rows of four cells, two of them wrapped text,
// one a picture of the document and one with a parameter.
std::unique_ptr<TableRec> richTable(int n)
{
    auto table = std::make_unique<TableRec>();
    table->Init(n, 1, 1, 4);
    table->fRowCount = 20;
    const int widths[] = {120, 220, 160, 80};
    for (std::int32_t r = 1; r <= 20; ++r) {
        table->Init(0, r, 1, 4);
        table->fRowRowHeight[r] = r == 1 ? 24 : 44;
        table->fRowColumnCount[r] = 4;
        for (std::int32_t c = 1; c <= 4; ++c) {
            table->InitCol(r, c);
            table->fRowColColumnWidth(r, c) = widths[c - 1];
            table->fRowColMacintoshFont(r, c) = QStringLiteral("Default");
            table->fRowColMacintoshSize(r, c) = 0;
            table->fRowColVerticalJustification(r, c) = -1;
            table->fRowColCellMarginLeft(r, c) = 3;
            table->fRowColCellMarginTop(r, c) = 2;
        }
        if (r == 1) {
            for (std::int32_t c = 1; c <= 4; ++c) {
                table->fRowColText(r, c) = QStringLiteral("Heading %1.%2").arg(n).arg(c);
                table->fRowColBold(r, c) = true;
                table->fRowColCellColor(r, c) = QStringLiteral("Light Gray");
            }
            continue;
        }
        table->fRowColText(r, 1) = QStringLiteral("Item %1 of table %2").arg(r).arg(n);
        table->fRowColWrapLines(r, 1) = true;
        table->fRowColText(r, 2) = QStringLiteral("Row %1 describes what the item does, in a sentence that wraps "
                                                  "over two or three lines|and a second paragraph")
                                       .arg(r);
        table->fRowColWrapLines(r, 2) = true;
        table->fRowColText(r, 3) = QStringLiteral("Version $$Version$$ of row %1").arg(r);
        table->fRowColIsPicture(r, 4) = true;
        table->fRowColImageID(r, 4) = 1 + (r + n) % kRichPictures;
    }
    return table;
}

QString richImageTag(int id)
{
    return QStringLiteral("%$[Picture %1|with a second caption line//%1//%2//Black//Default//0//1//0//0//"
                          "Dark Gray//Default//0//0//1//0//Left//10//0//10//0//10//]")
        .arg(id)
        .arg(1 + id % 8);
}

QString richListItem(int n)
{
    const char *bullets[] = {"Dot", "Box", "Bar", "Plus", "Check", "None"};
    return QStringLiteral("%L[%1//Blue//Item %2//Black//1//0//with a second text//Dark Gray//0//1//"
                          "The body of item %2, one line|and another//Dark Blue//0//0//0//0//1//Off White]")
        .arg(bullets[n % 6])
        .arg(n);
}

// Pictures, tables and list items in turn, with a heading and a paragraph between them.
QString richTopicBody()
{
    QString body;
    int pictures = 0, tables = 0, items = 0;
    for (int n = 0; pictures < kRichPictures || tables < kRichTables || items < kRichListItems; ++n) {
        if (n % 10 == 0)
            body += QStringLiteral("%H[Section %1]\rA paragraph with %B[bold] and a %@[link] that wraps "
                                   "across the width of the view at least once, sentence after sentence.\r")
                        .arg(n);
        if (pictures < kRichPictures && n % 4 == 0)
            body += richImageTag(++pictures) + QStringLiteral("\r");
        if (tables < kRichTables && n % 14 == 7)
            body += QStringLiteral("%T[%1]\r").arg(++tables);
        if (items < kRichListItems)
            body += richListItem(++items) + QStringLiteral("\r");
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
        addRichContent();
    }

    void addRichContent()
    {
        doc->fMacintoshSize = 12;
        doc->fImageCount = kRichPictures;
        for (int k = 1; k <= kRichPictures; ++k) {
            doc->fImageX[k] = 160 + 8 * k;
            doc->fImageY[k] = 100 + 4 * k;
            doc->fImagePixelString[k] = QStringLiteral("stored");
            doc->fImage[k] = QImage(doc->fImageX[k], doc->fImageY[k], QImage::Format_ARGB32);
            doc->fImage[k].fill(QColor::fromHsv(k * 17 % 360, 160, 200));
        }
        doc->fParameterCount = 1;
        doc->fParameterNames[1] = QStringLiteral("$$Version$$");
        doc->fParameterValues[1] = QStringLiteral("4.2");
        doc->fTableCount = kRichTables;
        for (int n = 1; n <= kRichTables; ++n)
            doc->fTable[n] = richTable(n);
        richBody = richTopicBody();
        view->LoadTopic(richBody);
        platform::runBackgroundTasksToCompletion();
        page = QImage(view->fPicWidth, view->fPicHeight, QImage::Format_RGB32);
    }

    // Every table drawn anew at its next layout, as after an edit of each.
    void forgetTablePictures()
    {
        for (int n = 1; n <= kRichTables; ++n)
            doc->fTable[n]->forgetPicture();
    }

    void paint()
    {
        QPainter painter(&image);
        canvas->paintInto(painter);
    }

    // The whole page, background and every shape, as scrolling through it paints it; into one
    // picture of the page's size, made before the timing starts.
    void paintWholeTopic()
    {
        QPainter painter(&page);
        platform::Graphics graphics(painter);
        if (!view->fPic.isNull())
            painter.drawImage(0, 0, view->fPic);
        graphics.drawShapes(*view->fObjects, 0, 0);
    }

    EchoDocumentHost host;
    std::unique_ptr<platform::Window> window;
    platform::Canvas *canvas = nullptr;
    platform::ScrollBar *scroll = nullptr;
    std::unique_ptr<HelpDocument> doc;
    std::unique_ptr<TTopicView> view;
    std::map<int, QString> bodies;
    QString richBody;
    QImage page;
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

// The rich topic loaded after another topic, its tables changed since they were last drawn
// when asked; only the loading is timed.
void loadRichTopic(benchmark::State &state, TopicScreen &s, bool tablesChanged)
{
    showAnotherTopic(state, s);
    if (tablesChanged) {
        state.PauseTiming();
        s.forgetTablePictures();
        state.ResumeTiming();
    }
    s.view->LoadTopic(s.richBody);
}

// The rich topic shown again (its tables drawn before), or with every table changed since
// (`range(0)` 1): laid out and its first screen painted, the rest of the layout untimed.
void BM_RichTopicFirstScreen(benchmark::State &state)
{
    TopicScreen &s = screen();
    const bool tablesChanged = state.range(0) == 1;
    for (auto _ : state) {
        loadRichTopic(state, s, tablesChanged);
        s.paint();
        state.PauseTiming();
        finishLayout();
        state.ResumeTiming();
    }
    state.SetLabel(tablesChanged ? "wall, tables changed, goal < 16 ms" : "wall, goal < 16 ms");
}

// The rich topic laid out whole and painted whole: every shape of its page.
void BM_RichTopicWhole(benchmark::State &state)
{
    TopicScreen &s = screen();
    const bool tablesChanged = state.range(0) == 1;
    for (auto _ : state) {
        loadRichTopic(state, s, tablesChanged);
        finishLayout();
        s.paintWholeTopic();
    }
    state.SetLabel(QStringLiteral("wall, page %1 x %2%3, goal < 16 ms")
                       .arg(s.page.width())
                       .arg(s.page.height())
                       .arg(tablesChanged ? ", tables changed" : "")
                       .toStdString());
}

// Layout readings differ several times between machines: the output names what these ran
// under, the canvas, the fonts the topics resolved to and the machine's load at the start.
const bool kConditionsStated = [] {
    ensureOffscreenApplication();
    benchmark::AddCustomContext("canvas", QStringLiteral("%1 x %2 on the %3 platform")
                                              .arg(kWidth)
                                              .arg(kHeight)
                                              .arg(QGuiApplication::platformName())
                                              .toStdString());
    const QFontInfo text(QFont(QStringLiteral("DejaVu Sans"), 12));
    benchmark::AddCustomContext("fonts", QStringLiteral("DejaVu Sans asked, %1 %2 pt resolved; default %3")
                                             .arg(text.family())
                                             .arg(text.pointSize())
                                             .arg(QFontInfo(QGuiApplication::font()).family())
                                             .toStdString());
    QFile loadAverage(QStringLiteral("/proc/loadavg"));
    const QByteArray load = loadAverage.open(QIODevice::ReadOnly) ? loadAverage.readAll().trimmed() : "unknown";
    benchmark::AddCustomContext("load", QStringLiteral("%1 (1, 5, 15 min; running/threads; last pid) on %2 cores")
                                            .arg(QString::fromLatin1(load))
                                            .arg(std::thread::hardware_concurrency())
                                            .toStdString());
    return true;
}();

BENCHMARK(BM_FullLayoutAndPaint)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreenPainted)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RichTopicFirstScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RichTopicWhole)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
