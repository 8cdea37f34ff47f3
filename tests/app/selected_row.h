#pragma once

#include "platform/control.h"
#include "platform/scroll_bar.h"
#include "view/tree_view.h"

#include <QPoint>
#include <algorithm>

// A point on the band of the tree's selected row, in its window's content area: the band's
// middle height, near the canvas's right edge where no title reaches.
inline QPoint selectedRowBandPoint(const TTreeView &tree, const platform::Control &canvas,
                                   const platform::ScrollBar &scrollBar)
{
    const int x = canvas.left() + std::min(canvas.width(), int(tree.fPicWidth)) - 6;
    const int y = canvas.top() + TTreeView::FirstRowTop + TTreeView::RowHeight * (tree.fSelected - 1) + 5 -
                  scrollBar.value();
    return {x, y};
}
