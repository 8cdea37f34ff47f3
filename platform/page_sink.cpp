/*
 * Paints the layers of a page, scaled and clipped, and passes such pages to a print job, which may
 * have no graphics to give, in which case the page is skipped.
 */
#include "platform/page_sink.h"

#include "platform/graphics.h"
#include "platform/printing.h"
#include "platform/vector_shapes.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace platform {

void drawPageOn(Graphics &graphics, const PageDrawing &page, QSize drawn, QSize sheet)
{
    if (page.size.isEmpty() || drawn.isEmpty())
        return;
    QPainter &painter = graphics.painter();
    painter.save();
    // Set before scaling, so it counts in sheet units: drawn 300 by 400 on a sheet of 280 by 500
    // clips to 280 by 400.
    painter.setClipRect(QRect(0, 0, std::min(drawn.width(), sheet.width()), std::min(drawn.height(), sheet.height())),
                        Qt::IntersectClip);
    // A page 600 wide drawn 300 wide is scaled by 0.5, so a layer offset of 100 lands at 50.
    painter.scale(double(drawn.width()) / page.size.width(), double(drawn.height()) / page.size.height());
    for (const PageDrawing::Layer &layer : page.layers) {
        if (layer.shapes)
            layer.shapes->paintAt(painter, layer.offset.x(), layer.offset.y());
    }
    painter.restore();
}

PrinterPageSink::PrinterPageSink(std::unique_ptr<PrinterGraphics> job, QSize printable)
    : m_job(std::move(job)), m_printable(printable)
{
}

PrinterPageSink::~PrinterPageSink() = default;

void PrinterPageSink::startPage() { m_job->nextPage(); }

void PrinterPageSink::drawPage(const PageDrawing &page, QSize drawn)
{
    if (Graphics *graphics = m_job->sheetGraphics())
        drawPageOn(*graphics, page, drawn, m_printable);
}

} // namespace platform
