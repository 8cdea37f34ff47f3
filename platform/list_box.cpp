#include "platform/list_box.h"

#include <QHeaderView>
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

void ListBox::addRow(const QString &text) { insertRow(listCount(), text); }

void ListBox::insertRow(int row, const QString &text)
{
    if (!widget())
        return;
    auto *item = new QTreeWidgetItem(QStringList{text});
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
