#pragma once

#include "foundation/str_list.h"
#include "platform/page_sink.h"

#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;
namespace platform {
class ShapeGroup;
}

// A printed topic row: a chosen row of the book list whose topic prints. The row carries its
// topic's slot, so two topics of one title each print their own page.
struct PrintedRow
{
    QString title;
    std::int32_t slot = 0;
};

// The geometry shared by contents and index pages of w x h pixels.
struct BookPageGeometry
{
    BookPageGeometry(std::int32_t w, std::int32_t h, const QString &font);

    std::int32_t half;  // column width
    std::int32_t rows;  // rows per column
    // A page too low for one row, or a column too narrow for even " ...", takes its heading
    // alone and counts as one page.
    bool holdsEntries;
    std::int32_t perPage() const { return 2 * rows; }
    // Pages for n entries: at least one.
    std::int32_t pageCount(std::int32_t n) const;
};

// The contents and index pages of a book, built as shapes on pages of the printer's size.
// The title, page and index lists stay from one run to the next.
class BookPages
{
public:
    explicit BookPages(HelpDocument &doc) : m_doc(doc) {}

    // The printed rows, in list order, as the run found them.
    void setPrintedRows(std::vector<PrintedRow> rows) { m_rows = std::move(rows); }
    const std::vector<PrintedRow> &printedRows() const { return m_rows; }

    // Contents page `page`; count becomes the number of contents pages.
    platform::PageDrawing BuildContentsPage(std::int32_t w, std::int32_t h, std::int32_t page, std::int32_t &count);
    // The k-th printed row is page before + k.
    void BuildTitlePageList(std::int32_t before);
    void BuildKeywordTree();
    // Index page `page`; count becomes the number of index pages.
    platform::PageDrawing BuildIndexPage(std::int32_t w, std::int32_t h, std::int32_t page, std::int32_t &count);

    // The text, cut to its first characters and " ..." where it is wider than width - 50.
    static QString TrimTitleToFit(const QString &text, const QString &font, std::int32_t width);

    StrList fTitleList;
    StrList fPageList;
    StrList fIndexList;

private:
    // A page of that size with its heading, and the group its rows go into.
    platform::PageDrawing newPage(std::int32_t w, std::int32_t h, const QString &heading,
                                  platform::ShapeGroup *&rows) const;
    void TextOutToPicture(platform::ShapeGroup &rows, std::int32_t x, std::int32_t y, const QString &text,
                          bool right) const;

    HelpDocument &m_doc;
    std::vector<PrintedRow> m_rows;
    // The slot of each entry of fTitleList.
    std::vector<std::int32_t> m_titleSlots;
};
