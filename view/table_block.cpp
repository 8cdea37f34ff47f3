// A table tag in a topic: the table's picture as a block at the left margin, aligned within
// the page, and an action rectangle over every cell that runs a valid action.
#include "view/table_block.h"

#include "actions/parameters.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_compare.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"
#include "tables/table_coordinates.h"
#include "view/topic_view.h"

TablePictureSource tablePictureSource(const HelpDocument &doc)
{
    TablePictureSource source;
    source.macintoshFont = doc.fMacintoshFont;
    source.macintoshSize = doc.fMacintoshSize;
    source.picture = [&doc](std::int32_t id) {
        return doc.picture(id);
    };
    source.parameterReplacement = [&doc](QString &text) { ParameterReplacement(doc, text); };
    return source;
}

void TTopicView::drawLaterPicture(std::function<QImage()> picture, std::int32_t x, std::int32_t y, std::int32_t width,
                                  std::int32_t height)
{
    // Placed as DrawPictureAt places a picture of this size.
    auto shape = std::make_shared<platform::DeferredPixmapShape>();
    shape->make = std::move(picture);
    shape->width = width;
    shape->height = height;
    shape->fillOpacity = fOpacity;
    shape->fillColor = fFillColor;
    shape->scale = fScale;
    shape->x = static_cast<float>(x + width / 2) * fScale;
    shape->y = static_cast<float>(y + height / 2) * fScale;
    fObjects->append(shape);
}

void TTopicView::DoTable()
{
    using table_coordinates::held;
    fXPos = LeftMargin;
    const std::int32_t n = platform::leadingNumber(fTagProperties[fTagIndex - 1]);
    if (n < 1 || n > m_doc.fTableCount || n > HelpDocument::MaxTables)
        return;
    // A slot the document's table count names but its file left without a table is free.
    TableRec *table = m_doc.fTable[n].get();
    if (!table || table->fTitle.isEmpty())
        return;

    // What the canvas shows is drawn now; a table further down when it is first painted.
    const bool onFirstScreen = !fCanvas || !fYScrollbar ||
                               std::int64_t(fYPos) * fScale < std::int64_t(fYScrollbar->value()) + fCanvas->height();
    QImage picture;
    TableRec::LaterPicture later;
    if (onFirstScreen)
        picture = table->currentPicture(tablePictureSource(m_doc));
    else
        later = table->laterPicture(tablePictureSource(m_doc));
    const std::int32_t w = onFirstScreen ? picture.width() : later.size.width();
    const std::int32_t h = onFirstScreen ? picture.height() : later.size.height();
    // The page takes the canvas's width when the layout ends; the table aligns to that.
    const std::int32_t available = m_canvasWidth - 15;
    std::int32_t offset = 0;
    if (table->fAlignment == 1 && w < available)
        offset = (available - w) / 2;
    else if (table->fAlignment == -1 && w < available)
        offset = available - w;
    const std::int32_t blockLeft = offset + fXPos;
    const std::int32_t blockTop = fYPos;
    if (onFirstScreen)
        DrawPictureAt(picture, blockLeft, blockTop, w, h);
    else
        drawLaterPicture(std::move(later.picture), blockLeft, blockTop, w, h);
    fYPos += h;

    std::int64_t y = table->fTopMargin;
    for (std::int32_t r = 1; r <= table->rowsInUse(); ++r) {
        const std::int32_t rowHeight = table->fRowRowHeight[r];
        std::int64_t x = table->fLeftMargin;
        for (std::int32_t c = 1; c <= table->cellsInUse(r); ++c) {
            const std::int32_t cellWidth = table->fRowColColumnWidth(r, c);
            const std::int32_t id = table->fRowColActionID(r, c);
            if (id >= 1 && id <= m_doc.fActionCount && fActionRefCount < MaxRefs) {
                const std::int32_t k = ++fActionRefCount;
                fActionRefsActionID[k] = id;
                fActionRefsR1Top[k] = held(blockTop + y);
                fActionRefsR1Left[k] = held(blockLeft + x);
                fActionRefsR1Bottom[k] = held(blockTop + y + rowHeight);
                fActionRefsR1Right[k] = held(blockLeft + x + cellWidth);
                fActionRefsR2Top[k] = 0;
            }
            x += cellWidth;
            platform::yield();
        }
        y += rowHeight;
        platform::yield();
    }
}
