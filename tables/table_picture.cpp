// A table drawn whole into one picture: the background of the grid, the frame, each cell
// (fill, then its text or picture) with its right grid line, and each row's bottom line
// across the full width. Cell (r, c) spans the same rectangle as TableRowColAtXY finds.
#include "tables/table_picture.h"

#include "foundation/named_colors.h"
#include "platform/picture_recorder.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "tables/table_coordinates.h"
#include "tables/table_rec.h"

#include <algorithm>
#include <cmath>

using table_coordinates::held;

QImage TableRec::Image(const TablePictureSource &document)
{
    // Whatever source it is drawn from, the picture no longer matches what was noted.
    m_pictureInputs.clear();
    fPicture = recordPicture(document).toImage();
    return fPicture;
}

QSize TableRec::gridSize() const
{
    std::int64_t tableHeight = 0;
    std::int64_t tableWidth = 0;
    for (std::int32_t r = 1; r <= rowsInUse(); ++r) {
        tableHeight += fRowRowHeight[r];
        std::int64_t rowWidth = 0;
        for (std::int32_t c = 1; c <= cellsInUse(r); ++c) {
            rowWidth += fRowColColumnWidth(r, c);
            platform::yield();
        }
        tableWidth = std::max(tableWidth, rowWidth);
        platform::yield();
    }
    return QSize(held(tableWidth), held(tableHeight));
}

QSize TableRec::recorderSize(const QSize &grid) const
{
    return QSize(held(std::int64_t(grid.width()) + held(fLeftMargin) + held(fRightMargin) + 1),
                 held(std::int64_t(grid.height()) + held(fTopMargin) + held(fBottomMargin) + 1));
}

QSize TableRec::pictureSize() const
{
    const QSize recorder = recorderSize(gridSize());
    return platform::PictureRecorder::imageSize(recorder.width(), recorder.height());
}

platform::PictureRecorder TableRec::recordPicture(const TablePictureSource &document) const
{
    return recordPicture(document, nullptr);
}

platform::PictureRecorder TableRec::recordPicture(const TablePictureSource &document, KeptCellSteps *kept) const
{
    const std::int32_t rows = rowsInUse();
    const QSize grid = gridSize();
    const std::int32_t left = held(fLeftMargin);
    const std::int32_t top = held(fTopMargin);
    const std::int32_t width = grid.width();
    const std::int32_t height = grid.height();
    const QSize recorder = recorderSize(grid);
    platform::PictureRecorder picture(recorder.width(), recorder.height());

    picture.setForeColor(GeneralLib::GetColorByName(fBackgroundColor));
    picture.fillRect(left, top, width, height);
    picture.setForeColor(GeneralLib::GetColorByName(fBorderColor));
    picture.frameRect(left, top, width + 1, height + 1);

    std::int32_t y0 = top;
    for (std::int32_t r = 1; r <= rows; ++r) {
        const std::int32_t y1 = held(std::int64_t(y0) + fRowRowHeight[r]);
        std::int32_t x0 = left;
        for (std::int32_t c = 1; c <= cellsInUse(r); ++c) {
            const std::int32_t x1 = held(std::int64_t(x0) + fRowColColumnWidth(r, c));
            if (kept)
                drawKeptCell(picture, document, *kept, r, c, y0, x0, y1, x1);
            else
                DrawCell(picture, document, r, c, y0, x0, y1, x1);
            picture.drawLine(x1, y0, x1, y1);
            x0 = x1;
            platform::yield();
        }
        picture.drawLine(left, y1, left + width, y1);
        y0 = y1;
        platform::yield();
    }
    return picture;
}

