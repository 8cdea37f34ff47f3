// Printing the current topic from the running viewer by the control bar's Print tool: the
// topic the Contents page shows, or the one chosen on the Index page, into the file the
// printer dialog is given, at the printable width.
#include "foundation/app_string.h"
#include "tests/app/control_bar_tools.h"
#include "tests/app/started_viewer.h"
#include "tests/app/viewing_pages.h"
#include "tests/support/control_input.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pdf_text.h"

#include <QFileInfo>

namespace {

constexpr std::int32_t kPrintTool = 6;
constexpr int kLines = 40;

// A 400 x 300 point sheet with no margins: the topic wraps at 400 and a sheet holds 300.
const QString kSmallSheet =
    QStringLiteral("size=custom;width=400;height=300;orientation=portrait;units=pt;margins=0,0,0,0;mode=standard");

QString numberedLine(const QString &word, int n) { return QStringLiteral("%1 line %2 ends here").arg(word).arg(n); }

QString numberedLines(const QString &word)
{
    QStringList lines;
    for (int n = 1; n <= kLines; ++n)
        lines << numberedLine(word, n);
    return lines.join(u'\r');
}

// The started viewer on a document whose "Contents" topic, shown on the Contents page, is forty
// "Lighthouse" lines long, and whose "Start" topic, under the keyword "Harbour", is forty
// "Harbour" lines long.
class TopicPrinting : public StartedViewer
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
        d.fTopicBody[1] = numberedLines(QStringLiteral("Lighthouse"));
        d.fTopicBody[2] = numberedLines(QStringLiteral("Harbour"));
        d.fTopicKeywords[2][1] = QStringLiteral("Harbour");
    }

    // A click on the Print tool, the printer dialog answered with the PDF; the kinds of the
    // runs it caused.
    std::vector<platform::ModalRun::Kind> clickPrint()
    {
        std::vector<platform::ModalRun::Kind> kinds;
        const platform::ResponderScope answer([&](platform::ModalRun &run) {
            kinds.push_back(run.kind());
            run.answer(pdf());
        });
        EXPECT_TRUE(clickControlBarTool(form(), kPrintTool));
        return kinds;
    }

    // Every line of the topic once, whole (the topic wraps at the sheet's width, which holds
    // each), in order, from the top of the first sheet to the end of the last.
    void expectPrinted(const QString &word)
    {
        const std::vector<QStringList> pages = pdf_text::pageLines(pdf());
        ASSERT_GE(pages.size(), 2u) << "forty lines do not fit a sheet 300 points high";
        EXPECT_EQ(int(pages.size()), pdfPageCount(pdf()));
        QStringList printed;
        for (const QStringList &page : pages) {
            EXPECT_FALSE(page.isEmpty()) << "no sheet is blank";
            for (const QString &line : page)
                printed << pdf_text::withoutBlanks(line);
        }
        QStringList topic;
        for (int n = 1; n <= kLines; ++n)
            topic << pdf_text::withoutBlanks(numberedLine(word, n));
        EXPECT_EQ(printed, topic);
    }

    QString pdf() const { return m_folder.filePath(QStringLiteral("topic.pdf")); }
};

TEST_F(TopicPrinting, ThePrintToolPrintsTheTopicTheContentsPageShows)
{
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("ContentsBtn")));
    ASSERT_EQ(contentsTitle(form()).text(), QStringLiteral("Contents"));
    const int width = form().width();

    EXPECT_EQ(clickPrint(), std::vector<platform::ModalRun::Kind>{platform::ModalRun::Kind::Print});
    expectPrinted(QStringLiteral("Lighthouse"));
    EXPECT_EQ(form().width(), width) << "the window is back at its width";
    EXPECT_EQ(contentsTitle(form()).text(), QStringLiteral("Contents"));
}

TEST_F(TopicPrinting, ThePrintToolPrintsTheTopicChosenOnTheIndexPage)
{
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("IndexBtn")));
    EXPECT_TRUE(clickPrint().empty()) << "nothing to print before a topic is chosen";
    EXPECT_FALSE(QFileInfo::exists(pdf()));

    // A click on the keyword opens it and shows its topic.
    ASSERT_EQ(keywordList(form()).list(0), QStringLiteral("Harbour"));
    ASSERT_TRUE(ControlInput::clickRow(form(), QStringLiteral("IndexTreeView"), 0));
    ASSERT_EQ(indexTitle(form()).text(), QStringLiteral("Start"));
    ASSERT_EQ(contentsTitle(form()).text(), QStringLiteral("Contents"));
    const int width = form().width();

    EXPECT_EQ(clickPrint(), std::vector<platform::ModalRun::Kind>{platform::ModalRun::Kind::Print});
    expectPrinted(QStringLiteral("Harbour"));
    EXPECT_EQ(form().width(), width) << "the window is back at its width";
}

} // namespace
