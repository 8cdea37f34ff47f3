/*
 * Tests printing at two levels. TopicSlices is checked by itself against a table, as plain
 * arithmetic on heights, page ranges and copies. The rest mostly prints into a PDF, with a
 * responder answering the dialogs in the user's place, and counts the pages of the file; the last
 * test draws the slices into pictures instead. The fixture shows a sixty-line topic and puts a
 * page setup with a 400 by 300 sheet into the global options, so only the test that clears it
 * meets the page setup dialog.
 */
#include "form_fixture.h"
#include "tests/app/form_control.h"

#include "app/print_topic.h"
#include "foundation/app_string.h"
#include "platform/graphics.h"
#include "platform/printing.h"
#include "platform/yield.h"
#include "tests/support/pdf_pages.h"
#include "view/topic_view.h"

#include <QDir>
#include <QFileInfo>
#include <limits>
#include <string>

// Kept outside the unnamed namespace, beside TopicSlice, because googletest finds it by
// argument-dependent lookup.
inline void PrintTo(const TopicSlice &slice, std::ostream *os) { *os << "page " << slice.page << " from " << slice.top; }

namespace {

// Stands for an open-ended range; the topic's page count has to cap it, as adding 1 to it would
// overflow.
constexpr std::int32_t kAll = std::numeric_limits<std::int32_t>::max();

struct SliceCase
{
    std::string name;
    std::int32_t topicHeight;
    std::int32_t pageHeight;
    std::int32_t first;
    std::int32_t last;
    std::int32_t copies;
    std::vector<TopicSlice> sheets;
};

void PrintTo(const SliceCase &c, std::ostream *os) { *os << c.name; }

std::vector<SliceCase> sliceCases()
{
    // Pages round up and page n starts at (n - 1) * pageHeight: 1750 over 700 gives three, at 0,
    // 700 and 1400, and 1401 needs a third page for one pixel. A topic of height 0 still gets one
    // page. Copies are collated, 1, 2, 1, 2, and a first page beyond the topic gives no sheets.
    return {
        {"ShorterThanOnePage", 300, 700, 1, kAll, 1, {{1, 0}}},
        {"EmptyTopicIsOnePage", 0, 700, 1, kAll, 1, {{1, 0}}},
        {"TwoAndAHalfPagesAreThree", 1750, 700, 1, kAll, 1, {{1, 0}, {2, 700}, {3, 1400}}},
        {"ExactMultipleHasNoEmptyPage", 1400, 700, 1, kAll, 1, {{1, 0}, {2, 700}}},
        {"OnePixelOverIsAnotherPage", 1401, 700, 1, kAll, 1, {{1, 0}, {2, 700}, {3, 1400}}},
        {"MiddlePageOnly", 1750, 700, 2, 2, 1, {{2, 700}}},
        {"LastPageCutToTheTopic", 1750, 700, 2, 9, 1, {{2, 700}, {3, 1400}}},
        {"FirstPageBeyondTheTopic", 1750, 700, 4, kAll, 1, {}},
        {"TwoCopiesInOrder", 1000, 700, 1, kAll, 2, {{1, 0}, {2, 700}, {1, 0}, {2, 700}}},
        {"SmallLandscapePage", 1000, 250, 1, kAll, 1, {{1, 0}, {2, 250}, {3, 500}, {4, 750}}},
    };
}

class TopicSlicing : public ::testing::TestWithParam<SliceCase>
{
};

TEST_P(TopicSlicing, SheetsCoverThePagesAskedFor)
{
    const SliceCase &c = GetParam();
    EXPECT_EQ(TopicSlices(c.topicHeight, c.pageHeight, c.first, c.last, c.copies), c.sheets);
}

INSTANTIATE_TEST_SUITE_P(PrintTopic, TopicSlicing, ::testing::ValuesIn(sliceCases()),
                         [](const auto &info) { return info.param.name; });

// A 400 x 300 point sheet with no margins: every printable point is the topic's.
const QString kSmallSheet =
    QStringLiteral("size=custom;width=400;height=300;orientation=portrait;units=pt;margins=0,0,0,0;mode=standard");

class TopicPrinting : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        copySample(QStringLiteral("Veltorine.vtrn"));
        VeltorineForm &form = open();
        // A topic of sixty numbered lines, shown on the Contents page.
        QStringList lines;
        for (int i = 1; i <= 60; ++i)
            lines << QStringLiteral("Line %1 of the printed topic").arg(i);
        const std::int32_t t = ++doc().fTopicCount;
        doc().fTopicTitle[t] = QStringLiteral("Printed");
        doc().fTopicBody[t] = lines.join(u'\r');
        form.navigation().ShowContentsTopic(QStringLiteral("Printed"), true);
        // Set again for each test, because one of them clears this global; without a setup
        // PrintTopic asks for one first.
        AppString::gAppOptions.PageSetup = kSmallSheet;
    }

    // Prints with the printer dialog answered: into the PDF, pages from..to (0: all), copies.
    void print(std::int32_t page, int from = 0, int to = 0, int copies = 1)
    {
        platform::ResponderScope scope([&](platform::ModalRun &run) {
            // Every dialog that comes up is recorded, so a test can tell an unexpected page setup
            // from the printer dialog.
            kinds.push_back(run.kind());
            run.setPrintChoice(from, to, copies);
            run.answer(pdf());
        });
        // page is a page of the window, 0 being Contents, and not a sheet; sheets are chosen by
        // from and to.
        m_form->PrintTopic(page);
    }

    // The topic's height laid out at the printable width, as the job lays it out.
    std::int32_t heightAtPrintWidth()
    {
        const platform::NoYieldScope noEvents;
        VeltorineForm &form = *m_form;
        const int former = form.width();
        // The view is laid out through the window, so the window is sized for the sheet's 400
        // points; the height is read before the former width comes back.
        form.setWidth(formControl<platform::Canvas>(form, "ContentsTopicImage").left() + 15 + 400);
        form.FormResize();
        form.contents().fContentsTopicView->completeLayout();
        const std::int32_t height = form.contents().fContentsTopicView->fPicHeight;
        form.setWidth(former);
        form.FormResize();
        // Finishing the layout again leaves the view complete at the former width for the test
        // that follows.
        form.contents().fContentsTopicView->completeLayout();
        return height;
    }

    QString pdf() const { return posix(QStringLiteral("topic.pdf")); }

    std::vector<platform::ModalRun::Kind> kinds;
};

