#pragma once

#include "platform/control.h"

#include <QVariant>
#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

// A list of rows counted from 0, each with one text cell per column. Filling it selects
// nothing; listIndex() is -1 when no row is selected, and selecting by code fires onChange.
class ListBox : public Control
{
public:
    ListBox(Window &window, const QString &name, int columnCount = 1);

    int columnCount() const;
    void setColumnCount(int columns);
    void setHeading(int column, const QString &text); // headings show once one is set

    // Whether the user may edit the cells of a column (a double click opens the editor).
    bool isColumnEditable(int column) const;
    void setColumnEditable(int column, bool editable);

    int listCount() const;
    QString list(int row) const; // the first cell
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    void addRow(const QString &text);
    // `count` rows of that first cell at the end, at once: a long list fills in one go.
    void addRows(int count, const QString &text);
    void insertRow(int row, const QString &text);
    void removeRow(int row);
    void deleteAllRows();

    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant &tag);

    int listIndex() const;
    void setListIndex(int row); // -1 selects nothing

    std::function<void()> onChange;
    std::function<void()> onDoubleClick;

private:
    QTreeWidget *tree() const;
    void applyEditable(QTreeWidgetItem *item) const;
    std::vector<bool> m_editable;
};

} // namespace platform
