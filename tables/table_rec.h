#pragma once

#include "foundation/bounded_array.h"
#include "xml/fast_tree.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class KvXML;
class PictureInputs;
class TXMLNode;
struct TablePictureSource;
namespace platform {
class PictureRecorder;
}

// One value per cell: rows 0 to 100, cells 0 to 10 (0 is scratch in both). Rows are made
// only when something is stored in them, so a small table stays small although a document
// may hold a thousand of them. A row not yet made reads as 0, false or the empty text.
// An index outside the bounds is a programming error and stops the program.
template <class T>
class CellGrid
{
public:
    static constexpr std::int32_t lastRow = 100;
    static constexpr std::int32_t lastCell = 10;

    T &operator()(std::int32_t row, std::int32_t cell)
    {
        check(row, cell);
        if (static_cast<std::size_t>(row) >= m_rows.size())
            m_rows.resize(static_cast<std::size_t>(row) + 1);
        return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(cell)];
    }
    const T &operator()(std::int32_t row, std::int32_t cell) const
    {
        check(row, cell);
        static const T empty{};
        if (static_cast<std::size_t>(row) >= m_rows.size())
            return empty;
        return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(cell)];
    }

private:
    static void check(std::int32_t row, std::int32_t cell)
    {
        if (row < 0 || row > lastRow || cell < 0 || cell > lastCell) [[unlikely]]
            qFatal("table cell (%d, %d) outside (0..%d, 0..%d)", int(row), int(cell), int(lastRow),
                   int(lastCell));
    }
    std::vector<std::array<T, lastCell + 1>> m_rows;
};

// One table of a help document: title, placement, colours, outer margins, and rows of cells
// with their own sizes, texts or pictures, fonts, colours and actions. Rows 1 to fRowCount
// and, in row r, cells 1 to fRowColumnCount[r] are in use; what lies beyond may hold values
// of earlier use. Placement codes: fAlignment and horizontal justification -2 left, 1 centre,
// -1 right; vertical justification -1 top, 1 centre, -2 bottom.
class TableRec
{
public:
    static constexpr std::int32_t MaxRows = CellGrid<int>::lastRow;
    static constexpr std::int32_t MaxColumns = CellGrid<int>::lastCell;
    // The values each cell stores, and the elements of the largest "Table" element: the
    // table, its eight settings and "Rows"; per row "Row", "RowHeight" and "Columns"; per
    // cell "Column" and its values.
    static constexpr std::int32_t CellPropertyCount = 22;
    static constexpr std::int64_t MaxElements = 1 + 8 + 1 + std::int64_t(MaxRows) * (3 + MaxColumns * (1 + CellPropertyCount));

    // With a table number other than 0 the whole table starts afresh as "Untitled Table n";
    // then the given row gets height 20 and one cell, the given cell its defaults.
    void Init(std::int32_t tableNumber, std::int32_t row, std::int32_t column, std::int32_t version);
    // The defaults of a new cell; row height and counts are left alone.
    void InitCol(std::int32_t row, std::int32_t column);
    // Copies (table_copy.cpp): every value a table stores, rows and cells in use, into
    // destination, or into a new record when there is none; the destination keeps its
    // picture, its version, and whatever lies beyond the source's rows and cells. Returns
    // the destination. CopyRow and CopyCol copy within this table: a row's height, count and
    // cells, or all values of one cell.
    TableRec *Copy(TableRec *destination) const;
    void CopyRow(std::int32_t fromRow, std::int32_t toRow);
    void CopyCol(std::int32_t fromRow, std::int32_t toRow, std::int32_t fromColumn, std::int32_t toColumn);

    // The cell under a point of the table picture (y downwards); (0, 0) when none is.
    void TableRowColAtXY(std::int32_t x, std::int32_t y, std::int32_t &row, std::int32_t &column) const;

    // The "Table" element (table_element.cpp): appended as the last child of parent, and
    // read back by names. Read decodes texts by fOldVersion, so Init comes first.
    void Write(KvXML &parent) const;
    void Read(const TXMLNode &element);
    void Read(const xml::Element &element);

    // The picture of the whole table (table_picture.cpp): drawn anew, kept in fPicture and
    // returned. DrawCell and DrawText draw into the picture being made.
    QImage Image(const TablePictureSource &document);
    // The same picture, drawn anew only when something it is drawn from differs from the
    // last time (table_picture_cache.cpp): the table's values, the document's font and size,
    // the pictures it shows, its texts after parameter substitution, the text metrics.
    QImage currentPicture(const TablePictureSource &document);
    // Drops the kept picture, so that the next one is drawn anew: for whoever changes the
    // table in a way it cannot see.
    void forgetPicture();
    // The size of the picture Image draws, found without drawing it.
    QSize pictureSize() const;
    // What currentPicture would give, for a layout that needs only its size now
    // (table_picture_later.cpp): the kept picture, or one drawn at the first call of
    // `picture` from the table and document as they are now (neither need outlive it), then
    // kept as currentPicture's while nothing it was drawn from changes.
    struct LaterPicture
    {
        QSize size;
        std::function<QImage()> picture;
    };
    LaterPicture laterPicture(const TablePictureSource &document);
    // The part of Image's picture inside `area` (picture coordinates), the same pixels, at the
    // size of the area's part inside the picture (table_picture_area.cpp). Only what reaches
    // the area is painted, and only cells that changed since the last call are laid out anew:
    // the rest reuse the steps kept from then. fPicture is left alone.
    QImage pictureArea(const TablePictureSource &document, const QRect &area);
    // The drawing steps of that picture, in order, before the picture is made of them.
    platform::PictureRecorder recordPicture(const TablePictureSource &document) const;
    void DrawCell(platform::PictureRecorder &picture, const TablePictureSource &document, std::int32_t row,
                  std::int32_t col, std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right) const;
    void DrawText(platform::PictureRecorder &picture, const TablePictureSource &document, std::int32_t top,
                  std::int32_t left, std::int32_t bottom, std::int32_t right, QString text, std::int32_t hjust,
                  std::int32_t vjust, bool wrap) const;