void TableRec::DrawCell(platform::PictureRecorder &picture, const TablePictureSource &document, std::int32_t row,
                        std::int32_t col, std::int32_t top, std::int32_t left, std::int32_t bottom,
                        std::int32_t right) const
{
    const QColor remembered = picture.foreColor();
    const QString &cellColor = fRowColCellColor(row, col);
    if (!platform::equalsIgnoringCase(cellColor, QLatin1String("Background"))) {
        picture.setForeColor(GeneralLib::GetColorByName(cellColor));
        picture.fillRect(left + 1, top + 1, right - left - 1, bottom - top - 1);
        picture.setForeColor(remembered);
    }

    const std::int32_t contentTop = held(std::int64_t(top) + fRowColCellMarginTop(row, col) + 1);
    const std::int32_t contentLeft = held(std::int64_t(left) + fRowColCellMarginLeft(row, col) + 1);
    // One pixel further than the last row and column inside: where a stretched picture ends.
    const std::int32_t pictureBottom = held(std::int64_t(bottom) - fRowColCellMarginBottom(row, col));
    const std::int32_t pictureRight = held(std::int64_t(right) - fRowColCellMarginRight(row, col));

    if (!fRowColIsPicture(row, col)) {
        const QString &font = fRowColMacintoshFont(row, col);
        const std::int32_t size = fRowColMacintoshSize(row, col);
        picture.setTextFont(platform::equalsIgnoringCase(font, QLatin1String("Default")) ? document.macintoshFont
                                                                                         : font);
        picture.setTextSize(size == 0 ? document.macintoshSize : size);
        picture.setForeColor(GeneralLib::GetColorByName(fRowColTextColor(row, col)));
        picture.setTextBold(fRowColBold(row, col));
        DrawText(picture, document, contentTop, contentLeft, held(std::int64_t(pictureBottom) - 1),
                 held(std::int64_t(pictureRight) - 1), fRowColText(row, col),
                 fRowColHorizontalJustification(row, col), fRowColVerticalJustification(row, col),
                 fRowColWrapLines(row, col));
    } else if (document.picture) {
        // A picture not in the document, or not decoded yet, leaves only the fill.
        const QImage cellPicture = document.picture(fRowColImageID(row, col));
        if (fRowColImageStretch(row, col))
            picture.drawPicture(cellPicture, contentLeft, contentTop, pictureRight - contentLeft,
                                pictureBottom - contentTop);
        else // not clipped to the cell: what spills over stays until later drawing covers it
            picture.drawPicture(cellPicture, contentLeft, contentTop);
    }
    picture.setForeColor(remembered);
}

void TableRec::DrawText(platform::PictureRecorder &picture, const TablePictureSource &document, std::int32_t top,
                        std::int32_t left, std::int32_t bottom, std::int32_t right, QString text,
                        std::int32_t hjust, std::int32_t vjust, bool wrap) const
{
    // The stored cell text keeps its references; only this copy has them replaced.
    if (document.parameterReplacement)
        document.parameterReplacement(text);
    if (wrap) {
        TextBox(picture, text, top, left, bottom, right, hjust, vjust);
        return;
    }
    // One line, neither clipped nor split: it may run past the box and the cell. At the
    // bottom the descenders stay inside the box: the row's lower line would cut them. The
    // centred baseline is not corrected for the height of the text, unless the line would
    // then start above the box's top: the row's upper line would cut it.
    const std::int32_t descent = picture.textDescent();
    std::int32_t y = held(std::int64_t(bottom) - descent);
    if (vjust == -1)
        y = held(std::int64_t(top) + picture.textSize());
    else if (vjust == 1)
        y = held((std::int64_t(top) + bottom) / 2);
    y = std::max(y, table_coordinates::highestBaseline(top, picture.textHeight(), descent));
    const double measured = std::trunc(picture.stringWidth(text));
    const std::int32_t w = held(static_cast<std::int64_t>(std::min(measured, double(table_coordinates::Far))));
    std::int32_t x = right - w;
    if (hjust == -2)
        x = left;
    else if (hjust == 1)
        x = held((std::int64_t(left) + right) / 2 - w / 2);
    picture.drawString(text, x, y);
}
