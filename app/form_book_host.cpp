/*
 * Lends the main window to a book run, which needs beginBookLayout first, then showBookTopic for
 * each topic, then endBookLayout. The first sizes the window so the Contents canvas fits the page
 * area, the second shows a topic and hands back its laid-out objects, and the last restores the
 * size saved at the start.
 */
#include "app/form_book_host.h"

#include "app/contents_page.h"
#include "app/navigation.h"
#include "app/veltorine_form.h"
#include "find_print/print_pdf_dlg.h"
#include "foundation/app_string.h"
#include "foundation/write_refusal.h"
#include "platform/page_sink.h"
#include "platform/printing.h"
#include "platform/yield.h"
#include "view/topic_view.h"

#include <algorithm>

FormBookHost::FormBookHost(HelpDocument &doc, VeltorineForm &window, ContentsPage &contents, Navigation &navigation)
    : m_doc(doc), m_window(window), m_contents(contents), m_navigation(navigation)
{
}

FormBookHost::~FormBookHost() = default;

void FormBookHost::DoBook() { PrintPDFDlg::DoBook(m_bookDlg, *this); }

std::unique_ptr<platform::PageSink> FormBookHost::openBookPrinter()
{
    platform::PrinterSetup setup;
    auto job = platform::showPrinterDialog(setup, AppString::gAppOptions.PageSetup, platform::Copies::ByProgram,
                                           GeneralLib::PoseWriteFailure);
    // Without a job from the printer dialog the caller gets null instead of a sink.
    if (!job)
        return nullptr;
    return std::make_unique<platform::PrinterPageSink>(std::move(job),
                                                       QSize(setup.printableWidth(), setup.printableHeight()));
}

void FormBookHost::beginBookLayout(QSize area)
{
    // The loan is taken before the size is saved and is released last in endBookLayout, so it
    // covers every size change of the run.
    m_windowLoan.emplace();
    m_sizeBeforeBook = QSize(m_window.width(), m_window.height());
    m_window.fitTopicArea(m_contents.topicCanvas(), area);
    m_window.SetPageControl(0);
}

BookTopic FormBookHost::showBookTopic(std::int32_t slot)
{
    m_navigation.ShowContentsSlot(slot);
    TTopicView &view = *m_contents.fContentsTopicView;
    // The whole topic, laid out once, before anything else can lay it out anew.
    const platform::NoYieldScope noEvents;
    view.completeLayout();
    const platform::Canvas &canvas = m_contents.topicCanvas();
    // The taller of canvas and fPicHeight counts: a canvas 700 high with an fPicHeight of 1200
    // reports 1200, with 300 it reports 700.
    return {view.fObjects, QSize(canvas.width(), std::max(canvas.height(), view.fPicHeight))};
}

void FormBookHost::endBookLayout()
{
    m_window.SetPageControl(3);
    m_window.setWidth(m_sizeBeforeBook.width());
    m_window.setHeight(m_sizeBeforeBook.height());
    // Runs once both dimensions are back, so the layout is made for the final size.
    m_window.FormResize();
    m_windowLoan.reset();
}
