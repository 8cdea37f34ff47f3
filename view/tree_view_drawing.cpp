// The picture of a topic tree: its surface, its rows' shapes and its scrolling.
#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "foundation/shown_title.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/system_colors.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"
#include "view/tree_view.h"
#include "view/tree_view_icons.h"
#include "view/view_host.h"

#include <algorithm>

bool TTreeView::pageShows() const
{
    const auto page = isContentsTree() ? ViewHost::Page::Contents : ViewHost::Page::Edit;
    return m_host.currentPage() == static_cast<std::int32_t>(page);
}

void TTreeView::AdjustSize()
{
    const std::int32_t canvasHeight = fCanvas ? fCanvas->height() : 0;
    const std::int32_t height = std::max(canvasHeight, RowHeight * fCount + 16);
    if (height != fPicHeight)
        SetPicSize(fPicWidth, height);
    SetScrollbarScale();
    ForceRedraw();
}

void TTreeView::ForceRedraw()
{
    m_shapesStale = true;
    if (fCanvas && pageShows()) {
        refreshCanvas(0, 0, fCanvas->width(), fCanvas->height());
        refreshBackground();
    }
}

void TTreeView::prepareShapes()
{
    if (!m_shapesStale)
        return;
    m_shapesStale = false;
    fObjects = std::make_shared<platform::ShapeGroup>();
    Draw();
}

const platform::ShapeGroup &TTreeView::shapes()
{
    prepareShapes();
    return *fObjects;
}

void TTreeView::Draw()
{
    ViewConst::gView = this;
    fTextSize = m_doc.fMacintoshSize;
    fTextFont = m_doc.fMacintoshFont;
    fScale = 1.0f;
    fInverseScale = 1.0f;
    // The level of the next topic that shows, for every topic at once (LevelOfNextTopic).
    const std::vector<OutlineEntry> entries = outline();
    std::vector<std::int32_t> nextLevel(entries.size(), 0);
    for (std::size_t t = entries.size() - 1; t >= 2; --t)
        nextLevel[t - 1] = entries[t].shows ? m_doc.fTopicLevel[static_cast<std::int32_t>(t)] : nextLevel[t];
    // The highlight first, so that the icon and the title lie on it.
    for (std::int32_t r = 1; r <= fCount; ++r) {
        const std::int32_t t = fList[static_cast<std::size_t>(r)];
        const std::int32_t left = indentOf(t);
        const std::int32_t top = rowTop(r);
        // A row left from before topics were removed has no topic after it.
        const auto k = static_cast<std::size_t>(t);
        QImage icon = iconFor(t, k < nextLevel.size() ? nextLevel[k] : 0);
        SetHighlighting(left + 24, top, r);
        PlotTinyIcon(left + 16, top + 4, icon);
        TextOut(left + 29, top, GeneralLib::shownTitle(m_doc.fTopicTitle[t]));
        platform::yield();
    }
}

QImage TTreeView::iconFor(std::int32_t t, std::int32_t levelOfNextTopic)
{
    if (t == m_doc.fTopicCount)
        return TreeIcons::topic();
    if (levelOfNextTopic > m_doc.fTopicLevel[t])
        return m_doc.fTopicExpanded[t] ? TreeIcons::bookOpen() : TreeIcons::bookClosed();
    return TreeIcons::topic();
}

std::int32_t TTreeView::LevelOfNextTopic(std::int32_t t)
{
    const std::int32_t last = std::min(m_doc.fTopicCount, HelpDocument::MaxTopics);
    // Topics hidden by a condition are passed over; those under a closed parent are not.
    for (std::int32_t next = t + 1; next <= last; ++next) {
        if (IsParentState(m_doc, next))
            return m_doc.fTopicLevel[next];
        platform::yield();
    }
    return 0;
}

void TTreeView::SetHighlighting(std::int32_t left, std::int32_t top, std::int32_t row)
{
    if (row != fSelected)
        return;
    auto band = std::make_shared<platform::RectangleShape>();
    band->x = left + (fPicWidth - left) / 2;
    band->y = top + 5;
    band->width = fPicWidth - left - 2;
    band->height = 20;
    band->fillColor = platform::highlightColor();
    fObjects->append(band);
}

void TTreeView::PlotTinyIcon(std::int32_t x, std::int32_t y, QImage &picture)
{
    auto pixmap = std::make_shared<platform::PixmapShape>();
    pixmap->image = picture;
    pixmap->x = x;
    pixmap->y = y;
    fObjects->append(pixmap);
}

void TTreeView::ScrollIntoView()
{
    // The row goes to the top even when it shows already; the bar's range stops it near the end.
    if (fSelected != 0 && fYScrollbar)
        fYScrollbar->setValue(RowHeight * (fSelected - 1));
    ForceRedraw();
}
