#include "find_print/book_pages.h"

#include "document/help_document.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every character is 6 pixels wide, so a text's left edge and width are known exactly.
constexpr int kCharWidth = 6;

// A drawn text: where it starts (its centre less half its width) and its baseline.
struct DrawnText
{
    QString text;
    int left = 0;
    int y = 0;
    bool heading = false;
    bool operator==(const DrawnText &) const = default;
};

void PrintTo(const DrawnText &t, std::ostream *os)
{
    *os << '"' << t.text.toStdString() << "\" at " << t.left << ',' << t.y << (t.heading ? " heading" : "");
}

std::vector<DrawnText> textsOf(const platform::PageDrawing &page)
{
    std::vector<DrawnText> texts;
    for (const auto &layer : page.layers) {
        for (const platform::ShapeRef &shape : layer.shapes->items()) {
            const auto *s = dynamic_cast<const platform::StringShape *>(shape.get());
            if (!s)
                continue;
            const int width = int(s->text.size()) * kCharWidth;
            texts.push_back({s->text, int(s->x) - width / 2 + layer.offset.x(), int(s->y) + layer.offset.y(),
                             s->bold && s->textSize == 20});
        }
    }
    return texts;
}

// A page's texts that are not its heading.
std::vector<DrawnText> entriesOf(const platform::PageDrawing &page)
{
    std::vector<DrawnText> texts = textsOf(page);
    std::erase_if(texts, [](const DrawnText &t) { return t.heading; });
    return texts;
}

class BookPagesTest : public ::testing::Test
{
protected:
    BookPagesTest() : m_metrics(kCharWidth, 14), m_doc(std::make_unique<HelpDocument>()), m_pages(*m_doc) {}

    // Adds a shown topic with its keywords; returns its slot.
    std::int32_t topic(const QString &title, std::int32_t level = 0, const QStringList &keywords = {})
    {
        const std::int32_t t = ++m_doc->fTopicCount;
        m_doc->fTopicTitle[t] = title;
        m_doc->fTopicLevel[t] = level;
        m_doc->fTopicState[t] = true;
        for (int k = 0; k < keywords.size(); ++k)
            m_doc->fTopicKeywords[t][k + 1] = keywords[k];
        return t;
    }

    // Topics 1..n printed, in document order.
    void printAll()
    {
        std::vector<PrintedRow> rows;
        for (std::int32_t t = 1; t <= m_doc->fTopicCount; ++t)
            rows.push_back({m_doc->fTopicTitle[t], t});
        m_pages.setPrintedRows(rows);
    }

    void printMany(int n)
    {
        for (int i = 1; i <= n; ++i)
            topic(QStringLiteral("T%1").arg(i));
        printAll();
    }

    QStringList indexLines() const
    {
        QStringList lines;
        for (std::int32_t i = 1; i <= m_pages.fIndexList.CountStr(); ++i)
            lines << m_pages.fIndexList.GetStr(i);
        return lines;
    }

    platform::TextMetricsScope m_metrics;
    std::unique_ptr<HelpDocument> m_doc;
    BookPages m_pages;
};

// Contents pages of 576 x 734: 32 rows a column, 64 entries a page.
struct PlacementCase
{
    std::string name;
    int topics;
    std::int32_t page;
    std::int32_t pages;
    int entriesOnPage;
    // The first entry drawn on the page: its title and its number, with their places.
    DrawnText firstTitle;
    DrawnText firstNumber;
};

void PrintTo(const PlacementCase &c, std::ostream *os) { *os << c.name; }

class ContentsPlacement : public BookPagesTest, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(ContentsPlacement, EntriesFillColumnOneThenTwoThenTheNextPage)
{
    const PlacementCase &c = GetParam();
    printMany(c.topics);
    std::int32_t count = 0;
    const platform::PageDrawing page = m_pages.BuildContentsPage(576, 734, c.page, count);
    EXPECT_EQ(count, c.pages);
    EXPECT_EQ(page.size, QSize(576, 734));
    const std::vector<DrawnText> texts = textsOf(page);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), (DrawnText{QStringLiteral("Table of Contents"), 5, 20, true}));
    const std::vector<DrawnText> entries = entriesOf(page);
    ASSERT_EQ(int(entries.size()), 2 * c.entriesOnPage);
    if (c.entriesOnPage) {
        EXPECT_EQ(entries[0], c.firstTitle);
        EXPECT_EQ(entries[1], c.firstNumber);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BookPages, ContentsPlacement,
    ::testing::Values(
        PlacementCase{"NoTopicsIsOnePageWithItsHeading", 0, 1, 1, 0, {}, {}},
        // The number ends at 268: one digit 6 wide starts at 262. With one contents page the
        // first topic is page 2.
        PlacementCase{"OneTopic", 1, 1, 1, 1, {"T1", 5, 60}, {"2", 262, 60}},
        PlacementCase{"SixtyFourFillOnePage", 64, 1, 1, 64, {"T1", 5, 60}, {"2", 262, 60}},
        PlacementCase{"SixtyFiveTakeTwoPages", 65, 1, 2, 64, {"T1", 5, 60}, {"3", 262, 60}},
        PlacementCase{"EntrySixtyFiveOpensPageTwoInColumnOne", 65, 2, 2, 1, {"T65", 5, 60}, {"67", 256, 60}}),
    [](const auto &info) { return info.param.name; });