    // The text of a wrapping cell laid out in its box and drawn (cell_text_layout.cpp), in
    // the picture's current font, size, bold and colour. "|" ends a line; a line wider than
    // the box is cut at its last break opportunity.
    void TextBox(platform::PictureRecorder &picture, QString text, std::int32_t top, std::int32_t left,
                 std::int32_t bottom, std::int32_t right, std::int32_t hjust, std::int32_t vjust) const;
    static void DropTrailingWhitespace(QString &text);
    void TextBoxSplitIntoLines(platform::PictureRecorder &picture, const QString &text, std::int32_t hjust,
                               std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                               std::int32_t lineHeight, std::int32_t &width, std::int32_t x, std::int32_t y,
                               std::int32_t centerX, std::int32_t boxWidth) const;
    void TextBoxDrawIt(platform::PictureRecorder &picture, QString &line, std::int32_t &x, std::int32_t &y,
                       std::int32_t hjust, std::int32_t top, std::int32_t left, std::int32_t bottom,
                       std::int32_t right, std::int32_t centerX, std::int32_t lineHeight) const;
    // Cuts a line that grew too wide: the line keeps the first part, the rest is returned.
    static QString StringParts(QString &line);
    void SimulateSplitIntoLines(platform::PictureRecorder &picture, const QString &text, std::int32_t lineHeight,
                                std::int32_t textWidth, std::int32_t boxWidth, std::int32_t &blockHeight) const;
    static void DropLeadingWhitespace(QString &text);

    // fRowCount and a row's cell count, held to the bounds of the arrays.
    std::int32_t rowsInUse() const;
    std::int32_t cellsInUse(std::int32_t row) const;

    QString fTitle; // empty: a deleted table whose slot stays
    std::int32_t fAlignment = 0;
    QString fBackgroundColor;
    QString fBorderColor;
    std::int32_t fTopMargin = 0;
    std::int32_t fLeftMargin = 0;
    std::int32_t fBottomMargin = 0;
    std::int32_t fRightMargin = 0;
    std::int32_t fRowCount = 0;
    QImage fPicture;              // the last picture drawn; never stored or copied
    std::int32_t fOldVersion = 0; // format version of the document the table was read from

    BoundedArray<std::int32_t, MaxRows> fRowRowHeight;
    BoundedArray<std::int32_t, MaxRows> fRowColumnCount;

    CellGrid<std::int32_t> fRowColColumnWidth;
    CellGrid<bool> fRowColIsPicture;
    CellGrid<bool> fRowColImageStretch;
    CellGrid<QString> fRowColText; // "|" starts a new line in a wrapping cell
    CellGrid<bool> fRowColWrapLines;
    CellGrid<bool> fRowColBold;
    CellGrid<QString> fRowColCellColor; // "Background": no fill of its own
    CellGrid<QString> fRowColTextColor;
    CellGrid<QString> fRowColWindowsFont;
    CellGrid<std::int32_t> fRowColWindowsSize;
    CellGrid<QString> fRowColMacintoshFont; // "Default": the document's font
    CellGrid<std::int32_t> fRowColMacintoshSize; // 0: the document's size
    CellGrid<QString> fRowColLinuxFont;
    CellGrid<std::int32_t> fRowColLinuxSize;
    CellGrid<std::int32_t> fRowColHorizontalJustification;
    CellGrid<std::int32_t> fRowColVerticalJustification;
    CellGrid<std::int32_t> fRowColCellMarginTop;
    CellGrid<std::int32_t> fRowColCellMarginLeft;
    CellGrid<std::int32_t> fRowColCellMarginBottom;
    CellGrid<std::int32_t> fRowColCellMarginRight;
    CellGrid<std::int32_t> fRowColImageID;  // picture ID, 0 for none
    CellGrid<std::int32_t> fRowColActionID; // action number, 0 for none

private:
    struct PendingPicture;
    struct KeptCellSteps;

    platform::PictureRecorder recordPicture(const TablePictureSource &document, KeptCellSteps *kept) const;
    // DrawCell's steps, taken from `kept` when the cell and its rectangle are drawn from the
    // same values as when they were kept.
    void drawKeptCell(platform::PictureRecorder &picture, const TablePictureSource &document, KeptCellSteps &kept,
                      std::int32_t row, std::int32_t col, std::int32_t top, std::int32_t left, std::int32_t bottom,
                      std::int32_t right) const;
    // Everything DrawCell reads of cell (r, c) and of the document.
    void addCellInputs(PictureInputs &in, const TablePictureSource &document, std::int32_t r, std::int32_t c) const;

    // The 22 values of cell (fr, fc) of s onto cell (tr, tc); s may be this table.
    void copyCellFrom(const TableRec &s, std::int32_t fr, std::int32_t fc, std::int32_t tr, std::int32_t tc);

    QSize gridSize() const;
    QSize recorderSize(const QSize &grid) const;
    // Everything fPicture was drawn from, written out by currentPicture; empty when unknown.
    QByteArray pictureInputs(const TablePictureSource &document) const;
    // Takes the picture laterPicture drew as the kept one when it was drawn from `inputs`.
    void adoptLaterPicture(const QByteArray &inputs);
    QByteArray m_pictureInputs;
    std::shared_ptr<PendingPicture> m_pendingPicture;
    // pictureArea's; a copy of the record shares them, which is safe as they are keyed in full.
    std::shared_ptr<KeptCellSteps> m_keptCellSteps;
};
