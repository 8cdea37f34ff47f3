/*
 * Shows rows of text cells in a QTreeWidget and addresses them by display row number. rows()
 * flattens the tree into a cached order, and item() and rowOf() translate between numbers and
 * items through it, so code that adds or removes items or changes an open state must drop or
 * extend that cache. Opening and closing a folder end in expanded() and collapsed(), which keep
 * the list's own open record and call the handlers. Adding and removing rows blocks the tree's
 * signals; a removal that ends a selection then reports it through onChange itself.
 */
#include "platform/list_box.h"

#include "platform/yield.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace platform {

namespace {

// Reports presses in the list's area, below its last row too, where the view reports none.
class PressFilter : public QObject
{
public:
    PressFilter(QObject *parent, std::function<bool(const QPoint &)> pressed)
        : QObject(parent), m_pressed(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // True swallows the press before the view can select or open anything with it. The second
        // press of a double click arrives as MouseButtonDblClick and is not reported here.
        return event->type() == QEvent::MouseButtonPress &&
               m_pressed(static_cast<QMouseEvent *>(event)->position().toPoint());
    }

private:
    std::function<bool(const QPoint &)> m_pressed;
};

// Tells its owner when the list's font changed.
class FontChangeFilter : public QObject
{
public:
    FontChangeFilter(QObject *parent, std::function<void()> changed) : QObject(parent), m_changed(std::move(changed))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

ListBox::ListBox(Window &window, const QString &name, int columnCount)
    : Control(window, name, new QTreeWidget)
{
    tree()->setRootIsDecorated(false);
    tree()->setUniformRowHeights(true);
    tree()->setSelectionMode(QAbstractItemView::SingleSelection);
    tree()->setHeaderHidden(true);
    // At least one column, since list(), row tags and the open record all use column 0.
    tree()->setColumnCount(std::max(1, columnCount));
    QObject::connect(tree(), &QTreeWidget::itemSelectionChanged, [this] {
        if (onChange)
            onChange();
    });
    QObject::connect(tree(), &QTreeWidget::itemDoubleClicked, [this] {
        if (onDoubleClick)
            onDoubleClick();
    });
    QObject::connect(tree(), &QTreeWidget::itemExpanded, [this](QTreeWidgetItem *item) { expanded(item); });
    QObject::connect(tree(), &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem *item) { collapsed(item); });
    // One step of the scroll bar is one row, so the first row shown is its value.
    tree()->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Presses are delivered to the viewport, font changes to the tree itself, hence two filters on
    // two objects. Both are children of the tree and go with it.
    tree()->viewport()->installEventFilter(
        new PressFilter(tree(), [this](const QPoint &position) { return cellClicked(position); }));
    tree()->installEventFilter(new FontChangeFilter(tree(), [this] { fitHeadings(); }));
}

namespace {

// Whether a folder counts as open: the list's own record, which changes only after the
// close event ran, so the handler still sees the children as rows.
constexpr int kOpenRole = Qt::UserRole + 1;

// A new item has no such record, and an invalid QVariant reads as false, so every row starts
// closed.
bool isOpen(const QTreeWidgetItem *item) { return item->data(0, kOpenRole).toBool(); }

// Adds the item, then its descendants as far as folders are open. With A holding B and C, and D
// after A, the order is A, B, C, D while A is open and A, D once it is closed, whatever the state
// of folders inside A.
void appendShown(QTreeWidgetItem *item, std::vector<QTreeWidgetItem *> &rows)
{
    rows.push_back(item);
    if (!isOpen(item))
        return;
    for (int c = 0; c < item->childCount(); ++c)
        appendShown(item->child(c), rows);
}

} // namespace

// The cached pointers are not owned and dangle once an item is deleted, so rowsChanged() must
// follow a removal before anything asks for rows again. The reference returned shows the new
// content after the next rebuild; do not hold it across a change.
const std::vector<QTreeWidgetItem *> &ListBox::rows() const
{
    if (!m_rowsValid) {
        m_rows.clear();
        if (widget()) {
            for (int r = 0; r < tree()->topLevelItemCount(); ++r)
                appendShown(tree()->topLevelItem(r), m_rows);
        }
        m_rowsValid = true;
    }
    return m_rows;
}

// Null for any number that shows no row; the methods taking a row number rely on this instead of
// checking ranges themselves.
QTreeWidgetItem *ListBox::item(int row) const
{
    if (!widget() || row < 0)
        return nullptr;
    const auto &shown = rows();
    return row < int(shown.size()) ? shown[std::size_t(row)] : nullptr;
}

// A linear search. An item inside a closed folder is not in the display order and gives -1.
int ListBox::rowOf(QTreeWidgetItem *item) const
{
    const auto &shown = rows();
    const auto found = std::find(shown.begin(), shown.end(), item);
    return found == shown.end() ? -1 : int(found - shown.begin());
}

void ListBox::expanded(QTreeWidgetItem *item)
{
    // Both the view's signal and setExpanded() can lead here for one opening; the record lets the
    // handler run only once.
    if (isOpen(item))
        return;
    // Recorded before the handler runs, so that the children it adds count as rows at once and it
    // can reach them by number.
    item->setData(0, kOpenRole, true);
    rowsChanged();
    // Kept on the stack because a handler may open a further folder: the inner call directs new
    // rows to that one, then gives the outer folder its place back.
    QTreeWidgetItem *const outer = m_expanding;
    const int outerRow = m_expandingRow;
    m_expanding = item;
    m_expandingRow = rowOf(item);
    if (onExpandRow) {
        // The handler adds rows under this folder: no event may change the list meanwhile.
        const NoYieldScope noEvents;
        onExpandRow(m_expandingRow);
    }
    m_expanding = outer;
    m_expandingRow = outerRow;
}

// The reverse order of expanded(): the handler runs first, while the children still have row
// numbers, and the folder is recorded as closed afterwards. The handler must leave the folder row
// itself in place, because the item is used again after it returns.
void ListBox::collapsed(QTreeWidgetItem *item)
{
    if (!isOpen(item))
        return;
    if (onCollapseRow) {
        const NoYieldScope noEvents; // the handler removes this folder's rows by number
        onCollapseRow(rowOf(item));
    }
    item->setData(0, kOpenRole, false);
    rowsChanged();
}

void ListBox::addFolder(const QString &text)
{
    if (!widget())
        return;
    tree()->setRootIsDecorated(true);
    const int row = listCount();
    insertRow(row, text);
    // insertRow() puts the new row last among the opening folder's children, or at the old row
    // count when no folder is opening. The indicator policy shows the triangle even without
    // children, and it is also the mark isFolder() looks for.
    if (QTreeWidgetItem *folder = m_expanding ? m_expanding->child(m_expanding->childCount() - 1) : item(row))
        folder->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

bool ListBox::isFolder(int row) const
{
    const QTreeWidgetItem *it = item(row);
    return it && it->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

bool ListBox::isExpanded(int row) const
{
    const QTreeWidgetItem *it = item(row);
    return it && isOpen(it);
}

void ListBox::setExpanded(int row, bool expand)
{
    QTreeWidgetItem *it = item(row);
    // Asking for the state a folder already has fires no event, and neither does a row that is no
    // folder.
    if (!it || !isFolder(row) || isOpen(it) == expand)
        return;
    it->setExpanded(expand);
    // The view reports only changes it can show; the list's record follows either way.
    if (isOpen(it) != expand) {
        if (expand)
            expanded(it);
        else
            collapsed(it);
    }
}

void ListBox::scrollToTop(int row)
{
    if (QTreeWidgetItem *it = item(row))
        tree()->scrollToItem(it, QAbstractItemView::PositionAtTop);
}

int ListBox::topRow() const
{
    if (!widget() || listCount() == 0)
        return -1;
    // The bar can lag behind the rows, as the view may lay itself out later: with 3 rows left and
    // a bar still at 7, the answer is 2.
    return std::clamp(tree()->verticalScrollBar()->value(), 0, listCount() - 1);
}

void ListBox::setColumnWidths(const QString &widths)
{
    if (!widget())
        return;
    const QStringList fields = widths.split(u',');
    // Every call starts afresh, so a column whose field is missing, empty or not a percentage
    // loses its earlier share. For three columns, "60%,0" gives the first 60, hides the second and
    // leaves the third shown without a share.
    m_columnPercents.assign(std::size_t(columnCount()), -1);
    for (int c = 0; c < columnCount(); ++c) {
        const QString field = c < fields.size() ? fields[c].trimmed() : QString();
        const bool zero = field == QLatin1String("0") || field == QLatin1String("0%");
        tree()->setColumnHidden(c, zero);
        bool isNumber = false;
        const int percent = field.endsWith(u'%') ? field.chopped(1).toInt(&isNumber) : 0;
        if (isNumber && percent > 0)
            m_columnPercents[std::size_t(c)] = percent;
    }
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    if (!widget())
        return;
    // The list's inner width beside its vertical scroll bar, whether or not it is shown yet.
    const int width = this->width() - 2 * tree()->frameWidth() -
                      tree()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree());
    // Two bounds, because setColumnCount() may have changed the number of columns since the shares
    // were set.
    for (int c = 0; c < int(m_columnPercents.size()) && c < columnCount(); ++c) {
        if (m_columnPercents[std::size_t(c)] > 0)
            tree()->header()->resizeSection(c, width * m_columnPercents[std::size_t(c)] / 100);
    }
}

// Widths are worked out from the stored percentages at each new size, so rounding does not add up
// over many resizes.
void ListBox::geometryChanged() { applyColumnWidths(); }

// A column without a share of the width starts as wide as its heading, and grows with the
// heading's font; the user may narrow it afterwards. The last column takes the rest anyway.
void ListBox::fitHeadings()
{
    if (!widget() || tree()->isHeaderHidden())
        return;
    QHeaderView *header = tree()->header();
    // Taken by position on screen, since the section that stretches is the one standing last, even
    // after columns were moved.
    const int last = header->logicalIndex(header->count() - 1);
    for (int c = 0; c < columnCount(); ++c) {
        const bool shared = c < int(m_columnPercents.size()) && m_columnPercents[std::size_t(c)] > 0;
        if (shared || header->isSectionHidden(c) || (c == last && header->stretchLastSection()))
            continue;
        const int needed = header->sectionSizeHint(c);
        if (header->sectionSize(c) < needed)
            header->resizeSection(c, needed);
    }
}

bool ListBox::isColumnShown(int column) const
{
    return widget() && column >= 0 && column < columnCount() && !tree()->isColumnHidden(column);
}

// The cast holds because the constructor hands a QTreeWidget to Control. Callers check widget()
// before they use the result.
QTreeWidget *ListBox::tree() const { return static_cast<QTreeWidget *>(widget()); }

int ListBox::columnCount() const { return widget() ? tree()->columnCount() : 0; }

void ListBox::setColumnCount(int columns)
{
    if (widget())
        tree()->setColumnCount(std::max(1, columns));
}

void ListBox::setHeading(int column, const QString &text)
{
    if (!widget() || column < 0 || column >= columnCount())
        return;
    tree()->headerItem()->setText(column, text);
    // The header must be visible before fitHeadings(), which returns at once while it is hidden.
    tree()->setHeaderHidden(false);
    fitHeadings();
}

int ListBox::listCount() const { return widget() ? int(rows().size()) : 0; }

QString ListBox::list(int row) const { return cell(row, 0); }

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it ? it->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *it = item(row); it && column >= 0 && column < columnCount())
        it->setText(column, text);
}

