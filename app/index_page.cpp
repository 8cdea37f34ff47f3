/*
 * Fills, searches and follows the keyword list of the Index page, and shows the chosen topic
 * beside it. A keyword row keeps its topics' titles, joined by a separator, in a second column of
 * no width; a row whose second column is empty counts as a topic row, and opening, closing,
 * choosing and looking up all rest on that. Both ways of filling the list pass through
 * beginIndexFill and endIndexFill, because events can arrive while they yield. A choice goes out
 * through the host's ShowContentsTopic, while showTopic puts a title and body on the page.
 */
#include "app/index_page.h"

#include "app/document_fonts.h"
#include "app/page_controls.h"
#include "app/progress_window.h"
#include "app/view_canvas.h"
#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "document/keyword_index.h"
#include "foundation/list_sorting.h"
#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/page_panel.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/text_compare.h"
#include "platform/window.h"
#include "platform/yield.h"
#include "view/topic_view.h"

#include <QColor>
#include <utility>

namespace {

constexpr auto kIndexPage = static_cast<std::int32_t>(ViewHost::Page::Index);

// A stored index reads "Printing<|>Setup<|>Pages$|~": the keyword, its titles, then the end mark.
// The same separator joins the titles in the hidden column, whichever way the list was filled.
const QString kTitleSeparator = QStringLiteral("<|>");
const QString kEntryEnd = QStringLiteral("$|~");
const QString kColumnWidths = QStringLiteral("100%,0%");

// The number of titles a keyword row lists: its hidden text's fields.
int titleCount(QStringView titles) { return titles.isEmpty() ? 0 : int(titles.count(kTitleSeparator)) + 1; }

// Compares field by field, so "Print" is not found in "Printing<|>Setup", as a plain search of the
// joined text would have it.
bool titleListHolds(const QString &titles, const QString &title)
{
    for (const QStringView field : QStringView(titles).split(kTitleSeparator)) {
        platform::yield();
        if (platform::equalsIgnoringCase(field, QStringView(title)))
            return true;
    }
    return false;
}

// Hands the control back so that the constructor can bind its reference member in the same
// expression that creates it.
template <class T>
T &onIndexPage(platform::PagePanel &panel, T &control)
{
    panel.addToPage(control, kIndexPage);
    return control;
}

} // namespace

// Members are built in the order the class declares them, not the order written here. m_titleLabel
// takes IndexTitleLabel through its default initializer, so it must stay declared after that
// reference.
IndexPage::IndexPage(platform::Window &window, platform::PagePanel &panel, HelpDocument &doc, ViewHost &viewHost,
                     IndexPageHost &host)
    : m_window(window), m_panel(panel), m_doc(doc), m_host(host),
      SearchTitle(onIndexPage(panel, window.add<platform::StaticText>(QStringLiteral("SearchTitle"), 7, 32, 161, 20))),
      IndexSearchEdit(onIndexPage(panel, window.add<platform::EditField>(QStringLiteral("IndexSearchEdit"), 7, 55, 161, 22))),
      IndexTreeView(onIndexPage(panel, window.add<platform::ListBox>(QStringLiteral("IndexTreeView"), 7, 82, 161, 343))),
      IndexTopicImage(onIndexPage(panel, window.add<platform::Canvas>(QStringLiteral("IndexTopicImage"), 180, 62, 442, 280))),
      IndexScrollBar(onIndexPage(panel, window.add<platform::ScrollBar>(QStringLiteral("IndexScrollBar"), 624, 63, 16, 280))),
      IndexSplitter(onIndexPage(panel, window.add<platform::Canvas>(QStringLiteral("IndexSplitter"), 169, 190, 8, 20))),
      IndexTopicMemo(
          onIndexPage(panel, window.add<platform::EditField>(QStringLiteral("IndexTopicMemo"), 181, 63, 431, 280, true))),
      IndexLabelPanel(onIndexPage(panel, window.add<platform::StaticText>(QStringLiteral("IndexLabelPanel"), 181, 29, 458, 25))),
      IndexTitleLabel(onIndexPage(panel, window.add<platform::StaticText>(QStringLiteral("IndexTitleLabel"), 185, 29, 437, 25)))
{
    ::splitterGrip(IndexSplitter);
    verticalScrollBar(IndexScrollBar, 1); // a topic scrolls by the pixel
    SearchTitle.setText(QStringLiteral("Type Search Text:"));
    IndexTreeView.setColumnCount(2); // the keyword, and the titles of its topics unseen
    titleLabel(IndexTitleLabel);
    IndexLabelPanel.setOpaque(QColor(255, 255, 255));
    IndexTopicMemo.setVisible(false);

    fIndexTopicView = std::make_unique<TTopicView>(doc, viewHost, ViewHost::Page::Index, IndexTitleLabel);
    fIndexTopicView->isPageShowing = [this] { return pageShows(); };

    // The handlers capture this; the page can be neither copied nor moved, so the pointer holds
    // for as long as the page lives.
    IndexSearchEdit.onTextChange = [this] { IndexSearchEditChange(); };
    IndexTreeView.onChange = [this] { IndexTreeViewChange(); };
    IndexTreeView.onExpandRow = [this](int row) { IndexTreeView_ExpandRow(row); };
    IndexTreeView.onCollapseRow = [this](int row) { IndexTreeView_CollapseRow(row); };
    bindViewCanvas<TTopicView>(IndexTopicImage, IndexScrollBar, [this] { return fIndexTopicView.get(); },
                               [this] { return pageShows(); });
}

