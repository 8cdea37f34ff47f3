// The rows of a topic tree and what changes them: rebuilding, opening and closing, clicks,
// selection by title and the arrow keys.
#include "view/tree_view.h"

#include "conditions/condition_language.h"
#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "platform/yield.h"
#include "view/link_validity.h"
#include "view/view_host.h"

#include <algorithm>

namespace {

// The document slot of the topic on that row; 0 for none.
std::int32_t slotOfRow(const TTreeView &tree, std::int32_t row)
{
    return row >= 1 && row <= tree.fCount ? tree.fList[static_cast<std::size_t>(row)] : 0;
}

} // namespace

TTreeView::TTreeView(HelpDocument &doc, ViewHost &host, Kind kind) : m_doc(doc), m_host(host), m_kind(kind) {}

void TTreeView::Init(platform::Canvas *canvas, platform::ScrollBar *scrollBar)
{
    // The page is only white: as tall as 2500 rows it needs no picture.
    setPlainPage(true);
    IView(nullptr, scrollBar, canvas, SurfaceWidth, 1500);
    fCount = 0;
    fSelected = 0;
    fList.assign(1, 0);
}

std::int32_t TTreeView::indentOf(std::int32_t t) const { return LevelIndent * m_doc.fTopicLevel[t]; }

QString TTreeView::titleOfRow(std::int32_t row) const
{
    return row >= 1 && row <= fCount ? m_doc.fTopicTitle[fList[static_cast<std::size_t>(row)]] : QString();
}

std::vector<TTreeView::OutlineEntry> TTreeView::outline() const
{
    const std::int32_t last = std::min(m_doc.fTopicCount, HelpDocument::MaxTopics);
    std::vector<OutlineEntry> entries(static_cast<std::size_t>(std::max(last, 0)) + 1);
    // The parent of a topic is the nearest earlier topic of a smaller level: what is left on
    // the stack of open ancestors once those as deep or deeper are taken off. Parents come
    // first, so whether a parent shows is known before its children are reached.
    std::vector<std::int32_t> open;
    for (std::int32_t t = 1; t <= last; ++t) {
        const std::int32_t level = m_doc.fTopicLevel[t];
        while (!open.empty() && m_doc.fTopicLevel[open.back()] >= level)
            open.pop_back();
        OutlineEntry &entry = entries[static_cast<std::size_t>(t)];
        entry.parent = open.empty() ? 0 : open.back();
        const bool parentShows = entry.parent == 0 || entries[static_cast<std::size_t>(entry.parent)].shows;
        entry.shows = m_doc.fTopicState[t] && parentShows;
        open.push_back(t);
    }
    return entries;
}

void TTreeView::RebuildTree()
{
    fCount = 0;
    fList.assign(1, 0);
    const std::int32_t last = std::min(m_doc.fTopicCount, HelpDocument::MaxTopics);
    for (std::int32_t t = 1; t <= last; ++t) {
        m_doc.fTopicState[t] = isContentsTree() ? ConditionState(m_doc, t) : true;
        platform::yield();
    }
    const std::vector<OutlineEntry> entries = outline();
    for (std::int32_t t = 1; t <= last; ++t) {
        const OutlineEntry &entry = entries[static_cast<std::size_t>(t)];
        if ((entry.parent == 0 || m_doc.fTopicExpanded[entry.parent]) && entry.shows) {
            fList.push_back(t);
            ++fCount;
        }
    }
    AdjustSize();
}

void TTreeView::CollapseRow(std::int32_t row)
{
    if (row < 1 || row > fCount)
        return;
    const std::int32_t t0 = fList[static_cast<std::size_t>(row)];
    m_doc.fTopicExpanded[t0] = false;
    const std::int32_t level = m_doc.fTopicLevel[t0];
    const std::int32_t last = std::min(m_doc.fTopicCount, HelpDocument::MaxTopics);
    // The listed topics of the subtree are exactly the rows that follow, in order.
    for (std::int32_t t = t0 + 1; t <= last && m_doc.fTopicLevel[t] > level; ++t) {
        m_doc.fTopicExpanded[t] = false;
        const auto next = static_cast<std::size_t>(row + 1);
        if (row + 1 <= fCount && fList[next] == t) {
            fList.erase(fList.begin() + static_cast<std::ptrdiff_t>(next));
            --fCount;
        }
        platform::yield();
    }
    AdjustSize();
}

