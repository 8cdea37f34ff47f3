/*
 * Gives a table and its cells their starting values, and finds the cell under a point by adding up
 * row heights and column widths from the outer margins. Init passes its cell to InitCol, which
 * also works alone. The point search takes its loop bounds from rowsInUse and cellsInUse, so a
 * wild count cannot lead it past the arrays.
 */
#include "tables/table_rec.h"

#include "platform/yield.h"

#include <algorithm>

void TableRec::Init(std::int32_t tableNumber, std::int32_t row, std::int32_t column, std::int32_t version)
{
    // With number 0 the title, margins, colours and fRowCount stay, so a row can be set up inside
    // an existing table; beyond fRowCount it stays out of use.
    if (tableNumber != 0) {
        fTitle = QStringLiteral("Untitled Table ") + QString::number(tableNumber);
        fTopMargin = 0;
        fLeftMargin = 0;
        fBottomMargin = 0;
        fRightMargin = 0;
        fAlignment = -2;
        fBackgroundColor = QStringLiteral("White");
        fBorderColor = QStringLiteral("Black");
        fRowCount = 1;
    }
    fRowRowHeight[row] = 20;
    fRowColumnCount[row] = 1;
    InitCol(row, column);
    fOldVersion = version;
}

void TableRec::InitCol(std::int32_t row, std::int32_t column)
{
    fRowColColumnWidth(row, column) = 100;
    fRowColIsPicture(row, column) = false;
    fRowColImageStretch(row, column) = true;
    fRowColText(row, column).clear();
    fRowColWrapLines(row, column) = false;
    fRowColBold(row, column) = false;
    fRowColCellColor(row, column) = QStringLiteral("Background");
    fRowColTextColor(row, column) = QStringLiteral("Black");
    fRowColWindowsFont(row, column) = QStringLiteral("Times");
    fRowColWindowsSize(row, column) = 10;
    fRowColMacintoshFont(row, column) = QStringLiteral("Times");
    fRowColMacintoshSize(row, column) = 10;
    fRowColLinuxFont(row, column) = QStringLiteral("Times");
    fRowColLinuxSize(row, column) = 10;
    fRowColHorizontalJustification(row, column) = -2;
    fRowColVerticalJustification(row, column) = -2;
    fRowColCellMarginTop(row, column) = 0;
    fRowColCellMarginLeft(row, column) = 0;
    fRowColCellMarginBottom(row, column) = 0;
    fRowColCellMarginRight(row, column) = 0;
    fRowColImageID(row, column) = 0;
    fRowColActionID(row, column) = 0;
}

void TableRec::TableRowColAtXY(std::int32_t x, std::int32_t y, std::int32_t &row, std::int32_t &column) const
{
    row = 0;
    column = 0;
    // Sizes come from files unchecked: edges are summed in 64 bits so that no sum wraps
    // round into a cell that is not there.
    std::int64_t top = fTopMargin;
    const std::int32_t rows = rowsInUse();
    for (std::int32_t r = 1; r <= rows; ++r) {
        const std::int64_t bottom = top + fRowRowHeight[r];
        std::int64_t left = fLeftMargin;
        const std::int32_t cells = cellsInUse(r);
        for (std::int32_t c = 1; c <= cells; ++c) {
            const std::int64_t right = left + fRowColColumnWidth(r, c);
            // Right and bottom edges belong to the next cell: with margins 0, widths of 100 and a
            // height of 20, x = 99 is in cell 1, x = 100 in cell 2, and y = 20 in row 2.
            if (left <= x && x < right && top <= y && y < bottom) {
                row = r;
                column = c;
            }
            left = right;
        }
        top = bottom;
        platform::yield();
    }
}

std::int32_t TableRec::rowsInUse() const
{
    // A count of 250 gives 100 and -3 gives 0, so a loop from 1 does not run; the field itself is
    // unchanged.
    return std::clamp(fRowCount, 0, MaxRows);
}

std::int32_t TableRec::cellsInUse(std::int32_t row) const
{
    return std::clamp(fRowColumnCount[row], 0, MaxColumns);
}
