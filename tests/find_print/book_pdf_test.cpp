#include "tests/app/form_fixture.h"

#include "find_print/print_pdf_dlg.h"
#include "foundation/app_string.h"
#include "platform/printing.h"
#include "tests/support/control_input.h"
#include "tests/support/pdf_pages.h"

#include <QDir>
#include <vector>

namespace {

// Pixels of the strip whose colour is pure enough blue: the headings and topic titles.
int bluePixels(const QImage &page, int top, int bottom)
{
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, page.height()); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            count += c.blue() > 150 && c.red() < 100 && c.green() < 100;
        }
    }
    return count;
}

int darkPixels(const QImage &page, int top, int bottom)
{
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, page.height()); ++y) {
        for (int x = 0; x < page.width(); ++x)
            count += qGray(page.pixel(x, y)) < 100;
    }
    return count;
}

class BookPdf : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        copySample(QStringLiteral("Veltorine.vtrn"));
        open();
        AppString::gAppOptions.PageSetup.clear();
    }

    // The Book command, its dialog answered by `choose` and OK, the page setup confirmed and
    // the printer dialog answered with the PDF.
    void printBook(const std::function<void(PrintPDFDlg &)> &choose)
    {
        platform::ResponderScope scope([&](platform::ModalRun &run) {
            kinds.push_back(run.kind());
            if (run.kind() == platform::ModalRun::Kind::Window) {
                choose(static_cast<PrintPDFDlg &>(run.window()));
                run.press(QStringLiteral("OKBtn"));
            } else {
                run.answer(run.kind() == platform::ModalRun::Kind::Print ? pdf() : QString());
            }
        });
        m_form->bookHost().DoBook();
    }

    QString pdf() const { return posix(QStringLiteral("book.pdf")); }

    std::vector<platform::ModalRun::Kind> kinds;
};

TEST_F(BookPdf, ChosenTopicsPrintWithContentsAndIndexAsReadablePages)
{
    using Kind = platform::ModalRun::Kind;
    VeltorineForm &form = *m_form;
    const QSize formerSize(form.width(), form.height());
    PrintPDFDlg *dialog = nullptr;
    std::vector<int> chosen;
    printBook([&](PrintPDFDlg &dlg) {
        dialog = &dlg;
        ASSERT_EQ(dlg.TopicListBox.listCount(), doc().fTopicCount);
        ASSERT_TRUE(ControlInput::click(dlg, QStringLiteral("DeselectAllBtn")));
        for (int row = 0; row < dlg.TopicListBox.listCount() && chosen.size() < 3; ++row) {
            if (dlg.GetIndex(row)) {
                dlg.TopicListBox.setCellChecked(row, 0, true);
                chosen.push_back(row);
            }
        }
    });
    ASSERT_EQ(chosen.size(), 3u);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Window, Kind::PageSetup, Kind::Print}));
    EXPECT_FALSE(AppString::gAppOptions.PageSetup.isEmpty()) << "the confirmed page setup is kept";

    platform::PrinterSetup setup;
    setup.setSetupString(AppString::gAppOptions.PageSetup);
    const BookPageGeometry geometry(setup.printableWidth(), setup.printableHeight(), doc().fMacintoshFont);
    const int indexPages = geometry.pageCount(dialog->pages().fIndexList.CountStr());
    const int pages = 1 + 3 + indexPages;
    EXPECT_EQ(pdfPageCount(pdf()), pages);

    // The window is back at its size, on the General page.
    EXPECT_EQ(QSize(form.width(), form.height()), formerSize);
    EXPECT_EQ(form.PageControl.value(), 3);

    const std::vector<QImage> images = pdfPageImages(pdf());
    ASSERT_EQ(int(images.size()), pages);
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    for (int i = 0; i < pages; ++i)
        images[std::size_t(i)].save(QStringLiteral(VELTORINE_RENDER_FOLDER "/book_page_%1.png").arg(i + 1));
    // Margins of 36 points put the printable area's top at 36: headings and titles are blue
    // in the band above 36 + 40, texts and topic bodies dark below it.
    for (int i = 0; i < pages; ++i) {
        const QImage &page = images[std::size_t(i)];
        EXPECT_GT(bluePixels(page, 36, 76), 20) << "page " << i + 1;
        EXPECT_GT(darkPixels(page, 76, page.height()), 20) << "page " << i + 1;
        EXPECT_EQ(darkPixels(page, 0, 30) + bluePixels(page, 0, 30), 0) << "nothing in the top margin, page " << i + 1;
    }

    // The page setup is asked for once: the next book goes straight to the printer dialog.
    kinds.clear();
    int printed = 0;
    printBook([&](PrintPDFDlg &dlg) {
        dlg.ContentsCheckBox.setValue(false);
        dlg.IndexCheckBox.setValue(false);
        for (int row = 0; row < dlg.TopicListBox.listCount(); ++row)
            printed += dlg.GetIndex(row) != 0;
    });
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Window, Kind::Print}));
    EXPECT_EQ(pdfPageCount(pdf()), printed) << "every topic that shows, one page each";
}

// For the run the Contents topic area is the page less the title band, so band and topic
// fit the page; the window comes back as it was, on the General page.
TEST_F(BookPdf, LayoutTakesThePageLessTheTitleBandAndComesBack)
{
    VeltorineForm &form = *m_form;
    const QSize formerSize(form.width(), form.height());
    form.bookHost().beginBookLayout(QSize(523, 730));
    EXPECT_EQ(form.PageControl.value(), 0);
    const platform::Canvas &canvas = form.contents().topicCanvas();
    EXPECT_EQ(QSize(canvas.width(), canvas.height()), QSize(523, 730));
    const BookTopic topic = form.bookHost().showBookTopic(1);
    ASSERT_TRUE(topic.shapes);
    EXPECT_GT(topic.shapes->count(), 0);
    EXPECT_EQ(topic.picture.width(), 523);
    EXPECT_GE(topic.picture.height(), 730);
    EXPECT_EQ(form.contents().shownTitle(), doc().fTopicTitle[1]);
    form.bookHost().endBookLayout();
    EXPECT_EQ(QSize(form.width(), form.height()), formerSize);
    EXPECT_EQ(form.PageControl.value(), 3);
}

} // namespace
