// The main window as the book dialog sees it: the printer with the kept page setup, and the
// Contents page laying each printed topic out at the page's size.
#include "app/veltorine_form.h"

#include "find_print/print_pdf_dlg.h"
#include "foundation/app_string.h"
#include "foundation/write_refusal.h"
#include "platform/page_sink.h"
#include "platform/printing.h"
#include "platform/yield.h"
#include "view/topic_view.h"

#include <algorithm>

void VeltorineForm::DoBook() { PrintPDFDlg::DoBook(m_bookDlg, *this); }

std::unique_ptr<platform::PageSink> VeltorineForm::openBookPrinter()
{
    platform::PrinterSetup setup;
    auto job = platform::showPrinterDialog(setup, AppString::gAppOptions.PageSetup, platform::Copies::ByProgram,
                                           GeneralLib::PoseWriteFailure);
    if (!job)
        return nullptr;
    return std::make_unique<platform::PrinterPageSink>(std::move(job),
                                                       QSize(setup.printableWidth(), setup.printableHeight()));
}

void VeltorineForm::beginBookLayout(QSize area)
{
    m_sizeBeforeBook = QSize(width(), height());
    fitTopicArea(m_contents->topicCanvas(), area);
    SetPageControl(0);
}

BookTopic VeltorineForm::showBookTopic(std::int32_t slot)
{
    ShowContentsSlot(slot);
    TTopicView &view = *m_contents->fContentsTopicView;
    // The whole topic, laid out once, before anything else can lay it out anew.
    const platform::NoYieldScope noEvents;
    view.completeLayout();
    const platform::Canvas &canvas = m_contents->topicCanvas();
    return {view.fObjects, QSize(canvas.width(), std::max(canvas.height(), view.fPicHeight))};
}

void VeltorineForm::endBookLayout()
{
    SetPageControl(3);
    setWidth(m_sizeBeforeBook.width());
    setHeight(m_sizeBeforeBook.height());
    FormResize();
}