TEST_F(TopicPrinting, TopicPrintsInPageHeightSlicesAtThePrintWidth)
{
    VeltorineForm &form = *m_form;
    const int width = form.width();
    // A height of 1401, say, would make five sheets of 300. The file must have exactly as many
    // pages as the layout at print width asks for.
    const std::int32_t pages = TopicPageCount(heightAtPrintWidth(), 300);
    ASSERT_GE(pages, 3);
    std::int32_t screenHeight = 0;
    {
        const platform::NoYieldScope noEvents;
        form.contents().fContentsTopicView->completeLayout();
        screenHeight = form.contents().fContentsTopicView->fPicHeight;
    }
    print(0);
    EXPECT_EQ(kinds, std::vector<platform::ModalRun::Kind>{platform::ModalRun::Kind::Print});
    EXPECT_EQ(pdfPageCount(pdf()), pages);
    // The window and the topic are as they were.
    EXPECT_EQ(form.width(), width);
    const platform::NoYieldScope noEvents;
    form.contents().fContentsTopicView->completeLayout();
    EXPECT_EQ(form.contents().fContentsTopicView->fPicHeight, screenHeight);
}

TEST_F(TopicPrinting, PageRangeAndCopiesChooseTheSheets)
{
    const std::int32_t pages = TopicPageCount(heightAtPrintWidth(), 300);
    ASSERT_GE(pages, 3);
    print(0, 2, 2);
    EXPECT_EQ(pdfPageCount(pdf()), 1);
    print(0, 1, 2, 2);
    EXPECT_EQ(pdfPageCount(pdf()), 4);
    // The earlier prints used the same path, so the file must go before its absence can prove
    // anything.
    QFile::remove(pdf());
    print(0, pages + 1, pages + 3);
    EXPECT_FALSE(QFileInfo::exists(pdf())) << "a range past the topic prints no sheet";
}

