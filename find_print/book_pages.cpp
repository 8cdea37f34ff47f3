/*
 * Builds the contents and index pages of a printed book as shapes on pages of a given size. Both
 * kinds share a grid of two columns, worked out by BookPageGeometry and placeOf, and one call
 * builds one page and reports how many there are. Topic pages are numbered straight after the
 * contents pages. For the index the order of calls matters: setPrintedRows, BuildTitlePageList,
 * BuildKeywordTree, then BuildIndexPage, since each step reads the lists the one before it filled.
 */
#include "find_print/book_pages.h"

#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "foundation/shown_title.h"
#include "foundation/text_helpers.h"
#include "platform/text_compare.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <memory>

namespace {

const QString kIndent = QStringLiteral("    ");
// BookPageGeometry measures this same string, which is also the shortest cut TrimTitleToFit tries,
// so a column that holds entries has room for at least the mark.
const QString kTrimMark = QStringLiteral(" ...");
constexpr std::int32_t kRowSize = 12;
constexpr std::int32_t kHeadingSize = 20;

// TextOutToPicture draws entries in the same family and size; a change on one side alone would
// make the trimmed widths wrong.
QFont rowFont(const QString &family) { return platform::textFont(family, kRowSize, false, false, false); }

// Entry k (1-based) of a page: its column's left edge and its vertical position.
struct EntryPlace
{
    std::int32_t page;
    std::int32_t left;
    std::int32_t y;
};

// Entries run down the left column, then the right, then on to the next page. With 31 rows a
// column, entry 32 has p = 31 and opens the right column at y = 20 * 1 + 40 = 60, while entry 63
// has p = 0 on page 2. Callers check holdsEntries first, because zero rows would divide by zero
// here.
EntryPlace placeOf(const BookPageGeometry &g, std::int32_t k)
{
    const std::int32_t p = (k - 1) % g.perPage();
    return {(k - 1) / g.perPage() + 1, p < g.rows ? 0 : g.half, 20 * (p % g.rows + 1) + 40};
}

} // namespace

// A height of 700 gives (700 - 80) / 20 = 31 rows, the last at y 660; heights under 100 give no
// row. holdsEntries reads half and rows, so it must stay declared after them.
BookPageGeometry::BookPageGeometry(std::int32_t w, std::int32_t h, const QString &font)
    : half(w / 2), rows((h - 80) / 20),
      holdsEntries(rows > 0 && platform::textWidth(rowFont(font), kTrimMark) <= half - 50)
{
}

std::int32_t BookPageGeometry::pageCount(std::int32_t n) const
{
    if (!holdsEntries || n <= 0)
        return 1;
    // With 62 entries a page, 62 entries give 61 / 62 + 1 = 1 page and 63 give 2.
    return (n - 1) / perPage() + 1;
}

QString BookPages::TrimTitleToFit(const QString &text, const QString &font, std::int32_t width)
{
    const QFont f = rowFont(font);
    const std::int32_t limit = width - 50;
    if (platform::textWidth(f, text) <= limit)
        return text;
    // A title that is too wide keeps at most 50 characters, even where more would fit. While n
    // exceeds the length, left(n) is the whole text, so a shorter title starts to shrink once n
    // drops below its length; n = 0 leaves the mark alone.
    for (qsizetype n = 50; n >= 0; --n) {
        platform::yield();
        const QString candidate = text.left(n) + kTrimMark;
        if (platform::textWidth(f, candidate) <= limit)
            return candidate;
    }
    // No candidate: the page geometry keeps such a column empty.
    return QString();
}

// The pointer handed back in rows is borrowed: the returned drawing's layer keeps the group alive,
// so add rows while that drawing exists.
platform::PageDrawing BookPages::newPage(std::int32_t w, std::int32_t h, const QString &heading,
                                         platform::ShapeGroup *&rows) const
{
    auto group = std::make_shared<platform::ShapeGroup>();
    auto title = std::make_shared<platform::StringShape>();
    title->text = heading;
    title->textFont = m_doc.fMacintoshFont;
    title->textSize = kHeadingSize;
    title->bold = true;
    title->fillColor = ViewConst::GetColor(QStringLiteral("0.0.255"));
    // A string shape is placed by the middle of its text, so half the width plus 5 puts the
    // heading's left edge at 5.
    title->x = platform::textWidth(title->font(), heading) / 2 + 5;
    title->y = 20;
    group->append(title);
    rows = group.get();
    platform::PageDrawing page;
    page.size = QSize(w, h);
    page.layers.push_back({group, QPoint(0, 0)});
    return page;
}

// Here x is the text's left edge, or its right edge when right is set, and becomes the middle the
// shape needs: a number 12 pixels wide that ends at 280 is placed at 274.
void BookPages::TextOutToPicture(platform::ShapeGroup &rows, std::int32_t x, std::int32_t y, const QString &text,
                                 bool right) const
{
    auto shape = std::make_shared<platform::StringShape>();
    shape->text = text;
    shape->textFont = m_doc.fMacintoshFont;
    shape->textSize = kRowSize;
    shape->fillColor = ViewConst::GetColor(QStringLiteral("0.0.0"));
    const std::int32_t half = platform::textWidth(shape->font(), text) / 2;
    shape->x = right ? x - half : x + half;
    shape->y = y;
    rows.append(shape);
}