TEST_F(BookPagesTest, EntryThirtyThreeOpensColumnTwoAtTheFirstRow)
{
    printMany(33);
    std::int32_t count = 0;
    const std::vector<DrawnText> entries = entriesOf(m_pages.BuildContentsPage(576, 734, 1, count));
    ASSERT_EQ(entries.size(), 66u);
    EXPECT_EQ(entries[62], (DrawnText{QStringLiteral("T32"), 5, 680}));
    EXPECT_EQ(entries[64], (DrawnText{QStringLiteral("T33"), 293, 60}));
    EXPECT_EQ(entries[65], (DrawnText{QStringLiteral("34"), 544, 60}));
}

TEST_F(BookPagesTest, ContentsIndentsByLevelAndTheBlanksCountTowardTheCut)
{
    topic(QStringLiteral("Top"));
    topic(QStringLiteral("Deep"), 2);
    // 45 characters: indented by eight blanks it is too wide for 238 pixels and is cut.
    topic(QString(45, u'x'), 2);
    printAll();
    std::int32_t count = 0;
    const std::vector<DrawnText> entries = entriesOf(m_pages.BuildContentsPage(576, 734, 1, count));
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].text, QStringLiteral("Top"));
    EXPECT_EQ(entries[2].text, QStringLiteral("        Deep"));
    // 238 / 6 leaves 39 characters: 35 of the text (eight of them blanks) and " ...".
    EXPECT_EQ(entries[4].text, QString(8, u' ') + QString(27, u'x') + QStringLiteral(" ..."));
}

struct TrimCase
{
    std::string name;
    int length;
    std::int32_t width;
    int keptCharacters; // -1: the text comes back whole
};

void PrintTo(const TrimCase &c, std::ostream *os) { *os << c.name; }

class TitleTrimming : public ::testing::TestWithParam<TrimCase>
{
};

TEST_P(TitleTrimming, TooWideTextKeepsItsBeginningAndTheMark)
{
    const TrimCase &c = GetParam();
    const platform::TextMetricsScope metrics(kCharWidth, 14);
    const QString text = QString(c.length, u'a');
    const QString trimmed = BookPages::TrimTitleToFit(text, QStringLiteral("Helvetica"), c.width);
    if (c.keptCharacters < 0)
        EXPECT_EQ(trimmed, text);
    else
        EXPECT_EQ(trimmed, QString(c.keptCharacters, u'a') + QStringLiteral(" ..."));
}

INSTANTIATE_TEST_SUITE_P(BookPages, TitleTrimming,
                         ::testing::Values(
                             // 70 characters are 420 pixels: whole within 470 - 50.
                             TrimCase{"SeventyThatFitArePrintedWhole", 70, 470, -1},
                             // Cut to at most 50 characters, however wide the column.
                             TrimCase{"SeventyThatDoNotFitKeepFifty", 70, 469, 50},
                             TrimCase{"ExactlyTheLimitIsWhole", 39, 284, -1},
                             TrimCase{"NarrowColumnKeepsWhatFits", 60, 288, 35},
                             TrimCase{"OnlyTheMarkFits", 10, 74, 0}),
                         [](const auto &info) { return info.param.name; });

// A page too low for a row, or a column too narrow for " ...", takes its heading alone and
// counts as one page; nothing is drawn outside the page.
struct SmallPageCase
{
    std::string name;
    std::int32_t w;
    std::int32_t h;
    std::int32_t contentsPages;
    int contentsTexts; // of three topics
    int indexTexts;    // of one keyword line and one topic line
};

void PrintTo(const SmallPageCase &c, std::ostream *os) { *os << c.name; }

class SmallPages : public BookPagesTest, public ::testing::WithParamInterface<SmallPageCase>
{
};

void expectInside(const std::vector<DrawnText> &entries, const SmallPageCase &c)
{
    for (const DrawnText &t : entries) {
        EXPECT_GE(t.left, 0) << t.text.toStdString();
        EXPECT_LE(t.left + int(t.text.size()) * kCharWidth, c.w) << t.text.toStdString();
        EXPECT_LE(t.y, c.h - 40);
    }
}

