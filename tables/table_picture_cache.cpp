// A table's picture kept between layouts. Drawing the largest table takes far longer than a
// frame, and a topic is laid out again on every visit and resize. The picture is reused only
// while every value the drawing reads is the same, compared in full: nothing is guessed from
// a hash or a change count that an edit could miss.
#include "platform/text_compare.h"
#include "platform/text_metrics.h"
#include "tables/picture_inputs.h"
#include "tables/table_picture.h"
#include "tables/table_rec.h"

QByteArray TableRec::pictureInputs(const TablePictureSource &document) const
{
    PictureInputs in;
    in.add(std::int64_t(platform::textMetricsGeneration()));
    for (const std::int32_t margin : {fTopMargin, fLeftMargin, fBottomMargin, fRightMargin})
        in.add(margin);
    in.add(fBackgroundColor);
    in.add(fBorderColor);
    const std::int32_t rows = rowsInUse();
    in.add(rows);
    for (std::int32_t r = 1; r <= rows; ++r) {
        in.add(fRowRowHeight[r]);
        const std::int32_t cells = cellsInUse(r);
        in.add(cells);
        for (std::int32_t c = 1; c <= cells; ++c) {
            in.add(fRowColColumnWidth(r, c));
            addCellInputs(in, document, r, c);
        }
    }
    return in.take();
}

void TableRec::addCellInputs(PictureInputs &in, const TablePictureSource &document, std::int32_t r,
                             std::int32_t c) const
{
    in.add(fRowColCellColor(r, c));
    for (const std::int32_t margin : {fRowColCellMarginTop(r, c), fRowColCellMarginLeft(r, c),
                                      fRowColCellMarginBottom(r, c), fRowColCellMarginRight(r, c)})
        in.add(margin);
    in.add(fRowColIsPicture(r, c));
    if (fRowColIsPicture(r, c)) {
        in.add(fRowColImageStretch(r, c));
        // The key names the picture's data and changes with every change of it.
        const QImage shown = document.picture ? document.picture(fRowColImageID(r, c)) : QImage();
        in.add(std::int64_t(shown.cacheKey()));
        return;
    }
    const QString &font = fRowColMacintoshFont(r, c);
    in.add(platform::equalsIgnoringCase(font, QLatin1String("Default")) ? document.macintoshFont : font);
    in.add(fRowColMacintoshSize(r, c) == 0 ? document.macintoshSize : fRowColMacintoshSize(r, c));
    in.add(fRowColTextColor(r, c));
    in.add(fRowColBold(r, c));
    in.add(fRowColHorizontalJustification(r, c));
    in.add(fRowColVerticalJustification(r, c));
    in.add(fRowColWrapLines(r, c));
    QString text = fRowColText(r, c);
    if (document.parameterReplacement)
        document.parameterReplacement(text);
    in.add(text);
}

QImage TableRec::currentPicture(const TablePictureSource &document)
{
    QByteArray inputs = pictureInputs(document);
    adoptLaterPicture(inputs);
    if (fPicture.isNull() || inputs.isEmpty() || inputs != m_pictureInputs) {
        Image(document);
        // Noted after drawing: what changed while it yielded shows as a difference next time.
        m_pictureInputs = std::move(inputs);
    }
    return fPicture;
}

void TableRec::forgetPicture()
{
    fPicture = QImage();
    m_pictureInputs.clear();
    m_pendingPicture.reset();
}