bool ListBox::isColumnEditable(int column) const
{
    return column >= 0 && column < int(m_editable.size()) && m_editable[column];
}

void ListBox::setColumnEditable(int column, bool editable)
{
    if (column < 0 || !widget())
        return;
    if (column >= int(m_editable.size()))
        m_editable.resize(column + 1, false);
    m_editable[column] = editable;
    // The triggers stay on whichever columns are editable; the flag on each item decides whether
    // an editor opens.
    tree()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    for (QTreeWidgetItem *it : rows())
        applyEditable(it);
}

void ListBox::applyEditable(QTreeWidgetItem *item) const
{
    // The item view edits whole rows; a row is editable while any of its columns is.
    const bool any = std::find(m_editable.begin(), m_editable.end(), true) != m_editable.end();
    item->setFlags(any ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
}

void ListBox::addRow(const QString &text)
{
    // Under a folder that opens, the row goes after its other children: no count needed.
    insertRow(m_expanding ? std::numeric_limits<int>::max() : listCount(), text);
}

void ListBox::addRows(int count, const QString &text)
{
    if (!widget() || count <= 0)
        return;
    QList<QTreeWidgetItem *> items;
    items.reserve(count);
    for (int r = 0; r < count; ++r) {
        // Rows get their flags and check box before they join the tree, so the view is told once
        // about the whole batch.
        auto *item = new QTreeWidgetItem(QStringList{text});
        prepareRow(item);
        items.append(item);
    }
    // This silences only the tree widget's own signals, and with them onChange. The model still
    // tells the view about the new rows.
    const QSignalBlocker quiet(tree());
    tree()->addTopLevelItems(items);
    rowsChanged();
}

// Where the row goes depends on three cases: among the children of a folder that is opening,
// before the row now shown at that number and under the same parent, or at the end of the top
// level when the number shows no row, be it negative or too large.
void ListBox::insertRow(int row, const QString &text)
{
    if (!widget())
        return;
    auto *added = new QTreeWidgetItem(QStringList{text});
    prepareRow(added);
    const QSignalBlocker quiet(tree());
    if (m_expanding) {
        // A row added while a folder opens is its child, at the place asked for among them.
        const int first = m_expandingRow + 1;
        // Turns a display row into an index among the children. With the folder at row 4 and three
        // closed children, row 7 gives index 2, row 2 gives 0, and the huge number from addRow()
        // is cut to 3, the end. The inner minimum keeps the difference from going below zero.
        m_expanding->insertChild(std::clamp(row - std::min(row, first), 0, m_expanding->childCount()), added);
    } else if (QTreeWidgetItem *before = item(row)) {
        if (QTreeWidgetItem *parent = before->parent())
            parent->insertChild(parent->indexOfChild(before), added);
        else
            tree()->insertTopLevelItem(tree()->indexOfTopLevelItem(before), added);
    } else {
        tree()->addTopLevelItem(added);
        // Filling a list row by row appends: the display order grows by the one row.
        if (m_rowsValid) {
            // addRow() asks for the count before each row, so dropping the order here would walk
            // the whole list again for every row added. Extending it is right only because a new
            // last top-level item is also last in display order.
            m_rows.push_back(added);
            return;
        }
    }
    rowsChanged();
}

void ListBox::removeRow(int row)
{
    QTreeWidgetItem *it = item(row);
    if (!it)
        return;
    // Asked before the removal, while the number still means this row.
    const bool wasSelected = listIndex() == row;
    {
        // Removing the current row can make the view select a neighbour; the block hides that from
        // onChange, and the selection is cleared below.
        const QSignalBlocker quiet(tree());
        if (QTreeWidgetItem *parent = it->parent())
            parent->removeChild(it);
        else
            tree()->takeTopLevelItem(tree()->indexOfTopLevelItem(it));
        // Both ways of taking the item out hand its ownership back, so it must be deleted here;
        // its children go with it.
        delete it;
        rowsChanged();
        if (wasSelected)
            tree()->clearSelection();
    }
    // Called after the block has ended and the order is marked stale, so the handler sees the
    // finished list and may change it.
    if (wasSelected && onChange)
        onChange();
}

void ListBox::deleteAllRows()
{
    if (!widget())
        return;
    // Read before clearing, so that emptying a list without a selection stays silent.
    const bool hadSelection = listIndex() >= 0;
    {
        const QSignalBlocker quiet(tree());
        tree()->clear();
        rowsChanged();
    }
    if (hadSelection && onChange)
        onChange();
}

QVariant ListBox::rowTag(int row) const
{
    // The tag lives on the item, beside the open record under another role, so it follows its row
    // when others are inserted or removed.
    const QTreeWidgetItem *it = item(row);
    return it ? it->data(0, Qt::UserRole) : QVariant();
}

void ListBox::setRowTag(int row, const QVariant &tag)
{
    if (QTreeWidgetItem *it = item(row))
        it->setData(0, Qt::UserRole, tag);
}

int ListBox::listIndex() const
{
    if (!widget())
        return -1;
    const auto selected = tree()->selectedItems();
    if (selected.size() <= 1)
        return selected.isEmpty() ? -1 : rowOf(selected.first());
    // The view does not promise selected items in list order, so for several the first is found by
    // walking the rows.
    const std::vector<int> inOrder = selectedRows();
    return inOrder.empty() ? -1 : inOrder.front();
}

void ListBox::setMultipleSelection(bool multiple)
{
    if (widget())
        tree()->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                          : QAbstractItemView::SingleSelection);
}

