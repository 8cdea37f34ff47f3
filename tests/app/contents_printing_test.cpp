// Printing from the Contents page of the running viewer: the topic it shows, by the control
// bar's Print tool, into the file the printer dialog is given, at the printable width.
#include "foundation/app_string.h"
#include "tests/app/control_bar_tools.h"
#include "tests/app/started_viewer.h"
#include "tests/app/viewing_pages.h"
#include "tests/support/control_input.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pdf_text.h"

#include <QFileInfo>

namespace contents_printing {

constexpr std::int32_t kPrintTool = 6;
constexpr int kLines = 40;

// A 400 x 300 point sheet with no margins: the topic wraps at 400 and a sheet holds 300.
const QString kSmallSheet =
    QStringLiteral("size=custom;width=400;height=300;orientation=portrait;units=pt;margins=0,0,0,0;mode=standard");

QString numberedLine(int n) { return QStringLiteral("Lighthouse line %1 ends here").arg(n); }

// The started viewer on a document whose "Contents" topic, shown on the Contents page, is forty
// numbered lines long and whose "Start" topic says something else.
class ContentsPrinting : public StartedViewer
{
protected:
    void SetUp() override
    {
        StartedViewer::SetUp();
        ASSERT_TRUE(start());
        AppString::gAppOptions.PageSetup = kSmallSheet;
    }

    void craftAction(HelpDocument &d) override
    {
        QStringList lines;
        for (int n = 1; n <= kLines; ++n)
            lines << numberedLine(n);
        d.fTopicBody[1] = lines.join(u'\r');
        d.fTopicBody[2] = QStringLiteral("What the other topic says");
    }

    QString pdf() const { return m_folder.filePath(QStringLiteral("contents.pdf")); }
};

TEST_F(ContentsPrinting, ThePrintToolPrintsTheShownTopicWholeAndInOrderAtThePrintableWidth)
{
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("ContentsBtn")));
    ASSERT_EQ(contentsTitle(form()).text(), QStringLiteral("Contents"));
    const int width = form().width();

    std::vector<platform::ModalRun::Kind> kinds;
    {
        const platform::ResponderScope answer([&](platform::ModalRun &run) {
            kinds.push_back(run.kind());
            run.answer(pdf());
        });
        ASSERT_TRUE(clickControlBarTool(form(), kPrintTool));
    }
    EXPECT_EQ(kinds, std::vector<platform::ModalRun::Kind>{platform::ModalRun::Kind::Print});
    const std::vector<QStringList> pages = pdf_text::pageLines(pdf());
    ASSERT_GE(pages.size(), 2u) << "forty lines do not fit a sheet 300 points high";
    EXPECT_EQ(int(pages.size()), pdfPageCount(pdf()));

    // Every line once, whole (the topic wraps at the sheet's width, which holds each), in
    // order, from the top of the first sheet to the end of the last.
    QStringList printed;
    for (const QStringList &page : pages) {
        EXPECT_FALSE(page.isEmpty()) << "no sheet is blank";
        for (const QString &line : page)
            printed << pdf_text::withoutBlanks(line);
    }
    QStringList topic;
    for (int n = 1; n <= kLines; ++n)
        topic << pdf_text::withoutBlanks(numberedLine(n));
    EXPECT_EQ(printed, topic);
    EXPECT_EQ(form().width(), width) << "the window is back at its width";
    EXPECT_EQ(contentsTitle(form()).text(), QStringLiteral("Contents"));
}

} // namespace contents_printing
