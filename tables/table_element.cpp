// The "Table" element of the help document: every table, row and cell value by name.
// Counts and positions from a file are held to the record's bounds before they are used:
// rows beyond 100 and cells beyond 10 are ignored, and a negative count reads as 0.
#include "tables/table_rec.h"

#include "foundation/hex_unicode.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"
#include "xml/node_children.h"

#include <algorithm>

namespace {

// Both attribute names are part of the file format: Write and boundedCount must use the same
// spelling of Count, or a table is read back with no rows.
const QString kName = QStringLiteral("Name");
const QString kCount = QStringLiteral("Count");

// A cell's children, in the order they are written; the reader finds them by name.
struct CellProperty
{
    // Text and HexText use the same member pointer and differ only in how the value is coded in
    // the file.
    enum Kind { Integer, Boolean, Text, HexText };
    QLatin1String name;
    Kind kind;
    // Exactly one of the three pointers is set, the one that fits kind. The switches below follow
    // it without a null check, so a mismatched entry would be undefined behaviour.
    CellGrid<std::int32_t> TableRec::*integer = nullptr;
    CellGrid<bool> TableRec::*boolean = nullptr;
    CellGrid<QString> TableRec::*text = nullptr;
};

// The three helpers tie each kind to its pointer, so an entry below can't fill the wrong one.
// QLatin1String keeps only the pointer, so the name has to be a string literal or live as long.
constexpr CellProperty integerProperty(const char *name, CellGrid<std::int32_t> TableRec::*field)
{
    return {QLatin1String(name), CellProperty::Integer, field, nullptr, nullptr};
}
constexpr CellProperty booleanProperty(const char *name, CellGrid<bool> TableRec::*field)
{
    return {QLatin1String(name), CellProperty::Boolean, nullptr, field, nullptr};
}
constexpr CellProperty textProperty(const char *name, CellGrid<QString> TableRec::*field,
                                    CellProperty::Kind kind = CellProperty::Text)
{
    return {QLatin1String(name), kind, nullptr, nullptr, field};
}

// One entry serves both writing and reading. The order here is the order in the file; changing a
// name makes readCellValue pass over that value in files already saved.
const CellProperty kCellProperties[] = {
    integerProperty("ColumnWidth", &TableRec::fRowColColumnWidth),
    booleanProperty("IsPicture", &TableRec::fRowColIsPicture),
    booleanProperty("ImageStretch", &TableRec::fRowColImageStretch),
    textProperty("Text", &TableRec::fRowColText, CellProperty::HexText),
    booleanProperty("WrapLines", &TableRec::fRowColWrapLines),
    booleanProperty("Bold", &TableRec::fRowColBold),
    textProperty("CellColor", &TableRec::fRowColCellColor),
    textProperty("TextColor", &TableRec::fRowColTextColor),
    textProperty("WindowsFont", &TableRec::fRowColWindowsFont),
    integerProperty("WindowsSize", &TableRec::fRowColWindowsSize),
    textProperty("MacintoshFont", &TableRec::fRowColMacintoshFont),
    integerProperty("MacintoshSize", &TableRec::fRowColMacintoshSize),
    textProperty("LinuxFont", &TableRec::fRowColLinuxFont),
    integerProperty("LinuxSize", &TableRec::fRowColLinuxSize),
    integerProperty("HorizontalJustification", &TableRec::fRowColHorizontalJustification),
    integerProperty("VerticalJustification", &TableRec::fRowColVerticalJustification),
    integerProperty("CellMarginTop", &TableRec::fRowColCellMarginTop),
    integerProperty("CellMarginLeft", &TableRec::fRowColCellMarginLeft),
    integerProperty("CellMarginBottom", &TableRec::fRowColCellMarginBottom),
    integerProperty("CellMarginRight", &TableRec::fRowColCellMarginRight),
    integerProperty("ImageID", &TableRec::fRowColImageID),
    integerProperty("ActionID", &TableRec::fRowColActionID),
};
// Compares the number of entries only: a property added to the record's count but not listed here
// stops the build, while a wrong name or field still gets through.
static_assert(std::size(kCellProperties) == TableRec::CellPropertyCount);

// The element returned becomes the parent of the next level, which is how Write nests Table, Rows,
// Row, Columns and Column.
KvXMLRef addElement(TXMLNode &parent, const QString &name)
{
    KvXMLRef element = parent.CreateChildNode(0, TXMLNode::Element);
    element->SetAttribute(kName, name);
    return element;
}

// A "Count" attribute as a number of slots: absent or negative is 0, more than fit is last.
template <class Node>
std::int32_t boundedCount(const Node &node, std::int32_t last)
{
    // With last = 10, a count of 12 gives 10, 7 stays 7 and -3 gives 0. last must not be negative,
    // since clamp needs its lower bound not above the upper.
    return std::clamp(platform::leadingNumber(node.GetAttribute(kCount)), 0, last);
}

// Writes a child for every property, whatever its value, so a cell read back takes nothing from
// what the record held before. r and c start at 1.
void writeCell(const TableRec &table, std::int32_t r, std::int32_t c, TXMLNode &column)
{
    for (const CellProperty &p : kCellProperties) {
        switch (p.kind) {
        case CellProperty::Integer:
            column.CreateChildNodeNameIntValue(p.name, (table.*p.integer)(r, c));
            break;
        case CellProperty::Boolean:
            column.CreateChildNodeNameBoolValue(p.name, (table.*p.boolean)(r, c));
            break;
        case CellProperty::Text:
            column.CreateChildNodeNameValue(p.name, (table.*p.text)(r, c));
            break;
        // Must stay in step with the HexText case of readCellValue, which decodes the same field.
        case CellProperty::HexText:
            column.CreateChildNodeNameValue(p.name, ViewConst::UnicodeToHex((table.*p.text)(r, c)));
            break;
        }
    }
}

// Stores one child in the field its name selects. A child with an unknown name runs through the
// whole list and changes nothing. The caller has already checked that r and c lie inside the grid.
template <class Node>
void readCellValue(TableRec &table, std::int32_t r, std::int32_t c, const Node &child)
{
    for (const CellProperty &p : kCellProperties) {
        if (!xml::nameIs(child, p.name))
            continue;
        switch (p.kind) {
        case CellProperty::Integer:
            (table.*p.integer)(r, c) = child.GetIntValue();
            break;
        case CellProperty::Boolean:
            (table.*p.boolean)(r, c) = child.GetBoolValue();
            break;
        case CellProperty::Text:
            (table.*p.text)(r, c) = child.GetValue();
            break;
        // The coding depends on the file's version: 3 passes false and 4 passes true. fOldVersion
        // therefore has to be set before Read is called.
        case CellProperty::HexText:
            (table.*p.text)(r, c) = xml::textOf(child, table.fOldVersion > 3);
            break;
        }
        // Each name is listed once, so nothing further can match.
        return;
    }
}

// Needs r within the record's rows, which readRows checks before calling.
template <class Node>
void readColumns(TableRec &table, std::int32_t r, const Node &columns)
{
    // The count comes from the attribute alone, not from the elements found. With a Count of 3 and
    // two Column elements the row has three cells, and the third keeps what the record held.
    table.fRowColumnCount[r] = boundedCount(columns, TableRec::MaxColumns);
    std::int32_t c = 1;
    std::int32_t cursor = 0;
    xml::Child<Node> column;
    while (columns.IterateChildren(cursor, column)) {
        if (xml::nameIs(*column, QLatin1String("Column"))) {
            // c numbers only the Column elements, so other children between them don't shift a
            // cell. An eleventh Column is still counted, but its content is skipped, which keeps
            // every write inside the grid.
            if (c <= TableRec::MaxColumns) {
                std::int32_t inner = 0;
                xml::Child<Node> child;
                while (column->IterateChildren(inner, child)) {
                    readCellValue(table, r, c, *child);
                    // Other code may run during a yield and can then see the record half read.
                    platform::yield();
                }
            }
            ++c;
        }
        platform::yield();
    }
}

// Works for rows as readColumns does for cells: the Count attribute sets fRowCount, and the
// position among the Row elements picks the slot.
template <class Node>
void readRows(TableRec &table, const Node &rows)
{
    table.fRowCount = boundedCount(rows, TableRec::MaxRows);
    std::int32_t r = 1;
    std::int32_t cursor = 0;
    xml::Child<Node> row;
    while (rows.IterateChildren(cursor, row)) {
        if (xml::nameIs(*row, QLatin1String("Row"))) {
            // Guards the row height here as well as the column count and cells that readColumns
            // writes; the 101st Row is passed over.
            if (r <= TableRec::MaxRows) {
                std::int32_t inner = 0;
                xml::Child<Node> child;
                // RowHeight and Columns may come in either order. A second Columns element in the
                // same row starts again at cell 1 and overwrites.
                while (row->IterateChildren(inner, child)) {
                    if (xml::nameIs(*child, QLatin1String("RowHeight")))
                        table.fRowRowHeight[r] = child->GetIntValue();
                    else if (xml::nameIs(*child, QLatin1String("Columns")))
                        readColumns(table, r, *child);
                    platform::yield();
                }
            }
            ++r;
        }
        platform::yield();
    }
}

// A template, so that both node types accepted by Read go through the same rules.
template <class Node>
void readTable(TableRec &table, const Node &element)
{
    // Only the title is reset. Any other value whose element is absent keeps what the record held
    // before the call.
    table.fTitle.clear();
    std::int32_t cursor = 0;
    xml::Child<Node> child;
    while (element.IterateChildren(cursor, child)) {
        const auto is = [&child](const char *wanted) { return xml::nameIs(*child, QLatin1String(wanted)); };
        if (is("Title"))
            table.fTitle = xml::textOf(*child, table.fOldVersion > 3);
        else if (is("BackgroundColor"))
            table.fBackgroundColor = child->GetValue();
        else if (is("BorderColor"))
            table.fBorderColor = child->GetValue();
        else if (is("TopMargin"))
            table.fTopMargin = child->GetIntValue();
        else if (is("LeftMargin"))
            table.fLeftMargin = child->GetIntValue();
        else if (is("BottomMargin"))
            table.fBottomMargin = child->GetIntValue();
        else if (is("RightMargin"))
            table.fRightMargin = child->GetIntValue();
        else if (is("Alignment"))
            table.fAlignment = child->GetIntValue();
        else if (is("Rows"))
            readRows(table, *child);
        platform::yield();
    }
}

} // namespace