bool ListBox::isSelected(int row) const
{
    const QTreeWidgetItem *it = item(row);
    return it && it->isSelected();
}

void ListBox::setSelected(int row, bool selected)
{
    if (QTreeWidgetItem *it = item(row))
        it->setSelected(selected);
}

// Walks the display order, so selected items inside a closed folder are left out.
std::vector<int> ListBox::selectedRows() const
{
    std::vector<int> selected;
    const auto &shown = rows();
    for (std::size_t r = 0; r < shown.size(); ++r) {
        if (shown[r]->isSelected())
            selected.push_back(int(r));
    }
    return selected;
}

void ListBox::setCheckBoxColumn(int column)
{
    if (!widget() || column < 0 || column >= columnCount())
        return;
    // Set before the loop, because prepareRow() reads the column from here.
    m_checkColumn = column;
    for (QTreeWidgetItem *it : rows())
        prepareRow(it);
}

bool ListBox::isCellChecked(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it && column == m_checkColumn && it->checkState(column) == Qt::Checked;
}

void ListBox::setCellChecked(int row, int column, bool checked)
{
    if (QTreeWidgetItem *it = item(row); it && column == m_checkColumn)
        it->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
}

void ListBox::prepareRow(QTreeWidgetItem *item) const
{
    applyEditable(item);
    if (m_checkColumn >= 0) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Only a cell without a state gets an unticked box, so preparing a row again keeps the
        // user's tick.
        if (item->data(m_checkColumn, Qt::CheckStateRole).isNull())
            item->setCheckState(m_checkColumn, Qt::Unchecked);
    }
}

bool ListBox::cellClicked(const QPoint &position)
{
    if (!onCellClick)
        return false;
    // Below the last row there is no item and the row is -1; right of the last column columnAt()
    // gives -1 as well.
    QTreeWidgetItem *hit = tree()->itemAt(position);
    const int row = hit ? rowOf(hit) : -1;
    // The press is in the viewport; the list's own corner is the frame's.
    const QPoint inList = tree()->viewport()->mapTo(tree(), position);
    return onCellClick(row, tree()->columnAt(position.x()), inList.x(), inList.y());
}

void ListBox::setListIndex(int row)
{
    if (!widget())
        return;
    if (QTreeWidgetItem *it = item(row)) {
        // One command that clears and selects: when onChange chooses another row meanwhile,
        // that row stays the only one selected.
        tree()->setCurrentItem(it, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // Reached for -1 and for any other number that shows no row.
        tree()->clearSelection();
    }
}

} // namespace platform
