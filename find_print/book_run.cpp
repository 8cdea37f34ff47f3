// The print run of the book dialog: contents pages, one page per printed topic, index pages,
// each counted whether or not the range prints it.
#include "find_print/book_host.h"
#include "find_print/print_pdf_dlg.h"

#include "document/help_document.h"
#include "foundation/shown_title.h"
#include "foundation/text_helpers.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"

#include <cmath>

namespace {

// The title band above every topic page.
constexpr std::int32_t kTitleBand = 40;

} // namespace

// Counts the page even when it is not printed, so the numbers in the contents and index hold for a
// partial range too. With the counter at 0 and a range of 3 to 4, the first two calls return false
// and the next two true.
bool PrintPDFDlg::PageInRange(std::int32_t &counter, std::int32_t from, std::int32_t to)
{
    ++counter;
    return from <= counter && counter <= to;
}

// The scale s is in tenths: at 7, a page of 612 x 792 becomes 428 x 554. From 10 up the page keeps
// its size, so nothing is enlarged.
QSize PrintPDFDlg::ScaledSize(QSize page, std::int32_t s)
{
    if (s >= 10)
        return page;
    const double f = s * 0.1;
    return QSize(int(std::lround(page.width() * f)), int(std::lround(page.height() * f)));
}

void PrintPDFDlg::PrintPage(platform::PageSink &sink, const platform::PageDrawing &page)
{
    sink.drawPage(page, ScaledSize(page.size, ScaleSlider.value()));
}

void PrintPDFDlg::drawPage(platform::PageSink &sink, const platform::PageDrawing &page)
{
    // startPage separates pages, so it is left out before the first page actually drawn, whatever
    // that page's number in the book.
    if (!m_firstPage)
        sink.startPage();
    m_firstPage = false;
    PrintPage(sink, page);
}

platform::PageDrawing PrintPDFDlg::topicPage(const QString &title, const BookTopic &topic) const
{
    const HelpDocument &doc = m_host.bookDocument();
    auto band = std::make_shared<platform::ShapeGroup>();
    auto heading = std::make_shared<platform::StringShape>();
    heading->text = GeneralLib::shownTitle(title);
    heading->textFont = doc.fMacintoshFont;
    heading->textSize = 20;
    heading->bold = true;
    heading->fillColor = ViewConst::GetColor(QStringLiteral("0.0.255"));
    heading->x = platform::textWidth(heading->font(), heading->text) / 2 + 5;
    heading->y = 20;
    band->append(heading);

    platform::PageDrawing page;
    // The topic is moved down by the band's height and the page grows by as much, so a topic
    // taller than the layout area gives a page taller than the sheet.
    page.size = QSize(topic.picture.width(), topic.picture.height() + kTitleBand);
    page.layers.push_back({topic.shapes, QPoint(0, kTitleBand)});
    page.layers.push_back({band, QPoint(0, 0)});
    return page;
}

void PrintPDFDlg::OKBtnClick()
{
    std::int32_t from = 1;
    std::int32_t to = 9999;
    if (!AllRadio.value()) {
        from = ViewConst::MyStrToInt(FromPageEdit.text());
        to = ViewConst::MyStrToInt(ToPageEdit.text());
    }

    std::unique_ptr<platform::PageSink> sink = m_host.openBookPrinter();
    // A cancelled dialog returns before anything is hidden or resized, so the book dialog stays up
    // as it was.
    if (!sink)
        return;
    const QSize sheet = sink->pageSize();
    const std::int32_t w = sheet.width();
    const std::int32_t h = sheet.height();

    hide();
    // The topic area takes the page less the title band, so band and topic fit the page.
    m_host.beginBookLayout(QSize(w, h - kTitleBand));
    m_firstPage = true;
    std::int32_t counter = 0;
    std::int32_t contentsCount = 0;

    std::vector<PrintedRow> printed;
    for (int row = 0; row < TopicListBox.listCount(); ++row) {
        if (!TopicListBox.isCellChecked(row, 0))
            continue;
        // GetIndex gives 0 for a row without a topic, and such a row gets neither a page nor a
        // contents line.
        if (const std::int32_t t = GetIndex(row))
            printed.push_back({TopicListBox.list(row), t});
    }
    m_pages.setPrintedRows(printed);

    if (ContentsCheckBox.value()) {
        // Built even when the range leaves it out, because this call sets contentsCount, which
        // bounds the loop below and shifts the topics' page numbers in the index.
        const platform::PageDrawing first = m_pages.BuildContentsPage(w, h, 1, contentsCount);
        if (PageInRange(counter, from, to))
            drawPage(*sink, first);
        for (std::int32_t i = 2; i <= contentsCount; ++i) {
            if (PageInRange(counter, from, to))
                drawPage(*sink, m_pages.BuildContentsPage(w, h, i, contentsCount));
            platform::yield();
        }
    }

    for (const PrintedRow &row : printed) {
        // A topic outside the range is counted but not laid out.
        if (PageInRange(counter, from, to)) {
            const BookTopic topic = m_host.showBookTopic(row.slot);
            drawPage(*sink, topicPage(row.title, topic));
        }
        platform::yield();
    }

    if (IndexCheckBox.value()) {
        // Without contents pages contentsCount is still 0, so the first topic is page 1. The page
        // list must exist before the keyword tree, which copies page numbers from it.
        m_pages.BuildTitlePageList(contentsCount);
        m_pages.BuildKeywordTree();
        std::int32_t indexCount = 0;
        const platform::PageDrawing first = m_pages.BuildIndexPage(w, h, 1, indexCount);
        if (PageInRange(counter, from, to))
            drawPage(*sink, first);
        for (std::int32_t i = 2; i <= indexCount; ++i) {
            if (PageInRange(counter, from, to))
                drawPage(*sink, m_pages.BuildIndexPage(w, h, i, indexCount));
            platform::yield();
        }
    }

    // Comes after the index pages and restores the window that beginBookLayout resized; the
    // returns above it happen before that call, so the two stay paired.
    m_host.endBookLayout();
    // The job completes when its sink goes.
    sink.reset();
}
