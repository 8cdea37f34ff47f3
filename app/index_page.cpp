#include "app/veltorine_form.h"

#include "app/progress_window.h"
#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "document/keyword_index.h"
#include "platform/yield.h"

#include <utility>

namespace {

const QString kTitleSeparator = QStringLiteral("<|>");
const QString kEntryEnd = QStringLiteral("$|~");
const QString kColumnWidths = QStringLiteral("100%,0%");

// The number of titles a keyword row lists: its hidden text's fields.
int titleCount(QStringView titles) { return titles.isEmpty() ? 0 : int(titles.count(kTitleSeparator)) + 1; }

} // namespace

bool VeltorineForm::beginIndexFill(IndexFill fill)
{
    if (m_fillingIndex) {
        m_pendingFill = fill;
        return false;
    }
    m_fillingIndex = true;
    return true;
}

void VeltorineForm::endIndexFill()
{
    m_fillingIndex = false;
    switch (std::exchange(m_pendingFill, IndexFill::None)) {
    case IndexFill::Live:
        BuildKeywordTree();
        break;
    case IndexFill::Stored:
        PreCompiledKeywordTree();
        break;
    case IndexFill::None:
        break;
    }
}

void VeltorineForm::BuildKeywordTree()
{
    if (!beginIndexFill(IndexFill::Live))
        return;
    ProgressWindow::start(QStringLiteral("Building Index"));
    fEnableChangeTopic = false;
    IndexTreeView.setEnabled(false);
    IndexTreeView.deleteAllRows();
    IndexTreeView.setColumnWidths(kColumnWidths);

    // Shown topics by the states the last contents tree rebuild left.
    const std::int32_t topics = std::clamp(m_doc->fTopicCount, 0, HelpDocument::MaxTopics);
    std::vector<bool> shown(static_cast<std::size_t>(topics) + 1, false);
    for (std::int32_t i = 1; i <= topics; ++i)
        shown[static_cast<std::size_t>(i)] = IsParentState(*m_doc, i);
    ForEachKeywordEntry(*m_doc, shown, [this](std::int32_t j, std::int32_t n, const QString &keyword, const QStringList &titles) {
        ProgressWindow::update(QStringLiteral("%1 of %2").arg(j).arg(n));
        IndexTreeView.addFolder(keyword);
        IndexTreeView.setCell(IndexTreeView.listCount() - 1, 1, titles.join(kTitleSeparator));
    });

    IndexTreeView.setEnabled(true);
    ProgressWindow::close();
    fEnableChangeTopic = true;
    endIndexFill();
}

void VeltorineForm::PreCompiledKeywordTree()
{
    if (!beginIndexFill(IndexFill::Stored))
        return;
    fEnableChangeTopic = false;
    IndexTreeView.setEnabled(false);
    IndexTreeView.deleteAllRows();
    IndexTreeView.setColumnWidths(kColumnWidths);
    const QList<QStringView> entries = QStringView(m_doc->fIndexMacOSX).split(kEntryEnd);
    // The text after the last end mark is not an entry.
    for (qsizetype e = 0; e + 1 < entries.size(); ++e) {
        const QStringView entry = entries[e];
        const qsizetype separator = entry.indexOf(kTitleSeparator);
        IndexTreeView.addFolder(entry.left(separator).toString());
        // The titles as stored after the keyword, less any empty ones before the first.
        QStringView titles = separator < 0 ? QStringView() : entry.mid(separator + kTitleSeparator.size());
        while (titles.startsWith(kTitleSeparator))
            titles = titles.mid(kTitleSeparator.size());
        IndexTreeView.setCell(IndexTreeView.listCount() - 1, 1, titles.toString());
        platform::yieldSteps(static_cast<std::uint32_t>(titleCount(titles)));
        platform::yield();
    }
    IndexTreeView.setEnabled(true);
    fEnableChangeTopic = true;
    endIndexFill();
}

void VeltorineForm::ExpandRowOfListbox(platform::ListBox &list, std::int32_t row)
{
    const QString titles = list.cell(row, 1);
    if (titles.isEmpty())
        return;
    // Rows added while the row opens are its children, in the order listed.
    for (const QString &title : titles.split(kTitleSeparator)) {
        list.addRow(title);
        platform::yield();
    }
    list.scrollToTop(row);
}

void VeltorineForm::IndexTreeView_ExpandRow(std::int32_t row) { ExpandRowOfListbox(IndexTreeView, row); }

void VeltorineForm::IndexTreeView_CollapseRow(std::int32_t row)
{
    const int count = titleCount(IndexTreeView.cell(row, 1));
    for (int r = row + count; r > row; --r) {
        IndexTreeView.removeRow(r);
        platform::yield();
    }
}

void VeltorineForm::IndexTreeViewChange()
{
    const int row = IndexTreeView.listIndex();
    if (row < 0)
        return;
    if (IndexTreeView.cell(row, 1).isEmpty()) {
        ShowContentsTopic(IndexTreeView.list(row), false);
        return;
    }
    // A keyword row opens and its first topic is chosen; that choice shows the topic, and
    // showing it again here does nothing.
    IndexTreeView.setExpanded(row, true);
    if (row + 1 >= IndexTreeView.listCount())
        return;
    IndexTreeView.setListIndex(row + 1);
    ShowContentsTopic(IndexTreeView.list(row + 1), false);
}

void VeltorineForm::IndexSearchEditChange()
{
    const QString typed = IndexSearchEdit.text().toLower();
    // Clearing the field leaves the list as it is: no row is chosen for an empty text.
    if (typed.isEmpty())
        return;
    int match = -1;
    for (int row = 0; row < IndexTreeView.listCount() && match < 0; ++row) {
        const QString text = IndexTreeView.list(row);
        if (!text.isEmpty() && text.size() >= typed.size() && text.toLower().startsWith(typed))
            match = row;
        platform::yield();
    }
    if (match < 0)
        return;
    if (match == IndexTreeView.listIndex())
        IndexTreeViewChange();
    else
        IndexTreeView.setListIndex(match);
    if (!IndexTreeView.cell(match, 1).isEmpty() && !IndexTreeView.isExpanded(match))
        IndexTreeView.setExpanded(match, true);
}