TEST_F(TopicPrinting, FirstPrintAsksForThePageSetupOnce)
{
    AppString::gAppOptions.PageSetup.clear();
    {
        // In a block of its own, so it is gone before print installs the next responder.
        platform::ResponderScope cancelSetup([&](platform::ModalRun &run) {
            kinds.push_back(run.kind());
            run.cancel();
        });
        m_form->PrintTopic(0);
    }
    EXPECT_EQ(kinds, std::vector<platform::ModalRun::Kind>{platform::ModalRun::Kind::PageSetup});
    EXPECT_TRUE(AppString::gAppOptions.PageSetup.isEmpty());

    kinds.clear();
    print(0);
    print(0);
    using K = platform::ModalRun::Kind;
    // The cancelled setup stored nothing, so the first print asks again; accepting it stores the
    // setup, and the second print goes straight to the printer dialog.
    EXPECT_EQ(kinds, (std::vector<K>{K::PageSetup, K::Print, K::Print}));
    EXPECT_EQ(AppString::gAppOptions.PageSetup, platform::PrinterSetup().setupString());
}

TEST_F(TopicPrinting, CancelledPrinterDialogPrintsNothing)
{
    const int width = m_form->width();
    platform::ResponderScope cancel([](platform::ModalRun &run) { run.cancel(); });
    m_form->PrintTopic(0);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_EQ(m_form->width(), width);
}

TEST_F(TopicPrinting, EditPagePrintsTheBodyText)
{
    VeltorineForm &form = *m_form;
    form.SetPageControl(2);
    formControl<platform::EditField>(form, "BodyMemo").setText(QStringLiteral("<b>raw body</b>"));
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        kinds.push_back(run.kind());
        run.answer(pdf());
    });
    form.PrintBtnClick();
    EXPECT_EQ(kinds, std::vector<platform::ModalRun::Kind>{platform::ModalRun::Kind::Print});
    EXPECT_EQ(pdfPageCount(pdf()), 1);
}

// The sheets drawn as pictures, kept in the build folder to be looked at: each holds its own
// slice of the topic, inked from top to bottom except on the last.
TEST_F(TopicPrinting, SheetsShowConsecutiveSlices)
{
    VeltorineForm &form = *m_form;
    const platform::NoYieldScope noEvents;
    form.setWidth(formControl<platform::Canvas>(form, "ContentsTopicImage").left() + 15 + 400);
    form.FormResize();
    TTopicView &view = *form.contents().fContentsTopicView;
    view.completeLayout();
    const QSize sheet(400, 300);
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    const auto slices = TopicSlices(view.fPicHeight, sheet.height(), 1, kAll, 1);
    ASSERT_GE(slices.size(), 3u);
    QImage previous;
    for (const TopicSlice &slice : slices) {
        const QImage picture = platform::drawPicture(sheet, Qt::white, [&](platform::Graphics &g) {
            DrawTopicSlice(g, *view.fObjects, slice, sheet);
        });
        picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/printed_topic_page_%1.png").arg(slice.page));
        int inkedRows = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // A row counts once, at its first dark pixel, hence the break.
                if (qGray(picture.pixel(x, y)) < 128) {
                    ++inkedRows;
                    break;
                }
            }
        }
        EXPECT_GT(inkedRows, 0) << "page " << slice.page;
        // The first sheet is compared with a null image and so differs anyway; from the second on,
        // equal neighbours would mean a slice drawn twice.
        EXPECT_NE(picture, previous) << "page " << slice.page;
        previous = picture;
    }
}

} // namespace
