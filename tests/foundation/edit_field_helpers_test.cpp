/*
 * Checks the memo helpers against a live edit field: reading a line, finding where it starts,
 * scrolling to the selection, replacing a run of characters and printing. The fixture builds a
 * window holding one memo and resets the globals gCR and PageSetup, so a test does not inherit
 * state from the one before. Printing tests go through print(), whose responder answers the
 * dialogs that PrintMemo raises and records their kinds; the PDF files are then judged by page
 * count. PageSetup carries a confirmed setup from one job to the next.
 */
#include "foundation/edit_field_helpers.h"

#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "platform/printing.h"
#include "platform/window.h"
#include "tests/support/pdf_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using GeneralLib::LineOfMemo;
using platform::ModalRun;

class EditFieldHelpersTest : public ::testing::Test
{
protected:
    EditFieldHelpersTest()
    {
        ViewConst::gCR = QStringLiteral("\r");
        AppString::gAppOptions.PageSetup.clear();
    }

    // Must stay declared before m_memo: members are built in declaration order, and the memo is
    // created inside this window.
    platform::Window m_window{platform::Window::Frame::Document, "Memo", 400, 300};
    platform::EditField &m_memo = m_window.add<platform::EditField>("Memo", 10, 10, 300, 200, true);
};

TEST_F(EditFieldHelpersTest, LineOfMemoGivesEachLineWithoutItsCr)
{
    struct Case
    {
        QString text;
        std::vector<QString> lines; // lines 1 to the line count
    };
    // A CR ends a line and opens the next, even at the end of the text: "ab\r" has two lines, the
    // second empty, and empty text still has one line.
    const std::vector<Case> cases = {
        {"", {""}},
        {"hello there", {"hello there"}},
        {"one\rtwo", {"one", "two"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\rbb\rccc", {"a", "bb", "ccc"}},
        {"ab\r", {"ab", ""}},
        {"\r", {"", ""}},
        {"x\r\r", {"x", "", ""}},
    };
    for (const auto &c : cases) {
        m_memo.setText(c.text);
        const auto count = std::int32_t(c.lines.size());
        ASSERT_EQ(m_memo.lineCount(), count) << c.text.toStdString();
        for (std::int32_t n = 1; n <= count; ++n)
            EXPECT_EQ(LineOfMemo(m_memo, n), c.lines[std::size_t(n - 1)])
                << c.text.toStdString() << " line " << n;
        // Line numbers run from 1 to the count; anything outside gives an empty string. The
        // smallest integer is included because subtracting 1 from it would overflow.
        for (const std::int32_t outside : {0, -1, count + 1, std::numeric_limits<std::int32_t>::min()})
            EXPECT_EQ(LineOfMemo(m_memo, outside), "") << c.text.toStdString() << " line " << outside;
    }
}

TEST_F(EditFieldHelpersTest, WrappedLinesKeepEveryCharacter)
{
    // Mixes the ways a line can end: wrapping between words, an empty paragraph between two CRs,
    // and a run of 80 letters that offers no space to break at.
    const QString text = QString("word ").repeated(60).trimmed() + "\r\rlast paragraph " +
                         QString("x").repeated(80);
    m_memo.setText(text);
    const std::int32_t count = m_memo.lineCount();
    ASSERT_GT(count, 5);
    QString joined;
    for (std::int32_t n = 1; n <= count; ++n)
        joined += LineOfMemo(m_memo, n);
    // Only the CRs may be missing from the joined lines. A space at a wrapping point therefore has
    // to stay with one of its two lines.
    EXPECT_EQ(joined, QString(text).remove(u'\r'));
    EXPECT_EQ(GeneralLib::MyCharPosAtLineNum(m_memo, 0), 1);
    EXPECT_EQ(GeneralLib::MyCharPosAtLineNum(m_memo, 1), m_memo.charPosAtLineNum(1));
}

TEST_F(EditFieldHelpersTest, ScrollSelectionIntoViewPutsTheLineOnTop)
{
    m_window.show();
    // Keeps the field too low to show all 40 lines, so that there is something to scroll.
    m_memo.setHeight(80);
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QString("line %1").arg(i, 2, 10, QChar(u'0'));
    m_memo.setText(lines.join(u'\r'));

    for (const int line : {20, 21, 3}) { // 21 is already in view after 20
        m_memo.setSelStart(line * 8 + 5);
        m_memo.setSelLength(2);
        GeneralLib::ScrollSelectionIntoView(m_memo);
        QApplication::processEvents();
        EXPECT_EQ(m_memo.scrollPosition(), line);
        EXPECT_EQ(m_memo.selStart(), line * 8 + 5);
        EXPECT_EQ(m_memo.selLength(), 2);
    }
}

TEST(ReplaceStrInStrTest, ReplacesTheRun)
{
    struct Case
    {
        QString text;
        std::int32_t position;
        QString newText;
        std::int32_t length;
        QString expected;
    };
    // Positions count from 1, and the end of the text plus 1 appends. For "abcdef" at 3 with
    // length 2, "ab" is kept, "cd" dropped and "XY" put in between, giving "abXYef". A length
    // running past the end takes just what is left, and the largest integer must not overflow when
    // added to the position.
    const std::vector<Case> cases = {
        {"abcdef", 3, "XY", 2, "abXYef"},
        {"The Apple tree", 5, "%@[Apple]", 5, "The %@[Apple] tree"},
        {"abc", 1, "X", 0, "Xabc"},
        {"abc", 4, "X", 0, "abcX"},
        {"abcdef", 2, "", 3, "aef"},
        {"abcdef", 4, "X", 10, "abcX"},
        {"abc", 2, "X", std::numeric_limits<std::int32_t>::max(), "aX"},
        {"", 1, "X", 0, "X"},
        // Below the callers' range: held to the text's start and to no length.
        {"abc", 0, "X", 0, "Xabc"},
        {"abc", 2, "X", -1, "aXbc"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GeneralLib::ReplaceStrInStr(c.text, c.position, c.newText, c.length), c.expected)
            << c.text.toStdString() << " at " << c.position << " length " << c.length;
}

class PrintMemoTest : public EditFieldHelpersTest
{
protected:
    // Answers the page setup with `confirmSetup` and the printer dialog with `pdf` (empty:
    // cancel); gives the kinds of dialog shown.
    std::vector<ModalRun::Kind> print(bool confirmSetup, const QString &pdf)
    {
        // Declared before the responder, which writes to it by reference and so must not outlive
        // it.
        std::vector<ModalRun::Kind> kinds;
        platform::ResponderScope responder([&](ModalRun &run) {
            kinds.push_back(run.kind());
            if (run.kind() == ModalRun::Kind::PageSetup)
                confirmSetup ? run.answer() : run.cancel();
            else if (run.kind() == ModalRun::Kind::Print && !pdf.isEmpty())
                run.answer(pdf);
            else
                run.cancel();
        });
        GeneralLib::PrintMemo(m_memo);
        return kinds;
    }

    QString pdf(const QString &name) const { return m_dir.filePath(name + ".pdf"); }

    // The folder and the PDF files in it are removed when the fixture is destroyed.
    QTemporaryDir m_dir;
    const std::vector<ModalRun::Kind> m_setupAndPrint{ModalRun::Kind::PageSetup, ModalRun::Kind::Print};
    const std::vector<ModalRun::Kind> m_printOnly{ModalRun::Kind::Print};
};

TEST_F(PrintMemoTest, FirstConfirmedPageSetupIsKeptForLaterJobs)
{
    m_memo.setText("Hello");
    // The fixture left PageSetup empty, which is what makes PrintMemo ask for the page setup
    // before the printer.
    EXPECT_EQ(print(true, pdf("first")), m_setupAndPrint);
    EXPECT_EQ(AppString::gAppOptions.PageSetup, platform::PrinterSetup().setupString());
    EXPECT_EQ(pdfPageCount(pdf("first")), 1);

    const QString stored = AppString::gAppOptions.PageSetup;
    EXPECT_EQ(print(true, pdf("second")), m_printOnly);
    EXPECT_EQ(AppString::gAppOptions.PageSetup, stored);
    EXPECT_EQ(pdfPageCount(pdf("second")), 1);
}

TEST_F(PrintMemoTest, CancellingEitherDialogPrintsNothing)
{
    m_memo.setText("Hello");
    // A cancelled page setup ends the job before the printer dialog comes up, and nothing is
    // stored.
    EXPECT_EQ(print(false, pdf("none")), std::vector<ModalRun::Kind>{ModalRun::Kind::PageSetup});
    EXPECT_TRUE(AppString::gAppOptions.PageSetup.isEmpty());

    // The setup confirmed before the printer dialog was cancelled stays stored.
    EXPECT_EQ(print(true, QString()), m_setupAndPrint);
    EXPECT_FALSE(AppString::gAppOptions.PageSetup.isEmpty());
    EXPECT_EQ(print(true, QString()), m_printOnly);
    EXPECT_TRUE(m_dir.isValid());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(PrintMemoTest, PrintsWholeLinesPageByPageWithoutATrailingPage)
{
    // 300 x 300 points, no margins: blocks of 216 points.
    AppString::gAppOptions.PageSetup =
        "size=custom;width=300;height=300;orientation=portrait;units=pt;margins=0,0,0,0;mode=standard";
    const QString setup = AppString::gAppOptions.PageSetup;
    m_memo.setText("line");
    const QTextDocument *doc = m_memo.document();
    // Measured from the memo's own layout, because the line height depends on the font in use.
    const qreal lineHeight = doc->documentLayout()->blockBoundingRect(doc->begin()).height();
    ASSERT_GT(lineHeight, 4);
    const int perPage = int(std::floor(216 / lineHeight));
    ASSERT_GT(perPage, 2);

    struct Case
    {
        int lines;
        int pages;
    };
    // The page count is the line count divided by perPage, rounded up. With a line height of 15,
    // 216 / 15 gives 14 whole lines, so 1, 14, 15, 29 and 42 lines need 1, 1, 2, 3 and 3 pages.
    // The last case fills its final page exactly and must not start a fourth.
    for (const Case c : {Case{1, 1}, Case{perPage, 1}, Case{perPage + 1, 2}, Case{2 * perPage + 1, 3},
                         Case{3 * perPage, 3}}) {
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines << QString("line %1").arg(i);
        m_memo.setText(lines.join(u'\r'));
        const QString file = pdf(QString::number(c.lines));
        EXPECT_EQ(print(true, file), m_printOnly);
        EXPECT_EQ(pdfPageCount(file), c.pages) << c.lines << " lines of " << perPage << " a page";
    }
    EXPECT_EQ(AppString::gAppOptions.PageSetup, setup);
}

} // namespace
