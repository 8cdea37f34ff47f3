#include "app/general_page.h"

#include "document/help_document.h"
#include "tests/app/form_control.h"
#include "view/view_host.h"

#include "platform/text_metrics.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The General page on a window of its own, over a document with two global links.
class GeneralPageTest : public ::testing::Test
{
protected:
    GeneralPageTest()
    {
        doc.fGlobalLinkCount = 2;
        doc.fGlobalLinksMatchingWord[1] = QStringLiteral("setup");
        doc.fGlobalLinksTopicTitle[1] = QStringLiteral("Installation");
        doc.fGlobalLinksMatchingWord[2] = QStringLiteral("print");
        doc.fGlobalLinksTopicTitle[2] = QStringLiteral("Printing");
    }

    platform::ListBox &grid() { return formControl<platform::ListBox>(window, "GlobalStringGrid"); }

    HelpDocument doc;
    platform::Window window{platform::Window::Frame::Document, QStringLiteral("General"), 724, 425};
    platform::PagePanel &panel = window.add<platform::PagePanel>(QStringLiteral("PageControl"), 0, 28, 722, 397, 4);
    GeneralPage page{window, panel, doc};
};

TEST_F(GeneralPageTest, EveryControlSitsOnTheGeneralPage)
{
    int controls = 0;
    for (const auto &control : window.controls()) {
        if (control.get() == &panel)
            continue;
        EXPECT_EQ(panel.pageOf(*control), static_cast<int>(ViewHost::Page::General)) << control->name().toStdString();
        ++controls;
    }
    EXPECT_EQ(controls, 21);
}

// The author edits the links in the grid; storing it gives the model the rows with words,
// in order, and drops the emptied ones.
TEST_F(GeneralPageTest, GridEditsReachTheDocumentsGlobalLinks)
{
    page.LoadGlobalTopicLinks(doc);
    page.ensureGrid();
    EXPECT_EQ(grid().cell(1, 0), "print");
    EXPECT_EQ(grid().cell(1, 1), "Printing");
    grid().setCell(0, 0, QString());
    grid().setCell(2, 0, QStringLiteral("index"));
    grid().setCell(2, 1, QStringLiteral("Index Page"));
    page.SaveGlobalTopicLinks(doc);
    EXPECT_EQ(doc.fGlobalLinkCount, 2);
    EXPECT_EQ(doc.fGlobalLinksMatchingWord[1], "print");
    EXPECT_EQ(doc.fGlobalLinksMatchingWord[2], "index");
    EXPECT_EQ(doc.fGlobalLinksTopicTitle[2], "Index Page");
}

// Before the window is set up the grid has no rows: storing it must not empty the model.
TEST_F(GeneralPageTest, GridWithoutRowsStoresNothing)
{
    page.SaveGlobalTopicLinks(doc);
    EXPECT_EQ(doc.fGlobalLinkCount, 2);
    page.showGlobalLink(doc, 2);
    EXPECT_EQ(grid().listCount(), 0);
}

TEST_F(GeneralPageTest, AddedGlobalLinkShowsInItsRow)
{
    page.ensureGrid();
    page.showGlobalLink(doc, 2);
    EXPECT_EQ(grid().cell(0, 0), "");
    EXPECT_EQ(grid().cell(1, 0), "print");
    EXPECT_EQ(grid().cell(1, 1), "Printing");
}

// The first and last columns of x from `from` up to `to` that hold a dark pixel; -1 for none.
std::pair<int, int> inkColumns(const QImage &picture, int from, int to)
{
    std::pair<int, int> ink{-1, -1};
    for (int x = std::max(from, 0); x < to && x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) < 110) {
                ink = {ink.first < 0 ? x : ink.first, x};
                break;
            }
        }
    }
    return ink;
}

// The grid's first heading is drawn whole in the document's font, small or large: its ink is
// as wide as the text's drawn alone, and ends before the column does.
TEST_F(GeneralPageTest, MatchingWordsHeadingIsDrawnWhole)
{
    const QString heading = QStringLiteral("Matching Words");
    page.ensureGrid();
    QHeaderView *header = qobject_cast<QTreeWidget *>(grid().widget())->header();
    for (const int size : {12, 16, 24}) {
        page.setGridFont(QString(), size);
        QImage alone(platform::textWidth(header->font(), heading) + 20, 2 * size, QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setFont(header->font());
        painter.drawText(10, size + size / 2, heading);
        painter.end();
        const auto [aloneFirst, aloneLast] = inkColumns(alone, 0, alone.width());

        header->resize(header->length(), header->sizeHint().height());
        const QImage drawn = header->grab().toImage();
        const int end = header->sectionViewportPosition(0) + header->sectionSize(0);
        const auto [first, last] = inkColumns(drawn, header->sectionViewportPosition(0), end);
        ASSERT_GE(first, 0) << "size " << size;
        EXPECT_GE(last - first, aloneLast - aloneFirst - 1) << "size " << size;
        EXPECT_LT(last, end - 2) << "size " << size;
    }
}

TEST_F(GeneralPageTest, LayoutFollowsThePageSize)
{
    page.layout(900, 500);
    EXPECT_EQ(formControl<platform::StaticText>(window, "FileLabel").width(), 887);
    EXPECT_EQ(grid().width(), 900 - 215 + 2);
    EXPECT_EQ(grid().height(), 500 - 88 + 8);
}

} // namespace