platform::PageDrawing BookPages::BuildContentsPage(std::int32_t w, std::int32_t h, std::int32_t page,
                                                   std::int32_t &count)
{
    const std::int32_t n = std::int32_t(m_rows.size());
    platform::ShapeGroup *rows = nullptr;
    platform::PageDrawing drawing = newPage(w, h, QStringLiteral("Table of Contents"), rows);
    const BookPageGeometry g(w, h, m_doc.fMacintoshFont);
    // Must be set before the rows are drawn, because their page numbers add it.
    count = g.pageCount(n);
    if (!g.holdsEntries)
        return drawing;
    for (std::int32_t k = 1; k <= n; ++k) {
        platform::yield();
        const EntryPlace at = placeOf(g, k);
        if (at.page != page)
            continue;
        const PrintedRow &row = m_rows[std::size_t(k - 1)];
        QString text = GeneralLib::shownTitle(row.title);
        // The indent goes in before the trimming, so a deep topic loses more of its title instead
        // of running into the page number.
        for (std::int32_t level = m_doc.fTopicLevel[row.slot]; level > 0; --level) {
            platform::yield();
            text = kIndent + text;
        }
        TextOutToPicture(*rows, at.left + 5, at.y, TrimTitleToFit(text, m_doc.fMacintoshFont, g.half), false);
        // With 2 contents pages, row 1 shows page 3. The text ends by half - 45 and the number at
        // half - 20, which leaves 25 pixels for the digits.
        TextOutToPicture(*rows, at.left + g.half - 20, at.y, QString::number(k + count), true);
    }
    return drawing;
}

// The two lists and m_titleSlots run in parallel, one entry for each printed row, and
// BuildKeywordTree relies on that. With before = 2 the first row gets page 3.
void BookPages::BuildTitlePageList(std::int32_t before)
{
    fTitleList = StrList();
    fPageList = StrList();
    m_titleSlots.clear();
    std::int32_t page = before;
    for (const PrintedRow &row : m_rows) {
        ++page;
        fTitleList.AddStr(row.title);
        fPageList.AddStr(QString::number(page));
        m_titleSlots.push_back(row.slot);
    }
}

void BookPages::BuildKeywordTree()
{
    const std::int32_t count = std::min(m_doc.fTopicCount, std::int32_t(HelpDocument::MaxTopics));
    // The page of each printed topic, by slot: a topic is found by its slot, not its title.
    std::unordered_map<std::int32_t, std::int32_t> printedAt;
    // Positions are stored from 1, as fPageList is read, while the vector counts from 0.
    for (std::size_t i = 0; i < m_titleSlots.size(); ++i)
        printedAt.emplace(m_titleSlots[i], std::int32_t(i) + 1);

    // The keywords, each once (exactly), and for each spelling ignoring case the shown topics
    // that carry it, in document order: one pass over the topics instead of one per keyword.
    std::vector<QString> keywords;
    std::unordered_set<QString> seen;
    std::unordered_map<QString, std::vector<std::int32_t>> carriers;
    for (std::int32_t t = 1; t <= count; ++t) {
        platform::yield();
        if (!IsParentState(m_doc, t))
            continue;
        for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !m_doc.fTopicKeywords[t][k].isEmpty(); ++k) {
            const QString &keyword = m_doc.fTopicKeywords[t][k];
            if (seen.insert(keyword).second)
                keywords.push_back(keyword);
            std::vector<std::int32_t> &topics = carriers[keyword.toCaseFolded()];
            // Topics come in rising order, so a look at the last entry is enough to list a topic
            // once when it carries both "Print" and "print".
            if (topics.empty() || topics.back() != t)
                topics.push_back(t);
        }
    }
    // Spellings that differ only in case compare equal and keep the order in which they were first
    // met.
    std::stable_sort(keywords.begin(), keywords.end(),
                     [](const QString &a, const QString &b) { return platform::compareIgnoringCase(a, b) < 0; });

    fIndexList = StrList();
    for (const QString &keyword : keywords) {
        platform::yield();
        bool first = true;
        for (const std::int32_t t : carriers[keyword.toCaseFolded()]) {
            const auto at = printedAt.find(t);
            if (at == printedAt.end())
                continue;
            // The keyword's line waits for its first printed topic, so a keyword without one
            // leaves no line. Its page field 0 cannot be mistaken for a topic's page, as those
            // start at 1.
            if (first)
                fIndexList.AddStr(keyword + QStringLiteral("|0"));
            first = false;
            fIndexList.AddStr(GeneralLib::shownTitle(m_doc.fTopicTitle[t]) + u'|' + fPageList.GetStr(at->second));
        }
    }
}

platform::PageDrawing BookPages::BuildIndexPage(std::int32_t w, std::int32_t h, std::int32_t page, std::int32_t &count)
{
    const std::int32_t n = fIndexList.CountStr();
    platform::ShapeGroup *rows = nullptr;
    platform::PageDrawing drawing = newPage(w, h, QStringLiteral("Index"), rows);
    const BookPageGeometry g(w, h, m_doc.fMacintoshFont);
    count = g.pageCount(n);
    if (!g.holdsEntries)
        return drawing;
    for (std::int32_t i = 1; i <= n; ++i) {
        platform::yield();
        const EntryPlace at = placeOf(g, i);
        if (at.page != page)
            continue;
        // The page field follows the last "|": a title or keyword may hold one of its own.
        const QString line = fIndexList.GetStr(i);
        // For example "Cut|Paste|12" splits into the text "Cut|Paste" and the page "12".
        const qsizetype bar = line.lastIndexOf(u'|');
        QString text = bar < 0 ? line : line.left(bar);
        const QString field = bar < 0 ? QString() : line.mid(bar + 1);
        const bool topicLine = field != QLatin1String("0");
        if (topicLine)
            text = QStringLiteral("...") + text;
        TextOutToPicture(*rows, at.left + 5, at.y, TrimTitleToFit(text, m_doc.fMacintoshFont, g.half), false);
        if (topicLine)
            TextOutToPicture(*rows, at.left + g.half - 20, at.y, field, true);
    }
    return drawing;
}
