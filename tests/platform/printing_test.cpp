/*
 * Checks page setups as text, the dialogs that use them, print jobs that end in a PDF file, and
 * styled text printed in blocks. No dialog waits for a user: a ResponderScope set up beforehand
 * receives each ModalRun and answers or cancels it. A confirmed print dialog with a file path
 * yields a graphics object whose pages go into that file, and the tests read the file only after
 * that object is destroyed. The block test needs no job, as it paints on an image and looks for
 * ink row by row.
 */
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "platform/printing.h"
#include "platform/window.h"
#include "tests/support/pdf_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ModalRun;
using platform::PrinterSetup;

TEST(PrinterSetupTest, SetupStringRoundTrips)
{
    const std::vector<QPageLayout> layouts = {
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12.5, 10, 20),
                    QPageLayout::Millimeter),
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                    QMarginsF(0.5, 0.75, 0.5, 1), QPageLayout::Inch),
        QPageLayout(QPageSize(QSizeF(300, 420), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point),
    };
    // Each layout goes through text into a second setup and must come out equal, with its units
    // kept. The second setup must also write the very same text, so the format is stable over
    // repeated saving.
    for (const QPageLayout &layout : layouts) {
        PrinterSetup setup;
        setup.setPageLayout(layout);
        const QString text = setup.setupString();

        PrinterSetup back;
        back.setSetupString(text);
        EXPECT_TRUE(back.pageLayout().isEquivalentTo(layout)) << text.toStdString();
        EXPECT_EQ(back.pageLayout().units(), layout.units()) << text.toStdString();
        EXPECT_EQ(back.setupString(), text);
        // Printable sizes are in points whatever units the margins use. Letter in landscape is 792
        // x 612 points; its inch margins take 72 from the width and 126 from the height, leaving
        // 720 x 486.
        EXPECT_EQ(back.printableWidth(), layout.paintRectPoints().width());
        EXPECT_EQ(back.printableHeight(), layout.paintRectPoints().height());
    }

    PrinterSetup custom;
    custom.setSetupString("size=custom;width=300;height=420;orientation=landscape;units=pt;"
                          "margins=10,20,30,40;mode=standard");
    // Landscape swaps the sides, so the width starts from 420. The margins are left, top, right
    // and bottom: 10 + 30 come off the width and 20 + 40 off the height.
    EXPECT_EQ(custom.printableWidth(), 420 - 40);
    EXPECT_EQ(custom.printableHeight(), 300 - 60);
    custom.setSetupString("size=custom;width=300;height=420;orientation=landscape;units=pt;"
                          "margins=10,20,30,40;mode=full");
    // In full mode the margins are not taken off, so the same page is printable over all its 420
    // points.
    EXPECT_EQ(custom.printableWidth(), 420);
}

TEST(PrinterSetupTest, ForeignSetupStringKeepsTheLayout)
{
    // This text must be spelled exactly as setupString writes it, with the same keys, order and
    // number format, because the result is compared with it letter by letter.
    const QString good = "size=A5;orientation=portrait;units=mm;margins=5,5,5,5;mode=standard";
    for (const QString bad : {"", "garbage", "size=Nonsense;orientation=portrait;units=mm;margins=5,5,5,5",
                              "size=A5;orientation=sideways;units=mm;margins=5,5,5,5",
                              "size=A5;orientation=portrait;units=furlong;margins=5,5,5,5",
                              "size=A5;orientation=portrait;units=mm;margins=5,5,5",
                              "size=A5;orientation=portrait;units=mm;margins=5,-5,5,5",
                              "size=A5;orientation=portrait;units=mm;margins=100,5,100,5",
                              "size=custom;width=0;height=100;orientation=portrait;units=pt;margins=0,0,0,0"}) {
        PrinterSetup setup;
        setup.setSetupString(good);
        // Setting comes second on purpose of the check: the refused text must leave the layout set
        // just before, with no field of it taken over in part.
        setup.setSetupString(bad);
        EXPECT_EQ(setup.setupString(), good) << bad.toStdString();
    }
}

TEST(PrinterSetupTest, PageSetupDialogAnswersThroughTheResponder)
{
    for (const bool confirm : {true, false}) {
        std::vector<ModalRun::Kind> kinds;
        // The responder has to exist before the dialog is opened and stay alive during the call.
        // It notes the kind of each run, which shows that exactly one dialog came up.
        platform::ResponderScope responder([&](ModalRun &run) {
            kinds.push_back(run.kind());
            confirm ? run.answer() : run.cancel();
        });
        PrinterSetup setup;
        const QString before = setup.setupString();
        EXPECT_EQ(setup.pageSetupDialog(), confirm);
        EXPECT_EQ(kinds, std::vector<ModalRun::Kind>{ModalRun::Kind::PageSetup});
        // The answer carries no new values, so the setup must be the same after confirming as
        // after cancelling; only the return value differs.
        EXPECT_EQ(setup.setupString(), before);
    }
}

// Every test gets a new fixture and with it an empty folder, so a job.pdf found there was written
// by that test.
class PrintJobTest : public ::testing::Test
{
protected:
    QString pdfPath() const { return m_dir.filePath("job.pdf"); }

    QTemporaryDir m_dir;
    platform::Window m_window{platform::Window::Frame::Document, "Memo", 400, 300};
};

