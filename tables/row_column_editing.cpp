// Rows of the table and cells of the selected row: chosen in the two lists, added, inserted
// and deleted. New rows and cells start from their defaults; moved ones are copied whole.
#include "platform/yield.h"
#include "tables/table_defn_dlg.h"

void TableDefnDlg::DrawRowList()
{
    RowListBox.deleteAllRows();
    for (std::int32_t i = 1; i <= fEditTable->rowsInUse(); ++i) {
        RowListBox.addRow(QStringLiteral("Row ") + QString::number(i));
        platform::yield();
    }
}

void TableDefnDlg::DrawColList()
{
    ColumnListBox.deleteAllRows();
    for (std::int32_t j = 1; j <= fEditTable->cellsInUse(fSelectedRow); ++j) {
        ColumnListBox.addRow(QStringLiteral("Column ") + QString::number(j));
        platform::yield();
    }
}

// Needs fSelectedRow to be set by the caller and the row list already drawn, as both the cell list
// and the loaded cell follow from that number.
void TableDefnDlg::showSelectedRow()
{
    RowListBox.setListIndex(fSelectedRow - 1);
    DrawColList();
    fSelectedCol = 1;
    ColumnListBox.setListIndex(0);
    LoadCell(fSelectedRow, 1);
}

void TableDefnDlg::showCell(std::int32_t col)
{
    DrawColList();
    ColumnListBox.setListIndex(col - 1);
    LoadCell(fSelectedRow, col);
}

void TableDefnDlg::RowListBoxClick()
{
    if (RowListBox.listIndex() == fSelectedRow - 1)
        return;
    // Drawing the lists and setting their selection may raise their change events, which
    // bindEvents drops while this flag is off. The former value is put back at the end.
    const bool enabled = fCtrlEnabled;
    fCtrlEnabled = false;
    // Comes before EnableBtns, which moves fSelectedRow to the clicked row. Saved later, the old
    // cell's fields would land in the new row.
    SaveCell(fSelectedRow, fSelectedCol);
    ColumnListBox.setListIndex(0);
    // Reads the clicked row out of the list into fSelectedRow, so it has to run before DrawRowList
    // empties that list.
    EnableBtns();
    DrawRowList();
    showSelectedRow();
    // The buttons were set from the old row's cells: set again, so that a row's only cell
    // cannot be deleted (this also redraws the preview).
    EnableBtns();
    fCtrlEnabled = enabled;
}

void TableDefnDlg::ColumnListBoxClick()
{
    const bool enabled = fCtrlEnabled;
    fCtrlEnabled = false;
    // fSelectedCol is still the cell being left here. EnableBtns then takes the clicked one from
    // the list, and LoadCell shows it.
    SaveCell(fSelectedRow, fSelectedCol);
    EnableBtns();
    LoadCell(fSelectedRow, fSelectedCol);
    fCtrlEnabled = enabled;
}

void TableDefnDlg::AddRowBtnClick()
{
    fCtrlEnabled = false;
    SaveCell(fSelectedRow, fSelectedCol);
    TableRec &t = *fEditTable;
    ++t.fRowCount;
    t.Init(0, t.fRowCount, 1, 4);
    DrawRowList();
    RowListBox.setListIndex(RowListBox.listCount() - 1);
    // The new row is the last one: with 3 rows before, the list index is 3 and fSelectedRow
    // becomes 4. EnableBtns sets fSelectedCol below.
    fSelectedRow = RowListBox.listIndex() + 1;
    DrawColList();
    ColumnListBox.setListIndex(ColumnListBox.listCount() - 1);
    LoadCell(t.fRowCount, 1);
    EnableBtns();
    fCtrlEnabled = true;
}

void TableDefnDlg::InsertRowBtnClick()
{
    fCtrlEnabled = false;
    SaveCell(fSelectedRow, fSelectedCol);
    TableRec &t = *fEditTable;
    ++t.fRowCount;
    // Works from the last row up, so that each row is copied before it is overwritten. With 3 rows
    // and row 2 selected, 3 goes to 4 and 2 to 3, then row 2 is set to its defaults.
    for (std::int32_t r = t.fRowCount; r >= fSelectedRow + 1; --r)
        t.CopyRow(r - 1, r);
    t.Init(0, fSelectedRow, 1, 4);
    DrawRowList();
    showSelectedRow();
    EnableBtns();
    fCtrlEnabled = true;
}

void TableDefnDlg::DeleteRowBtnClick()
{
    fCtrlEnabled = false;
    TableRec &t = *fEditTable;
    // Nothing is saved first, as the cell in the fields goes with its row. The rows below close
    // the gap in rising order: deleting row 2 of 4 copies 3 to 2 and 4 to 3.
    for (std::int32_t r = fSelectedRow + 1; r <= t.fRowCount; ++r)
        t.CopyRow(r, r - 1);
    --t.fRowCount;
    DrawRowList();
    // Holds only when the last row was deleted, and then the row above becomes the selected one.
    // EnableBtns disables the button at one row, so the number stays at least 1.
    if (t.fRowCount < fSelectedRow)
        --fSelectedRow;
    showSelectedRow();
    EnableBtns();
    fCtrlEnabled = true;
}

void TableDefnDlg::AddColumnBtnClick()
{
    fCtrlEnabled = false;
    SaveCell(fSelectedRow, fSelectedCol);
    TableRec &t = *fEditTable;
    // Raised before the lists are redrawn, since DrawColList asks the table for the row's cell
    // count. It is also the new cell's number.
    const std::int32_t count = ++t.fRowColumnCount[fSelectedRow];
    t.InitCol(fSelectedRow, count);
    showCell(count);
    EnableBtns();
    fCtrlEnabled = true;
}

void TableDefnDlg::InsertColumnBtnClick()
{
    fCtrlEnabled = false;
    SaveCell(fSelectedRow, fSelectedCol);
    TableRec &t = *fEditTable;
    const std::int32_t count = ++t.fRowColumnCount[fSelectedRow];
    // Runs from right to left for the same reason as the row insert: each cell moves right before
    // its left neighbour is written over it.
    for (std::int32_t c = count; c >= fSelectedCol + 1; --c)
        t.CopyCol(fSelectedRow, fSelectedRow, c - 1, c);
    t.InitCol(fSelectedRow, fSelectedCol);
    showCell(fSelectedCol);
    EnableBtns();
    fCtrlEnabled = true;
}

void TableDefnDlg::DeleteColumnBtnClick()
{
    fCtrlEnabled = false;
    TableRec &t = *fEditTable;
    for (std::int32_t c = fSelectedCol + 1; c <= t.fRowColumnCount[fSelectedRow]; ++c)
        t.CopyCol(fSelectedRow, fSelectedRow, c, c - 1);
    --t.fRowColumnCount[fSelectedRow];
    if (t.fRowColumnCount[fSelectedRow] < fSelectedCol)
        --fSelectedCol;
    showCell(fSelectedCol);
    EnableBtns();
    fCtrlEnabled = true;
}
