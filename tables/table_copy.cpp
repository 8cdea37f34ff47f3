/*
 * Copies table values at three scales: a whole table into another record, a row onto another row
 * and a cell onto another cell. Each of them hands the cell values to copyCellFrom, while the
 * table and row values are copied by the callers. The dialog uses the whole copy twice, to make
 * its working copy and to write it back, and the smaller ones to shift rows and cells.
 */
#include "tables/table_rec.h"

#include "platform/yield.h"

// With a null destination a record is allocated with new and the caller owns it; otherwise the
// given record is filled and returned.
TableRec *TableRec::Copy(TableRec *destination) const
{
    if (destination == this)
        return destination;
    if (!destination)
        destination = new TableRec;
    TableRec &d = *destination;
    d.fTitle = fTitle;
    d.fBackgroundColor = fBackgroundColor;
    d.fBorderColor = fBorderColor;
    d.fTopMargin = fTopMargin;
    d.fLeftMargin = fLeftMargin;
    d.fBottomMargin = fBottomMargin;
    d.fRightMargin = fRightMargin;
    d.fAlignment = fAlignment;
    d.fRowCount = fRowCount;
    // Entries past the rows and cells in use are not written, so a reused destination keeps its
    // old values there, beyond its new counts.
    for (std::int32_t r = 1; r <= rowsInUse(); ++r) {
        d.fRowRowHeight[r] = fRowRowHeight[r];
        d.fRowColumnCount[r] = fRowColumnCount[r];
        for (std::int32_t c = 1; c <= cellsInUse(r); ++c)
            d.copyCellFrom(*this, r, c, r, c);
        platform::yield();
    }
    return destination;
}

// Takes over the source's cell count too, but leaves fRowCount to the caller, who must also order
// several moves so that no source is overwritten early.
void TableRec::CopyRow(std::int32_t fromRow, std::int32_t toRow)
{
    fRowRowHeight[toRow] = fRowRowHeight[fromRow];
    fRowColumnCount[toRow] = fRowColumnCount[fromRow];
    for (std::int32_t c = 1; c <= cellsInUse(fromRow); ++c)
        copyCellFrom(*this, fromRow, c, toRow, c);
}

// Leaves the cell counts of both rows as they are; the caller adjusts them.
void TableRec::CopyCol(std::int32_t fromRow, std::int32_t toRow, std::int32_t fromColumn, std::int32_t toColumn)
{
    copyCellFrom(*this, fromRow, fromColumn, toRow, toColumn);
}

// The source may be this same table. A value added to the cells needs a line here, or it is lost
// whenever a cell is moved, a table is opened for editing or OK is pressed.
void TableRec::copyCellFrom(const TableRec &s, std::int32_t fr, std::int32_t fc, std::int32_t tr, std::int32_t tc)
{
    fRowColColumnWidth(tr, tc) = s.fRowColColumnWidth(fr, fc);
    fRowColIsPicture(tr, tc) = s.fRowColIsPicture(fr, fc);
    fRowColImageStretch(tr, tc) = s.fRowColImageStretch(fr, fc);
    fRowColText(tr, tc) = s.fRowColText(fr, fc);
    fRowColWrapLines(tr, tc) = s.fRowColWrapLines(fr, fc);
    fRowColBold(tr, tc) = s.fRowColBold(fr, fc);
    fRowColCellColor(tr, tc) = s.fRowColCellColor(fr, fc);
    fRowColTextColor(tr, tc) = s.fRowColTextColor(fr, fc);
    fRowColWindowsFont(tr, tc) = s.fRowColWindowsFont(fr, fc);
    fRowColWindowsSize(tr, tc) = s.fRowColWindowsSize(fr, fc);
    fRowColMacintoshFont(tr, tc) = s.fRowColMacintoshFont(fr, fc);
    fRowColMacintoshSize(tr, tc) = s.fRowColMacintoshSize(fr, fc);
    fRowColLinuxFont(tr, tc) = s.fRowColLinuxFont(fr, fc);
    fRowColLinuxSize(tr, tc) = s.fRowColLinuxSize(fr, fc);
    fRowColHorizontalJustification(tr, tc) = s.fRowColHorizontalJustification(fr, fc);
    fRowColVerticalJustification(tr, tc) = s.fRowColVerticalJustification(fr, fc);
    fRowColCellMarginTop(tr, tc) = s.fRowColCellMarginTop(fr, fc);
    fRowColCellMarginLeft(tr, tc) = s.fRowColCellMarginLeft(fr, fc);
    fRowColCellMarginBottom(tr, tc) = s.fRowColCellMarginBottom(fr, fc);
    fRowColCellMarginRight(tr, tc) = s.fRowColCellMarginRight(fr, fc);
    fRowColImageID(tr, tc) = s.fRowColImageID(fr, fc);
    fRowColActionID(tr, tc) = s.fRowColActionID(fr, fc);
}
