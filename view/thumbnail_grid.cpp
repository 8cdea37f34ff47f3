/*
 * Lays the document's pictures out as a grid of labelled thumbnails and lets a click select one.
 * Slots without picture data take no cell, so a picture's place follows its rank among the filled
 * slots, not its slot number; Draw and MouseDown must count in the same way or clicks would select
 * the wrong picture. AdjustSize fits the page height to the number of rows, and both it and
 * MouseDown finish with ForceRedraw, which rebuilds the shapes.
 */
#include "view/thumbnail_grid.h"

#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"
#include "view/image_block_pictures.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::int32_t kGridPitch = TImageView::Pitch;
constexpr std::int32_t kThumbnailSide = TImageView::PictureSide;
constexpr std::int32_t kGridColumns = TImageView::Columns;
// The first row of picture areas starts this far below the page's top.
constexpr std::int32_t kGridTopGap = kGridPitch - kThumbnailSide;

// The slots walked: the count never reaches past the library, whatever set it.
std::int32_t lastSlot(const HelpDocument &doc)
{
    return std::min(doc.fImageCount, HelpDocument::MaxImages);
}

std::int32_t rowsFor(std::int32_t pictures)
{
    // Rounds up: exactly kGridColumns pictures need one row, and one more needs two.
    return (pictures - 1) / kGridColumns + 1;
}

} // namespace

void TImageView::Draw()
{
    std::int32_t row = 1;
    std::int32_t column = 0;
    const std::int32_t last = lastSlot(m_doc);
    for (std::int32_t slot = 1; slot <= last; ++slot) {
        if (!m_doc.fImagePixelString[slot].isEmpty()) {
            // column starts at 0, so the first filled slot lands in column 1; stepping past the
            // last column wraps to the next row.
            if (++column == kGridColumns + 1) {
                column = 1;
                ++row;
            }
            const std::int32_t right = kGridPitch * column;
            const std::int32_t bottom = kGridPitch * row;
            if (slot == fSelected) {
                fPenColor = ViewConst::GetColor(QStringLiteral("0.0.255"));
                // Set one unit outside the picture area on each side, so the frame surrounds the
                // thumbnail.
                FrameRect(bottom - kThumbnailSide - 1, right - kThumbnailSide - 1, bottom + 1, right + 1);
            }

            // The stored picture is scaled by the shape, never copied smaller.
            QImage picture = m_doc.picture(slot);
            double scale = 1.0;
            if (picture.isNull())
                picture = pictureloading();
            else if (m_doc.fImageX[slot] > 0 && m_doc.fImageY[slot] > 0)
                scale = std::min({double(kThumbnailSide) / m_doc.fImageX[slot], double(kThumbnailSide) / m_doc.fImageY[slot], 1.0});
            const std::int32_t centreX = right - kThumbnailSide / 2;
            const std::int32_t centreY = bottom - kThumbnailSide / 2;
            auto thumbnail = std::make_shared<platform::PixmapShape>();
            thumbnail->image = picture;
            thumbnail->x = centreX * fScale;
            thumbnail->y = centreY * fScale;
            thumbnail->scale = scale * fScale;
            thumbnail->fillOpacity = fOpacity;
            fObjects->append(thumbnail);

            // Returns the pen to black, since a selected slot has just turned it blue.
            fPenColor = ViewConst::GetColor(QStringLiteral("0.0.0"));
            const QString label = QStringLiteral("ID = ") + QString::number(slot);
            TextOut(centreX - StringWidth(label) / 2, centreY + 60, label);
        }
        platform::yield();
    }
}

void TImageView::ForceRedraw()
{
    // Draw only appends, so without a new group the old thumbnails would remain under the new
    // ones.
    fObjects = std::make_shared<platform::ShapeGroup>();
    Draw();
    if (fCanvas) {
        refreshCanvas(0, 0, fCanvas->width(), fCanvas->height());
        refreshBackground();
    }
}

void TImageView::MouseDown(std::int32_t x, std::int32_t y)
{
    // Cleared first, so a click that matches no picture removes the selection. No scroll value is
    // added here: x and y must already be page coordinates.
    fSelected = 0;
    const std::int32_t pictures = m_doc.GetImageCount();
    // Whole-number bands, truncated toward zero like the rest of the layout; the row bands
    // start lower than the picture areas so that a label belongs to the picture above it.
    const std::int64_t row = std::min<std::int64_t>((std::int64_t(y) - kGridTopGap) / kGridPitch + 1, rowsFor(pictures));
    const std::int64_t column = std::min<std::int64_t>(std::int64_t(x) / kGridPitch + 1, std::min(pictures, kGridColumns));
    // Points past the last row or column are pulled back to it, but a rank in the unfilled end of
    // the last row matches no slot.
    const std::int64_t rank = (row - 1) * kGridColumns + column;

    std::int32_t inUse = 0;
    const std::int32_t last = lastSlot(m_doc);
    for (std::int32_t slot = 1; slot <= last; ++slot) {
        // The count advances only on filled slots: with slots 1 and 3 filled and 2 empty, rank 2
        // selects slot 3.
        if (!m_doc.fImagePixelString[slot].isEmpty() && ++inUse == rank)
            fSelected = slot;
        platform::yield();
    }
    ForceRedraw();
}

void TImageView::AdjustSize()
{
    const std::int32_t canvasWidth = fCanvas ? fCanvas->width() : fPicWidth;
    const std::int32_t canvasHeight = fCanvas ? fCanvas->height() : fPicHeight;
    // The extra gap leaves room below the last row, whose labels sit under their pictures.
    const std::int32_t height = std::max(canvasHeight, kGridPitch * rowsFor(m_doc.GetImageCount()) + kGridTopGap);
    if (height != fPicHeight) {
        // The size must be set before the bars are scaled, as their range comes from it.
        SetPicSize(canvasWidth, height);
        SetScrollbarScale();
        refreshBackground();
    }
    ForceRedraw();
}