IndexPage::~IndexPage() = default;

bool IndexPage::pageShows() const { return m_panel.value() == kIndexPage; }

void IndexPage::bindViews()
{
    fIndexTopicView->Init(&IndexTopicImage, &IndexScrollBar);
    // Until this is set, layout, AdjustIndexSlider and setTopicFont leave the view's size alone,
    // so they may run before the view has its canvas.
    m_viewsBound = true;
}

void IndexPage::layout(int pw, int ph, int wh)
{
    sizeTopicArea(IndexTitleLabel, IndexTopicImage, IndexTopicMemo, IndexScrollBar, pw, wh);
    // With a page height of 400 and the list at 82, the list becomes 400 - 82 + 26 = 344 high.
    IndexTreeView.setHeight(ph - IndexTreeView.top() + 26);
    IndexLabelPanel.setWidth(pw - IndexLabelPanel.left());
    IndexSplitter.setTop(ph / 2 + 16);
    if (m_viewsBound)
        fIndexTopicView->AdjustSize();
}

// A positive d gives the list and search field more width and the topic side less. The title label
// loses in width what it gains in position, so its right edge stays where it was.
void IndexPage::AdjustIndexSlider(std::int32_t d)
{
    moveBy(IndexSplitter, d);
    widenBy(IndexTreeView, d);
    widenBy(IndexSearchEdit, d);
    widenBy(IndexTitleLabel, -d);
    shiftBy(IndexTopicImage, d);
    shiftBy(IndexTopicMemo, d);
    shiftBy(IndexLabelPanel, d);
    moveBy(IndexTitleLabel, d);
    if (m_viewsBound)
        fIndexTopicView->AdjustSize();
    m_window.redraw();
}

platform::Canvas &IndexPage::splitterGrip() { return IndexSplitter; }

platform::Control &IndexPage::splitterPane() { return IndexTreeView; }

platform::Canvas &IndexPage::topicCanvas() { return IndexTopicImage; }

// Returns false when a fill is already running, and the caller must then leave the list alone.
// Only the latest request is remembered: a Live one followed by a Stored one leaves just the
// Stored one waiting, which is enough because each fill starts by emptying the list.
bool IndexPage::beginIndexFill(IndexFill fill)
{
    if (m_fillingIndex) {
        m_pendingFill = fill;
        return false;
    }
    m_fillingIndex = true;
    return true;
}