TEST_P(SmallPages, HeadingAloneOrRowsInsideThePage)
{
    const SmallPageCase &c = GetParam();
    printMany(3);
    m_doc->fTopicKeywords[1][1] = QStringLiteral("Key");
    std::int32_t count = 0;
    const std::vector<DrawnText> contents = entriesOf(m_pages.BuildContentsPage(c.w, c.h, 1, count));
    EXPECT_EQ(count, c.contentsPages);
    EXPECT_EQ(int(contents.size()), c.contentsTexts);
    expectInside(contents, c);

    m_pages.BuildTitlePageList(count);
    m_pages.BuildKeywordTree();
    const std::vector<DrawnText> index = entriesOf(m_pages.BuildIndexPage(c.w, c.h, 1, count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(int(index.size()), c.indexTexts);
    expectInside(index, c);
}

INSTANTIATE_TEST_SUITE_P(BookPages, SmallPages,
                         ::testing::Values(SmallPageCase{"NinetyNineHighHasNoRow", 576, 99, 1, 0, 0},
                                           SmallPageCase{"HundredHighHasOneRowAColumn", 576, 100, 2, 4, 3},
                                           // Half 50 leaves no room: " ..." is 24 wide.
                                           SmallPageCase{"ColumnTooNarrowForTheMark", 100, 734, 1, 0, 0},
                                           SmallPageCase{"ColumnJustWideEnoughForTheMark", 148, 734, 1, 6, 3}),
                         [](const auto &info) { return info.param.name; });

TEST_F(BookPagesTest, IndexListsKeywordsIgnoringCaseWithTheirTopicsPages)
{
    topic(QStringLiteral("Alpha"), 0, {QStringLiteral("print"), QStringLiteral("Zebra")});
    topic(QStringLiteral("Beta"), 0, {QStringLiteral("Print"), QStringLiteral("apple")});
    // Slot 3 of Gamma is empty: "Hidden" behind it is no keyword.
    topic(QStringLiteral("Gamma"), 0, {QStringLiteral("apple"), QStringLiteral("Mango"), QString(), QStringLiteral("Hidden")});
    // Not printed: its keyword has no line at all.
    topic(QStringLiteral("Unprinted"), 0, {QStringLiteral("Orphan")});
    m_pages.setPrintedRows({{QStringLiteral("Alpha"), 1}, {QStringLiteral("Beta"), 2}, {QStringLiteral("Gamma"), 3}});
    m_pages.BuildTitlePageList(2);
    m_pages.BuildKeywordTree();
    EXPECT_EQ(indexLines(), (QStringList{"apple|0", "Beta|4", "Gamma|5", "Mango|0", "Gamma|5", "print|0", "Alpha|3",
                                         "Beta|4", "Print|0", "Alpha|3", "Beta|4", "Zebra|0", "Alpha|3"}));
}

TEST_F(BookPagesTest, HiddenParentsKeepTheirTopicsOutOfTheIndex)
{
    topic(QStringLiteral("Parent"), 0);
    topic(QStringLiteral("Child"), 1, {QStringLiteral("Only child"), QStringLiteral("Shared")});
    topic(QStringLiteral("Other"), 0, {QStringLiteral("Shared")});
    m_doc->fTopicState[1] = false;
    printAll();
    m_pages.BuildTitlePageList(0);
    m_pages.BuildKeywordTree();
    EXPECT_EQ(indexLines(), (QStringList{"Shared|0", "Other|3"}));
}

// Each row carries its slot: two topics of one title each keep their own page.
TEST_F(BookPagesTest, EqualTitlesEachPointToTheirOwnPage)
{
    topic(QStringLiteral("Same"), 0, {QStringLiteral("First")});
    topic(QStringLiteral("Same"), 0, {QStringLiteral("Second")});
    printAll();
    m_pages.BuildTitlePageList(1);
    m_pages.BuildKeywordTree();
    EXPECT_EQ(indexLines(), (QStringList{"First|0", "Same|2", "Second|0", "Same|3"}));
}

// The page field is what follows the last "|", so a title holding "|" keeps its number.
TEST_F(BookPagesTest, IndexPageShowsTitlesWithBarsAndTheirOwnNumbers)
{
    topic(QStringLiteral("Pipes | and | bars"), 0, {QStringLiteral("a|b")});
    printAll();
    m_pages.BuildTitlePageList(6);
    m_pages.BuildKeywordTree();
    std::int32_t count = 0;
    const std::vector<DrawnText> entries = entriesOf(m_pages.BuildIndexPage(576, 734, 1, count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(entries, (std::vector<DrawnText>{{"a|b", 5, 60},
                                               {"...Pipes | and | bars", 5, 80},
                                               {"7", 262, 80}}));
}

TEST_F(BookPagesTest, KeywordLineCanEndAColumnWithItsTopicsOnTheNextPage)
{
    // "A0" takes three lines, then each "Kxx" two: K31's line is the 64th, the last row of
    // column 2, and its topic opens page 2.
    for (int i = 1; i <= 31; ++i) {
        const QString keyword = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        topic(QStringLiteral("T%1").arg(i), 0, i <= 2 ? QStringList{"A0", keyword} : QStringList{keyword});
    }
    printAll();
    m_pages.BuildTitlePageList(0);
    m_pages.BuildKeywordTree();
    std::int32_t count = 0;
    const std::vector<DrawnText> first = entriesOf(m_pages.BuildIndexPage(576, 734, 1, count));
    EXPECT_EQ(count, 2);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), (DrawnText{"K31", 293, 680}));
    const std::vector<DrawnText> second = entriesOf(m_pages.BuildIndexPage(576, 734, 2, count));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], (DrawnText{"...T31", 5, 60}));
    EXPECT_EQ(second[1], (DrawnText{"31", 256, 60}));
}

} // namespace
