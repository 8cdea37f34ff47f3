#include "app/print_topic.h"

#include "app/veltorine_form.h"
#include "foundation/app_string.h"
#include "foundation/edit_field_helpers.h"
#include "foundation/write_refusal.h"
#include "platform/deferred_requests.h"
#include "platform/graphics.h"
#include "platform/printing.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"
#include "view/topic_view.h"

#include <algorithm>
#include <memory>

std::int32_t TopicPageCount(std::int32_t topicHeight, std::int32_t pageHeight)
{
    if (pageHeight <= 0 || topicHeight <= 0)
        return 1;
    return std::int32_t((std::int64_t(topicHeight) + pageHeight - 1) / pageHeight);
}

std::vector<TopicSlice> TopicSlices(std::int32_t topicHeight, std::int32_t pageHeight, std::int32_t firstPage,
                                    std::int32_t lastPage, std::int32_t copies)
{
    std::vector<TopicSlice> slices;
    const std::int32_t first = std::max(firstPage, 1);
    const std::int32_t last = std::min(lastPage, TopicPageCount(topicHeight, pageHeight));
    for (std::int32_t copy = 1; copy <= copies; ++copy) {
        for (std::int32_t p = first; p <= last; ++p)
            slices.push_back({p, std::int32_t(std::int64_t(p - 1) * pageHeight)});
    }
    return slices;
}

void DrawTopicSlice(platform::Graphics &graphics, const platform::ShapeGroup &topic, const TopicSlice &slice, QSize sheet)
{
    // A line that crosses the cut is split between two sheets, not drawn into the margin.
    graphics.save();
    graphics.setClipRect(QRect(QPoint(0, 0), sheet));
    graphics.drawShapes(topic, 0, -slice.top);
    graphics.restore();
}

void VeltorineForm::PrintBtnClick()
{
    if (PageControl.value() == 2) {
        m_edit->printBody();
        return;
    }
    PrintTopic(PageControl.value());
}

void VeltorineForm::PrintTopic(std::int32_t page)
{
    platform::PrinterSetup setup;
    const auto job = platform::showPrinterDialog(setup, AppString::gAppOptions.PageSetup, platform::Copies::ByProgram,
                                                GeneralLib::PoseWriteFailure);
    if (!job)
        return;

    platform::Canvas &canvas = page == 0 ? m_contents->topicCanvas() : m_index->topicCanvas();
    TTopicView &view = page == 0 ? *m_contents->fContentsTopicView : *m_index->fIndexTopicView;
    // A host's window command waits until the window has its width back.
    const platform::WindowLoanScope loan;
    const std::int32_t formerWidth = width();
    // The topic wraps at its canvas's width: the window takes the width that gives the canvas
    // the printable width, for the time of the job.
    std::shared_ptr<const platform::ShapeGroup> shapes;
    {
        // An event handled while the layout yields (the picture loader finishing) would lay
        // the topic out anew halfway through.
        const platform::NoYieldScope noEvents;
        fitTopicArea(canvas, QSize(setup.printableWidth(), 0));
        view.completeLayout();
        shapes = view.fObjects;
    }

    const std::int32_t pageHeight = setup.printableHeight();
    const QSize sheet(setup.printableWidth(), pageHeight);
    const std::int32_t topicHeight = view.fPicHeight;
    const std::int32_t lastPage = std::min(job->lastPage(), TopicPageCount(topicHeight, pageHeight));
    bool firstSheet = true;
    for (const TopicSlice &slice : TopicSlices(topicHeight, pageHeight, job->firstPage(), job->lastPage(), job->copies())) {
        if (!firstSheet)
            job->nextPage();
        firstSheet = false;
        platform::Graphics *graphics = job->sheetGraphics();
        if (!graphics)
            break;
        // The shapes of this layout: the yields between sheets may start another.
        if (shapes)
            DrawTopicSlice(*graphics, *shapes, slice, sheet);
        platform::yield();
        if (slice.page == lastPage) // a copy is done
            platform::yield();
    }

    const platform::NoYieldScope noEvents;
    setWidth(formerWidth);
    FormResize();
}