void IndexPage::endIndexFill()
{
    // Cleared before the waiting fill starts, since beginIndexFill would otherwise refuse it and
    // set it waiting again. The exchange empties the request first, so the nested fill does not
    // find it at its own end and repeat it.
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

void IndexPage::BuildKeywordTree()
{
    if (!beginIndexFill(IndexFill::Live))
        return;
    ProgressWindow::start(QStringLiteral("Building Index"));
    m_host.setChangeTopicEnabled(false);
    IndexTreeView.setEnabled(false);
    IndexTreeView.deleteAllRows();
    IndexTreeView.setColumnWidths(kColumnWidths);

    // Shown topics by the states the last contents tree rebuild left.
    const std::int32_t topics = std::clamp(m_doc.fTopicCount, 0, HelpDocument::MaxTopics);
    // Topics are numbered from 1, so there is one slot more than topics and slot 0 stays false.
    std::vector<bool> shown(static_cast<std::size_t>(topics) + 1, false);
    for (std::int32_t i = 1; i <= topics; ++i)
        shown[static_cast<std::size_t>(i)] = IsParentState(m_doc, i);
    ForEachKeywordEntry(m_doc, shown, [this](std::int32_t j, std::int32_t n, const QString &keyword, const QStringList &titles) {
        ProgressWindow::update(QStringLiteral("%1 of %2").arg(j).arg(n));
        IndexTreeView.addFolder(keyword);
        // addFolder has just put the keyword at the end of the list, so the last row is the one to
        // receive the titles.
        IndexTreeView.setCell(IndexTreeView.listCount() - 1, 1, titles.join(kTitleSeparator));
    });

    IndexTreeView.setEnabled(true);
    ProgressWindow::close();
    m_host.setChangeTopicEnabled(true);
    // Comes last, once the list and the host are enabled again: a waiting fill runs inside this
    // call and switches them off and on for itself.
    endIndexFill();
}

void IndexPage::PreCompiledKeywordTree()
{
    if (!beginIndexFill(IndexFill::Stored))
        return;
    m_host.setChangeTopicEnabled(false);
    IndexTreeView.setEnabled(false);
    IndexTreeView.deleteAllRows();
    IndexTreeView.setColumnWidths(kColumnWidths);
    const QList<QStringView> entries = QStringView(m_doc.fIndexMacOSX).split(kEntryEnd);
    // The text after the last end mark is not an entry.
    for (qsizetype e = 0; e + 1 < entries.size(); ++e) {
        const QStringView entry = entries[e];
        const qsizetype separator = entry.indexOf(kTitleSeparator);
        // With no separator the position is -1, and left() then returns the whole entry as the
        // keyword, while the titles stay empty.
        IndexTreeView.addFolder(entry.left(separator).toString());
        // The titles as stored after the keyword, less any empty ones before the first.
        QStringView titles = separator < 0 ? QStringView() : entry.mid(separator + kTitleSeparator.size());
        // From "Print<|><|>Setup" the text after the keyword is "<|>Setup", which becomes "Setup".
        // Left in, the empty field would count as a title and open as a blank row.
        while (titles.startsWith(kTitleSeparator))
            titles = titles.mid(kTitleSeparator.size());
        IndexTreeView.setCell(IndexTreeView.listCount() - 1, 1, titles.toString());
        platform::yieldSteps(static_cast<std::uint32_t>(titleCount(titles)));
        platform::yield();
    }
    IndexTreeView.setEnabled(true);
    m_host.setChangeTopicEnabled(true);
    endIndexFill();
}

void IndexPage::ExpandRowOfListbox(platform::ListBox &list, std::int32_t row)
{
    const QString titles = list.cell(row, 1);
    if (titles.isEmpty())
        return;
    // Rows added while the row opens are its children, in the order listed. A title too long
    // to lay out whole shows its start, and its row keeps the whole.
    int child = row;
    for (const QString &title : titles.split(kTitleSeparator)) {
        // Only the first column is filled, which is what marks the new row as a topic. For row 4
        // with three titles, child runs through 5, 6 and 7.
        list.addRow(GeneralLib::shownTitle(title));
        ++child;
        if (title.size() > GeneralLib::kLongestShownTitle)
            list.setRowTag(child, title);
        platform::yield();
    }
    list.scrollToTop(row);
}

void IndexPage::IndexTreeView_ExpandRow(std::int32_t row) { ExpandRowOfListbox(IndexTreeView, row); }

void IndexPage::IndexTreeView_CollapseRow(std::int32_t row)
{
    // The count comes from the same hidden text the row was opened from, so it equals the number
    // of children added. Removal runs from the bottom, 7, 6, 5 for row 4 with three titles, so the
    // rows still to go keep their numbers.
    const int count = titleCount(IndexTreeView.cell(row, 1));
    for (int r = row + count; r > row; --r) {
        IndexTreeView.removeRow(r);
        platform::yield();
    }
}

void IndexPage::IndexTreeViewChange()
{
    const int row = IndexTreeView.listIndex();
    // Nothing is chosen, as after clearChoice, and the topic on show is left as it is.
    if (row < 0)
        return;
    if (IndexTreeView.cell(row, 1).isEmpty()) {
        m_host.ShowContentsTopic(topicTitleAt(row), false);
        return;
    }
    // A keyword row opens and its first topic is chosen; that choice shows the topic, and
    // showing it again here does nothing.
    IndexTreeView.setExpanded(row, true);
    if (row + 1 >= IndexTreeView.listCount())
        return;
    IndexTreeView.setListIndex(row + 1);
    m_host.ShowContentsTopic(topicTitleAt(row + 1), false);
}

void IndexPage::IndexSearchEditChange()
{
    const QString typed = IndexSearchEdit.text().toLower();
    // Clearing the field leaves the list as it is: no row is chosen for an empty text.
    if (typed.isEmpty())
        return;
    // The first row in list order wins, and the topic rows of opened keywords are searched too.
    // "pri" finds "Printing" but not "Reprint", since the row must begin with the typed text.
    int match = -1;
    for (int row = 0; row < IndexTreeView.listCount() && match < 0; ++row) {
        const QString text = IndexTreeView.list(row);
        if (!text.isEmpty() && text.size() >= typed.size() && text.toLower().startsWith(typed))
            match = row;
        platform::yield();
    }
    if (match < 0)
        return;
    // The row is already chosen, so the choice is no change, and the handler is called directly to
    // show the topic.
    if (match == IndexTreeView.listIndex())
        IndexTreeViewChange();
    else
        IndexTreeView.setListIndex(match);
    if (!IndexTreeView.cell(match, 1).isEmpty() && !IndexTreeView.isExpanded(match))
        IndexTreeView.setExpanded(match, true);
}

void IndexPage::enter()
{
    // The list is made ready before the field takes the typing, because a search walks its rows.
    ensureKeywordList();
    IndexSearchEdit.setFocus();
}

void IndexPage::keywordsChanged()
{
    // Set before the call below, which returns at once without it.
    fRebuildIndex = true;
    if (pageShows())
        ensureKeywordList();
}

void IndexPage::ensureKeywordList()
{
    if (!fRebuildIndex)
        return;
    // The stored index is used only when the document both asks for it and has one; otherwise the
    // keywords are gathered from the topics.
    if (m_doc.fPreCompiledIndexMacOSX && !m_doc.fIndexMacOSX.isEmpty())
        PreCompiledKeywordTree();
    else
        BuildKeywordTree();
    fRebuildIndex = false;
}

void IndexPage::showTopic(const QString &label, const QString &body)
{
    m_titleLabel.show(label);
    fIndexTopicView->LoadTopic(body);
}

void IndexPage::forgetShownTopic() { m_titleLabel.show(QString()); }

void IndexPage::clearChoice()
{
    IndexTreeView.setListIndex(-1);
    forgetShownTopic();
}

QString IndexPage::shownTitle() const { return m_titleLabel.title(); }

QString IndexPage::selectedTitle() const
{
    const int row = IndexTreeView.listIndex();
    if (row < 0)
        return {};
    // A topic row names its topic in the first column; a keyword row lists its topics'
    // titles in the second, which names one only when the keyword has a single topic.
    const QString titles = IndexTreeView.cell(row, 1);
    // For a keyword with two topics this is the joined text, such as "Setup<|>Pages", which a
    // caller must not take for one title.
    return titles.isEmpty() ? topicTitleAt(row) : titles;
}

QString IndexPage::topicTitleAt(int row) const
{
    const QString whole = IndexTreeView.rowTag(row).toString();
    // Only a title too long to show whole was given a tag when its row was opened; for the others
    // the first column is already the full title.
    return whole.isEmpty() ? IndexTreeView.list(row) : whole;
}

std::optional<QString> IndexPage::keywordRowFor(const QString &title) const
{
    int row = IndexTreeView.listIndex();
    if (row >= 0) {
        // Climbs past topic rows to their keyword: from chosen row 6 under a keyword at 4 it
        // passes 6 and 5 and stops at 4. The title is not consulted on this branch.
        while (row >= 0 && IndexTreeView.cell(row, 1).isEmpty()) {
            --row;
            platform::yield();
        }
    } else {
        // Runs to the end without stopping at a match, so the last keyword listing the title is
        // the one kept; with no match row stays negative.
        for (int r = 0; r < IndexTreeView.listCount(); ++r) {
            platform::yield();
            if (titleListHolds(IndexTreeView.cell(r, 1), title))
                row = r;
        }
    }
    if (row < 0)
        return std::nullopt;
    return IndexTreeView.list(row);
}

void IndexPage::showHistoryEntry(const QString &keyword, const QString &title)
{
    const std::int32_t keywordRow = ViewConst::IndexOfListBox(&IndexTreeView, keyword);
    // The keyword must be open before the title is looked up, because topic rows exist only while
    // their keyword is expanded.
    if (keywordRow >= 0 && !IndexTreeView.isExpanded(keywordRow))
        IndexTreeView.setExpanded(keywordRow, true);
    const std::int32_t row = ViewConst::IndexOfListBox(&IndexTreeView, title);
    if (row < 0) {
        // The list no longer holds it (rebuilt since): the topic is shown, no row chosen.
        IndexTreeView.setListIndex(-1);
        m_host.ShowContentsTopic(title, false);
    } else if (row == IndexTreeView.listIndex())
        IndexTreeViewChange();
    else
        IndexTreeView.setListIndex(row);
}

void IndexPage::setSearchCaption(const QString &caption) { SearchTitle.setText(caption); }

void IndexPage::setTopicFont(const QString &family, std::int32_t size)
{
    IndexTreeView.setTextFont(family, size);
    // The title keeps its size of 18 whatever size is asked for; only its family follows.
    IndexTitleLabel.setTextFont(family, 18);
    IndexTopicMemo.setTextFont(family, size);
    if (pageShows() && m_viewsBound)
        fIndexTopicView->AdjustSize();
    IndexSearchEdit.setTextFont(family, size);
}
