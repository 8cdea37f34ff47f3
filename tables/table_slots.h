#pragma once

#include "document/help_document.h"
#include "platform/yield.h"
#include "tables/table_rec.h"

#include <QString>
#include <cstdint>

// The document's tables by number. A slot from 1 to fTableCount is a table when it holds a
// record with a title; a slot without a record, or with an empty title, is free.
namespace table_slots {

inline TableRec *table(HelpDocument &doc, std::int32_t n)
{
    if (n < 1 || n > doc.fTableCount || n > HelpDocument::MaxTables)
        return nullptr;
    TableRec *rec = doc.fTable[n].get();
    return rec && !rec->fTitle.isEmpty() ? rec : nullptr;
}

inline QString title(HelpDocument &doc, std::int32_t n)
{
    const TableRec *rec = table(doc, n);
    return rec ? rec->fTitle : QString();
}

// One row per table in number order, each tagged with its number.
template <class List>
void fillRows(List &list, HelpDocument &doc)
{
    list.deleteAllRows();
    for (std::int32_t n = 1; n <= std::min(doc.fTableCount, HelpDocument::MaxTables); ++n) {
        if (const TableRec *rec = table(doc, n)) {
            list.addRow(rec->fTitle);
            list.setRowTag(list.listCount() - 1, n);
        }
        platform::yield();
    }
}

// The number a row stands for; 0 for no row.
template <class List>
std::int32_t rowNumber(const List &list, int row)
{
    return row < 0 || row >= list.listCount() ? 0 : list.rowTag(row).toInt();
}

// The row of table n; -1 when none shows it.
template <class List>
int rowOf(const List &list, std::int32_t n)
{
    for (int row = 0; row < list.listCount(); ++row) {
        if (n != 0 && list.rowTag(row).toInt() == n)
            return row;
    }
    return -1;
}

} // namespace table_slots
