#include "platform/list_box.h"

#include <QHeaderView>

#include <algorithm>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace platform {

ListBox::ListBox(Window &window, const QString &name, int columnCount)
    : Control(window, name, new QTreeWidget)
{
    tree()->setRootIsDecorated(false);
    tree()->setUniformRowHeights(true);
    tree()->setSelectionMode(QAbstractItemView::SingleSelection);
    tree()->setHeaderHidden(true);
    tree()->setColumnCount(std::max(1, columnCount));
    QObject::connect(tree(), &QTreeWidget::itemSelectionChanged, [this] {
        if (onChange)
            onChange();
    });
    QObject::connect(tree(), &QTreeWidget::itemDoubleClicked, [this] {
        if (onDoubleClick)
            onDoubleClick();
    });
}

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
    tree()->setHeaderHidden(false);
}

int ListBox::listCount() const { return widget() ? tree()->topLevelItemCount() : 0; }

QString ListBox::list(int row) const { return cell(row, 0); }

QString ListBox::cell(int row, int column) const
{
    if (!widget() || row < 0 || row >= listCount())
        return {};
    return tree()->topLevelItem(row)->text(column);
}

void ListBox::setCell(int row, int column, const QString &text)
{
    if (widget() && row >= 0 && row < listCount() && column >= 0 && column < columnCount())
        tree()->topLevelItem(row)->setText(column, text);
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
    tree()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    for (int r = 0; r < listCount(); ++r)
        applyEditable(tree()->topLevelItem(r));
}

void ListBox::applyEditable(QTreeWidgetItem *item) const
{
    // The item view edits whole rows; a row is editable while any of its columns is.
    const bool any = std::find(m_editable.begin(), m_editable.end(), true) != m_editable.end();
    item->setFlags(any ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
}

void ListBox::addRow(const QString &text) { insertRow(listCount(), text); }

void ListBox::addRows(int count, const QString &text)
{
    if (!widget() || count <= 0)
        return;
    QList<QTreeWidgetItem *> items;
    items.reserve(count);
    for (int r = 0; r < count; ++r) {
        auto *item = new QTreeWidgetItem(QStringList{text});
        applyEditable(item);
        items.append(item);
    }
    const QSignalBlocker quiet(tree());
    tree()->addTopLevelItems(items);
}

void ListBox::insertRow(int row, const QString &text)
{
    if (!widget())
        return;
    auto *item = new QTreeWidgetItem(QStringList{text});
    applyEditable(item);
    const QSignalBlocker quiet(tree());
    tree()->insertTopLevelItem(std::clamp(row, 0, listCount()), item);
}

void ListBox::removeRow(int row)
{
    if (!widget() || row < 0 || row >= listCount())
        return;
    const bool wasSelected = listIndex() == row;
    {
        const QSignalBlocker quiet(tree());
        delete tree()->takeTopLevelItem(row);
        if (wasSelected)
            tree()->clearSelection();
    }
    if (wasSelected && onChange)
        onChange();
}

void ListBox::deleteAllRows()
{
    if (!widget())
        return;
    const bool hadSelection = listIndex() >= 0;
    {
        const QSignalBlocker quiet(tree());
        tree()->clear();
    }
    if (hadSelection && onChange)
        onChange();
}

QVariant ListBox::rowTag(int row) const
{
    if (!widget() || row < 0 || row >= listCount())
        return {};
    return tree()->topLevelItem(row)->data(0, Qt::UserRole);
}

void ListBox::setRowTag(int row, const QVariant &tag)
{
    if (widget() && row >= 0 && row < listCount())
        tree()->topLevelItem(row)->setData(0, Qt::UserRole, tag);
}

int ListBox::listIndex() const
{
    if (!widget())
        return -1;
    const auto selected = tree()->selectedItems();
    return selected.isEmpty() ? -1 : tree()->indexOfTopLevelItem(selected.first());
}

void ListBox::setListIndex(int row)
{
    if (!widget())
        return;
    if (row >= 0 && row < listCount()) {
        QTreeWidgetItem *item = tree()->topLevelItem(row);
        tree()->setCurrentItem(item);
        item->setSelected(true);
    } else {
        tree()->clearSelection();
    }
}

} // namespace platform
