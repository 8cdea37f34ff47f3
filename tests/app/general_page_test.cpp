#include "app/general_page.h"

#include "document/help_document.h"
#include "tests/app/form_control.h"
#include "view/view_host.h"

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

TEST_F(GeneralPageTest, LayoutFollowsThePageSize)
{
    page.layout(900, 500);
    EXPECT_EQ(formControl<platform::StaticText>(window, "FileLabel").width(), 887);
    EXPECT_EQ(grid().width(), 900 - 215 + 2);
    EXPECT_EQ(grid().height(), 500 - 88 + 8);
}

} // namespace