void TTreeView::ExpandRow(std::int32_t row)
{
    if (row < 1 || row > fCount)
        return;
    const std::int32_t t0 = fList[static_cast<std::size_t>(row)];
    m_doc.fTopicExpanded[t0] = true;
    const std::int32_t level = m_doc.fTopicLevel[t0];
    const std::int32_t last = std::min(m_doc.fTopicCount, HelpDocument::MaxTopics);
    std::int32_t at = row;
    // The states are those of the last rebuild; conditions are not evaluated again.
    for (std::int32_t t = t0 + 1; t <= last && m_doc.fTopicLevel[t] > level; ++t) {
        if (IsParentExpanded(m_doc, t) && IsParentState(m_doc, t)) {
            fList.insert(fList.begin() + static_cast<std::ptrdiff_t>(at + 1), t);
            ++fCount;
            ++at;
        }
        platform::yield();
    }
    AdjustSize();
}

void TTreeView::MouseDown(std::int32_t x, std::int32_t y)
{
    if (!isContentsTree())
        m_host.SaveTopic(); // while fSelected still names the row being left
    // Division truncates toward zero: clicks from 0 to 22 are row 1.
    fSelected = std::clamp((y - 3) / RowHeight + 1, 0, fCount);
    if (fSelected != 0) {
        const std::int32_t t = fList[static_cast<std::size_t>(fSelected)];
        const std::int32_t left = indentOf(t);
        if (x >= left + 8 && x <= left + 24) {
            if (m_doc.fTopicExpanded[t])
                CollapseRow(fSelected);
            else
                ExpandRow(fSelected);
        }
    }
    if (isContentsTree()) {
        ForceRedraw();
        m_host.ShowContentsSlot(slotOfRow(*this, fSelected));
    } else {
        m_host.LoadTopic();
        // The editor fills its title field as code, which redraws nothing: the row lit must
        // be the one Delete and Move will act on.
        ForceRedraw();
    }
}

std::int32_t TTreeView::topicTitled(const QString &title) const
{
    const std::int32_t last = std::min(m_doc.fTopicCount, HelpDocument::MaxTopics);
    for (std::int32_t t = 1; t <= last; ++t) {
        platform::yield();
        if (m_doc.fTopicTitle[t] == title)
            return t;
    }
    return 0;
}

void TTreeView::SelectByTitle(const QString &title)
{
    bool listed = false;
    for (std::int32_t r = 1; r <= fCount && !listed; ++r) {
        listed = titleOfRow(r) == title;
        platform::yield();
    }
    // A title that no topic carries exactly takes the first one equal to it ignoring case, as
    // a link to it is drawn valid; its own parents are the ones opened.
    std::int32_t caseMatch = 0;
    if (!listed) {
        std::int32_t t = topicTitled(title);
        if (t == 0)
            t = caseMatch = LinkValidity::topicIndexByTitle(m_doc, title);
        if (t != 0) {
            ExpandParentTopics(m_doc, t);
            RebuildTree();
        }
    }

    fSelected = 0;
    for (std::int32_t r = 1; r <= fCount; ++r) {
        platform::yield();
        if (caseMatch != 0 ? fList[static_cast<std::size_t>(r)] != caseMatch : titleOfRow(r) != title)
            continue;
        fSelected = r;
        if (isContentsTree())
            m_host.ShowContentsSlot(slotOfRow(*this, r));
        else
            m_host.LoadTopic();
        break;
    }
    ScrollIntoView();
    if (fSelected == 0) {
        if (isContentsTree())
            m_host.EmptyContentsTopic();
        else
            m_host.EmptyTopicEditor();
    }
    ForceRedraw();
}

void TTreeView::MoveByArrow(const QString &key)
{
    if (key.isEmpty())
        return;
    // A selection beyond the rows (the rows changed since) counts as none.
    const std::int32_t selected = fSelected >= 1 && fSelected <= fCount ? fSelected : 0;
    const bool expanded = selected != 0 && m_doc.fTopicExpanded[fList[static_cast<std::size_t>(selected)]];
    switch (key.at(0).unicode()) {
    case 30: // up
        if (selected > 1)
            SelectByTitle(titleOfRow(selected - 1));
        break;
    case 31: // down
        if (selected < fCount)
            SelectByTitle(titleOfRow(selected + 1));
        break;
    case 28: // left
        if (selected != 0 && expanded)
            CollapseRow(selected);
        break;
    case 29: // right
        if (selected != 0 && !expanded)
            ExpandRow(selected);
        break;
    default:
        break;
    }
}