// The title is hex coded like the cell text, while the colours go out as plain text; readTable
// relies on the same split.
void TableRec::Write(KvXML &parent) const
{
    const KvXMLRef table = addElement(parent, QStringLiteral("Table"));
    table->CreateChildNodeNameValue(QStringLiteral("Title"), ViewConst::UnicodeToHex(fTitle));
    table->CreateChildNodeNameValue(QStringLiteral("BackgroundColor"), fBackgroundColor);
    table->CreateChildNodeNameValue(QStringLiteral("BorderColor"), fBorderColor);
    table->CreateChildNodeNameIntValue(QStringLiteral("TopMargin"), fTopMargin);
    table->CreateChildNodeNameIntValue(QStringLiteral("LeftMargin"), fLeftMargin);
    table->CreateChildNodeNameIntValue(QStringLiteral("BottomMargin"), fBottomMargin);
    table->CreateChildNodeNameIntValue(QStringLiteral("RightMargin"), fRightMargin);
    table->CreateChildNodeNameIntValue(QStringLiteral("Alignment"), fAlignment);

    const KvXMLRef rows = addElement(*table, QStringLiteral("Rows"));
    // Taken once and used for both the attribute and the loop, so the written Count matches the
    // number of Row elements even if the record changes during a yield. cellCount below does the
    // same for each row.
    const std::int32_t rowCount = rowsInUse();
    rows->SetAttribute(kCount, QString::number(rowCount));
    for (std::int32_t r = 1; r <= rowCount; ++r) {
        const KvXMLRef row = addElement(*rows, QStringLiteral("Row"));
        row->CreateChildNodeNameIntValue(QStringLiteral("RowHeight"), fRowRowHeight[r]);
        const KvXMLRef columns = addElement(*row, QStringLiteral("Columns"));
        const std::int32_t cellCount = cellsInUse(r);
        columns->SetAttribute(kCount, QString::number(cellCount));
        for (std::int32_t c = 1; c <= cellCount; ++c) {
            // The temporary reference from addElement lasts until the end of the statement, so the
            // node stays valid while writeCell fills it.
            writeCell(*this, r, c, *addElement(*columns, QStringLiteral("Column")));
            platform::yield();
        }
        platform::yield();
    }
}

// The two overloads differ only in the parser the element comes from.
void TableRec::Read(const TXMLNode &element) { readTable(*this, element); }

void TableRec::Read(const xml::Element &element) { readTable(*this, element); }
