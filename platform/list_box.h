#pragma once

#include "platform/control.h"

#include <QVariant>
#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QPoint;

namespace platform {

// A list of rows counted from 0, each with one text cell per column. Filling it selects
// nothing; listIndex() is -1 when no row is selected, and selecting by code fires onChange.
//
// Hierarchical use: a folder row has an open/close triangle. Opening it (the user's click or
// setExpanded) fires onExpandRow, and rows added during that event become its children,
// shown indented below it; closing fires onCollapseRow, whose handler removes the children.
// Rows are counted in display order: a folder's children count only while it is open.
class ListBox : public Control
{
public:
    ListBox(Window &window, const QString &name, int columnCount = 1);

    int columnCount() const;
    void setColumnCount(int columns);
    // Headings show once one is set; a column starts at least as wide as its heading.
    void setHeading(int column, const QString &text);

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

    // A closed folder row at the end of the list (or under the folder being opened).
    void addFolder(const QString &text);
    bool isFolder(int row) const;
    bool isExpanded(int row) const;
    // Opens or closes a folder row; the change fires onExpandRow or onCollapseRow.
    void setExpanded(int row, bool expanded);
    // Scrolls so that the row is the first one shown, as far as the list can scroll.
    void scrollToTop(int row);
    // The first row shown; -1 for an empty list.
    int topRow() const;
    // Column widths as "100%,0%": a column of width 0 is hidden; a percentage is of the
    // list's width, kept as the list is resized.
    void setColumnWidths(const QString &widths);
    bool isColumnShown(int column) const;

    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant &tag);

    // The current row: the selected row, or the first selected one in list order; -1 for none.
    int listIndex() const;
    void setListIndex(int row); // selects that row alone; -1 selects nothing

    // Several rows selectable: Shift selects a range, Ctrl adds or removes a row.
    void setMultipleSelection(bool multiple);
    bool isSelected(int row) const;
    // Adds the row to the selection or takes it out, leaving the others; fires onChange.
    void setSelected(int row, bool selected);
    std::vector<int> selectedRows() const; // in list order

    // A column whose cells are check boxes the user ticks; rows added later get one too.
    void setCheckBoxColumn(int column);
    bool isCellChecked(int row, int column) const;
    void setCellChecked(int row, int column, bool checked);

    std::function<void()> onChange;
    std::function<void()> onDoubleClick;
    std::function<void(int row)> onExpandRow;
    std::function<void(int row)> onCollapseRow;
    // A mouse press in the list, with the row hit (-1 below the last row), the column and the
    // position inside the list; returning true keeps the press from the list.
    std::function<bool(int row, int column, int x, int y)> onCellClick;

private:
    QTreeWidget *tree() const;
    void applyEditable(QTreeWidgetItem *item) const;
    // What every new row gets: editable flags and the check box of a check-box column.
    void prepareRow(QTreeWidgetItem *item) const;
    bool cellClicked(const QPoint &position);
    // The item shown at a display row, or null; and the display row of an item, or -1.
    QTreeWidgetItem *item(int row) const;
    int rowOf(QTreeWidgetItem *item) const;
    const std::vector<QTreeWidgetItem *> &rows() const;
    void rowsChanged() { m_rowsValid = false; }
    void expanded(QTreeWidgetItem *item);
    void collapsed(QTreeWidgetItem *item);

    void applyColumnWidths();
    void geometryChanged() override;
    void fitHeadings();

    std::vector<bool> m_editable;
    int m_checkColumn = -1;
    // Each column's share of the width in percent; -1 where none was given.
    std::vector<int> m_columnPercents;
    // The display order, rebuilt after a change of rows or of an open state.
    mutable std::vector<QTreeWidgetItem *> m_rows;
    mutable bool m_rowsValid = false;
    // The folder whose onExpandRow runs: rows added now become its children.
    QTreeWidgetItem *m_expanding = nullptr;
    int m_expandingRow = -1;
};

} // namespace platform
