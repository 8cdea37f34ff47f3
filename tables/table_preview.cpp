// The table editor's preview: the working copy's picture in a scrolled canvas of at most
// 524 x 123 pixels; a click selects the cell under it, a double click takes another cell's
// properties for it.
#include "document/help_document.h"
#include "platform/canvas.h"
#include "tables/table_defn_dlg.h"
#include "tables/table_host.h"
#include "view/t_view.h"
#include "view/table_block.h"

#include <algorithm>

void TableDefnDlg::DrawTable()
{
    if (!fTableView || !fEditTable)
        return;
    // The geometry needs only the picture's size; only the part on view is drawn.
    const QSize size = fEditTable->pictureSize();
    const std::int32_t w = size.isEmpty() ? 0 : size.width();
    const std::int32_t h = size.isEmpty() ? 0 : size.height();
    TableImage.setHeight(std::min(PreviewHeight, h));
    TableImage.setWidth(std::min(PreviewWidth, w));
    HorizontalScrollBar.setTop(TableImage.top() + TableImage.height());
    HorizontalScrollBar.setWidth(TableImage.width());
    VerticalScrollBar.setLeft(TableImage.left() + TableImage.width());
    VerticalScrollBar.setHeight(TableImage.height());
    if (w > 0 && h > 0)
        fTableView->SetPicSize(w, h);
    VerticalScrollBar.setVisible(h > PreviewHeight);
    HorizontalScrollBar.setVisible(w > PreviewWidth);
    // Before the area is taken from the bars: a smaller picture brings their values back.
    fTableView->SetScrollbarScale();
    drawPreviewArea();
}

void TableDefnDlg::drawPreviewArea()
{
    fTableView->fObjects = std::make_shared<platform::ShapeGroup>();
    if (fTableView->fPicWidth > 0 && fTableView->fPicHeight > 0) {
        const QRect area(HorizontalScrollBar.value(), VerticalScrollBar.value(), TableImage.width(),
                         TableImage.height());
        const QImage part = fEditTable->pictureArea(tablePictureSource(fHelpForm->tableDocument()), area);
        if (!part.isNull())
            fTableView->DrawPictureAt(part, area.x(), area.y(), part.width(), part.height());
    }
    fTableView->refreshCanvas(0, 0, TableImage.width(), TableImage.height());
    fTableView->refreshBackground();
}

bool TableDefnDlg::TableImage_MouseDown(std::int32_t x, std::int32_t y)
{
    const std::int32_t px = x + HorizontalScrollBar.value();
    const std::int32_t py = y + VerticalScrollBar.value();
    std::int32_t row = 0;
    std::int32_t col = 0;
    fEditTable->TableRowColAtXY(px, py, row, col);
    if (row != 0) {
        RowListBox.setListIndex(row - 1);
        ColumnListBox.setListIndex(col - 1);
    }
    fTableView->SetCtrlKeys(x, y, true);
    if (ViewConst::Doubleclick)
        DoCellPropertiesBtnClick();
    return false;
}

void TableDefnDlg::HorizontalScrollBar_ValueChanged()
{
    if (!fTableView || !fEditTable)
        return;
    drawPreviewArea();
    fTableView->ScrollbarXChanged();
}

void TableDefnDlg::VerticalScrollBar_ValueChanged()
{
    if (!fTableView || !fEditTable)
        return;
    drawPreviewArea();
    fTableView->ScrollbarYChanged();
}