TEST_F(PrintJobTest, CancelledOrUnansweredPrinterDialogGivesNoJob)
{
    {
        // Each responder lives in its own block, so that the first is gone before the second is
        // installed.
        platform::ResponderScope responder([](ModalRun &run) { run.cancel(); });
        EXPECT_EQ(platform::showPrinterDialog(PrinterSetup(), platform::Copies::ByPrinter, nullptr), nullptr);
    }
    {
        // Confirmed without a file: nothing goes to a printer nobody chose.
        platform::ResponderScope responder([](ModalRun &run) { run.answer(); });
        EXPECT_EQ(platform::showPrinterDialog(PrinterSetup(), platform::Copies::ByPrinter, nullptr), nullptr);
    }
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(PrintJobTest, PagesGoIntoThePdf)
{
    std::vector<ModalRun::Kind> kinds;
    platform::ResponderScope responder([&](ModalRun &run) {
        kinds.push_back(run.kind());
        run.answer(pdfPath());
    });
    {
        auto graphics = platform::showPrinterDialog(PrinterSetup(), platform::Copies::ByPrinter, nullptr);
        ASSERT_NE(graphics, nullptr);
        graphics->painter().drawText(36, 36, "one");
        // The first page is open from the start, so nextPage is called only between pages: two
        // calls for three pages.
        graphics->nextPage();
        graphics->painter().drawText(36, 36, "two");
        graphics->nextPage();
        graphics->painter().drawText(36, 36, "three");
    }
    EXPECT_EQ(kinds, std::vector<ModalRun::Kind>{ModalRun::Kind::Print});
    // The job ended with the block above, when its graphics object was destroyed; the file is
    // complete only then and can be counted.
    EXPECT_EQ(pdfPageCount(pdfPath()), 3);
}

TEST_F(PrintJobTest, PdfPagesHaveTheSetupSize)
{
    platform::ResponderScope responder([&](ModalRun &run) { run.answer(pdfPath()); });
    PrinterSetup setup;
    setup.setSetupString("size=custom;width=300;height=420;orientation=portrait;units=pt;"
                         "margins=0,0,0,0;mode=standard");
    // Destroying the job at once, with nothing drawn, must still leave a PDF with a page of the
    // setup's size.
    platform::showPrinterDialog(setup, platform::Copies::ByPrinter, nullptr).reset();
    QFile file(pdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Accepts whole numbers and numbers with zero decimals, as in 300 or 300.00. The file is
    // searched as Latin-1, which maps every byte to one character, so binary parts do no harm.
    const QRegularExpression mediaBox(R"(/MediaBox \[0 0 300(\.0*)? 420(\.0*)?\])");
    EXPECT_TRUE(mediaBox.match(QString::fromLatin1(file.readAll())).hasMatch());
}

// Blocks drawn on a picture: each takes whole lines only and the next goes on from there.
TEST_F(PrintJobTest, StyledTextBlocksTakeWholeLines)
{
    auto &memo = m_window.add<platform::EditField>("Memo", 10, 10, 300, 200, true);
    QStringList lines;
    for (int i = 0; i < 7; ++i)
        lines << "MMMMMMMM";
    // The separator stands between lines only; one after the last line would add an empty eighth.
    memo.setText(lines.join(u'\r'));
    const QTextDocument *doc = memo.document();
    ASSERT_NE(doc, nullptr);
    // The first block is taken as one line high, so the text has to fit the field's width without
    // wrapping.
    const int lineHeight = qRound(doc->documentLayout()->blockBoundingRect(doc->begin()).height());
    ASSERT_GT(lineHeight, 4);

    // Room for two and a half lines: every block holds two, the last one the seventh alone.
    const int blockHeight = lineHeight * 5 / 2;
    // The page is half a line higher than the block, so that a third line drawn by mistake has
    // room to show. With lines of 20, the block is 50 high and the page 60.
    QImage page(200, 3 * lineHeight, QImage::Format_RGB32);
    QPainter painter(&page);
    platform::StyledTextPrinter printer(memo, painter, 180);
    int blocks = 0;
    std::vector<int> inkedRows;
    // The limit of 10 ends the loop should eof never come true, and the count check below then
    // fails instead of the test hanging.
    while (!printer.eof() && blocks < 10) {
        page.fill(Qt::white);
        printer.drawBlock(0, 0, blockHeight);
        ++blocks;
        // Stays -1 on a blank page; otherwise it ends as the lowest row with a dark pixel, as rows
        // are scanned downwards.
        int lastInk = -1;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128) {
                    lastInk = y;
                    break;
                }
            }
        }
        inkedRows.push_back(lastInk);
    }
    painter.end();
    // Seven lines at two per block make 2 + 2 + 2 + 1. With lines of 20, ink has to end above row
    // 40, and above row 20 in the last block.
    EXPECT_EQ(blocks, 4);
    for (std::size_t i = 0; i < inkedRows.size(); ++i) {
        EXPECT_GE(inkedRows[i], 0) << "block " << i << " is blank";
        // Nothing of a third line: no ink past the second line's bottom.
        EXPECT_LT(inkedRows[i], 2 * lineHeight) << "block " << i;
    }
    EXPECT_LT(inkedRows.back(), lineHeight);
}

} // namespace
