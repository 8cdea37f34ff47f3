/*
 * Runs the PDF book dialog against a recording host and checks which pages are drawn, in what
 * order and at what size, and how the controls answer clicks. The fixture fills a document with
 * numbered topics, and the dialog is made on first use, so topics must be in place before that. A
 * click on OK starts the run; the host keeps the drawn pages in one record and the requests made
 * of it in another. The pages are then turned into a line such as "C + T1 + I" and compared with
 * the expected text.
 */
#include "find_print/print_pdf_dlg.h"
#include "tests/doubles/recording_book_host.h"
#include "tests/support/control_input.h"

#include "document/help_document.h"
#include "platform/modal.h"
#include "platform/window_grab.h"
#include "platform/vector_shapes.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// What a drawn page is: "C" a contents page, "I" an index page, "T<slot>" a topic page.
QString kindOf(const platform::PageDrawing &page)
{
    for (const auto &layer : page.layers) {
        for (const platform::ShapeRef &shape : layer.shapes->items()) {
            const auto *s = dynamic_cast<const platform::StringShape *>(shape.get());
            if (!s)
                continue;
            if (s->text == QLatin1String("Table of Contents"))
                return QStringLiteral("C");
            if (s->text == QLatin1String("Index"))
                return QStringLiteral("I");
            // The prefix has six characters, so "topic 3" gives "T3". The comparison minds letter
            // case, so a title such as "Topic 3" listed on a contents or index page does not
            // match.
            if (s->text.startsWith(QLatin1String("topic ")))
                return QStringLiteral("T") + s->text.mid(6);
        }
    }
    // An unknown page stays in the line as a question mark, so it makes the comparison fail
    // instead of going unnoticed.
    return QStringLiteral("?");
}

// The sink's steps as one line: each page by its kind, each new-page step as "+".
QString stepsOf(const platform::RecordingPageSink::Record &record)
{
    QStringList words;
    for (const auto &step : record.steps)
        words << (step.newPage ? QStringLiteral("+") : kindOf(step.page));
    return words.join(u' ');
}

class BookRunTest : public ::testing::Test
{
protected:
    BookRunTest() : m_doc(std::make_unique<HelpDocument>()), m_host(*m_doc) {}

    void topics(int n)
    {
        for (int i = 1; i <= n; ++i) {
            // Slots count from 1, so the count is raised first and then serves as the slot:
            // topics(3) fills slots 1 to 3.
            const std::int32_t t = ++m_doc->fTopicCount;
            m_doc->fTopicTitle[t] = QStringLiteral("Topic %1").arg(t);
            m_doc->fTopicState[t] = true;
        }
    }

    // Makes the dialog on the first call and hands back the same one afterwards. Init runs once
    // here, so changes meant for the topic list come before the first call, including one made
    // through click or range.
    PrintPDFDlg &dialog()
    {
        if (!m_dialog) {
            m_dialog = std::make_unique<PrintPDFDlg>(m_host);
            m_dialog->Init();
        }
        return *m_dialog;
    }

    // A click on a control of the dialog, as the user makes it.
    void click(const char *name) { ASSERT_TRUE(ControlInput::click(dialog(), QString::fromLatin1(name))); }

    // Whether each row's box is checked, in list order.
    std::vector<bool> checkedRows()
    {
        std::vector<bool> checked;
        for (int row = 0; row < dialog().TopicListBox.listCount(); ++row)
            checked.push_back(dialog().TopicListBox.isCellChecked(row, 0));
        return checked;
    }

    void range(const QString &from, const QString &to)
    {
        dialog().RangeRadio.setValue(true);
        dialog().FromPageEdit.setText(from);
        dialog().ToPageEdit.setText(to);
    }

    // Declaration order matters: the document is built before the host that works on it, and the
    // dialog is destroyed first, while the host still exists.
    std::unique_ptr<HelpDocument> m_doc;
    RecordingBookHost m_host;
    std::unique_ptr<PrintPDFDlg> m_dialog;
};

struct RunCase
{
    std::string name;
    int topics;
    bool contents;
    bool index;
    const char *from; // null: all pages
    const char *to;
    // Expected line in the form stepsOf gives; empty when no page is drawn.
    const char *steps;
};

// GoogleTest finds this overload through the argument's type and prints the case name in failure
// messages instead of the raw bytes.
void PrintTo(const RunCase &c, std::ostream *os) { *os << c.name; }

class BookRunOrder : public BookRunTest, public ::testing::WithParamInterface<RunCase>
{
};

TEST_P(BookRunOrder, PagesInBookOrderWithANewPageBeforeAllButTheFirst)
{
    const RunCase &c = GetParam();
    topics(c.topics);
    dialog().ContentsCheckBox.setValue(c.contents);
    dialog().IndexCheckBox.setValue(c.index);
    if (c.from)
        range(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
    click("OKBtn");
    EXPECT_EQ(stepsOf(m_host.pages), QString::fromUtf8(c.steps));
    // The window is enlarged and restored whatever the range prints.
    EXPECT_EQ(m_host.requests.front(), QStringLiteral("openBookPrinter"));
    // The layout height is the page height less the title band: 734 - 40 = 694.
    EXPECT_EQ(m_host.requests.at(1), QStringLiteral("beginBookLayout 576x694"));
    EXPECT_EQ(m_host.requests.back(), QStringLiteral("endBookLayout"));
}

// With three topics and both lists on, contents is page 1, the topics are 2 to 4 and the index is
// 5. A range of 5 to 9 therefore gives the index alone, and a last page past the end is accepted.
// An empty first field acts like 0, so 0 to 2 gives pages 1 and 2, while an empty last field makes
// the range 1 to 0, which holds no page. Letters give 0 to 0 and print nothing.
INSTANTIATE_TEST_SUITE_P(
    BookRun, BookRunOrder,
    ::testing::Values(RunCase{"AllPages", 3, true, true, nullptr, nullptr, "C + T1 + T2 + T3 + I"},
                      RunCase{"ContentsOff", 2, false, true, nullptr, nullptr, "T1 + T2 + I"},
                      RunCase{"BothOff", 2, false, false, nullptr, nullptr, "T1 + T2"},
                      RunCase{"NoTopicsHeadingsOnly", 0, true, true, nullptr, nullptr, "C + I"},
                      // 70 topics take two contents pages: pages 3 to 5 are the first three topics.
                      RunCase{"RangeThreeToFiveAfterTwoContentsPages", 70, true, true, "3", "5", "T1 + T2 + T3"},
                      // Index pages only: the first page drawn has no new page before it.
                      RunCase{"RangeStartingAtTheIndex", 3, true, true, "5", "9", "I"},
                      RunCase{"FromAboveTo", 3, true, true, "4", "2", ""},
                      RunCase{"EmptyLastField", 3, true, true, "1", "", ""},
                      RunCase{"EmptyFirstFieldPrintsFromPageOne", 3, true, true, "", "2", "C + T1"},
                      RunCase{"LettersAreZero", 3, true, true, "x", "y", ""}),
    [](const auto &info) { return info.param.name; });

TEST_F(BookRunTest, UnchosenAndHiddenTopicsTakeNoPageAndNoNumber)
{
    topics(4);
    m_doc->fTopicCondition[2] = QStringLiteral("windows");
    m_doc->fTopicKeywords[4][1] = QStringLiteral("Last");
    // Rows count from 0, so row 2 is topic 3.
    dialog().TopicListBox.setCellChecked(2, 0, false);
    click("OKBtn");
    EXPECT_EQ(stepsOf(m_host.pages), QStringLiteral("C + T1 + T4 + I"));
    // An index entry holds the title, a bar and the page number. Contents is page 1 and topic 1 is
    // page 2, so topic 4 takes page 3, not the 5 its slot would suggest.
    EXPECT_EQ(dialog().pages().fIndexList.GetStr(2), QStringLiteral("Topic 4|3"));
}

TEST_F(BookRunTest, NothingChosenAndBothOffStillAsksThePrinterAndDrawsNothing)
{
    topics(3);
    click("DeselectAllBtn");
    // Contents and index print even for a book without topics, so both have to be off for a run
    // with no page.
    dialog().ContentsCheckBox.setValue(false);
    dialog().IndexCheckBox.setValue(false);
    click("OKBtn");
    EXPECT_TRUE(m_host.pages.steps.empty());
    EXPECT_EQ(m_host.requests.front(), QStringLiteral("openBookPrinter"));
}

TEST_F(BookRunTest, CancelledPrinterLeavesTheDialogAndTheWindowAlone)
{
    topics(2);
    m_host.printerCancelled = true;
    // Shown first, since a dialog that was never visible could not prove that cancelling keeps it
    // up.
    dialog().show();
    click("OKBtn");
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(m_host.requests, std::vector<QString>{QStringLiteral("openBookPrinter")});
    dialog().hide();
}

// Each row carries its topic's slot: equal titles print their own topics.
TEST_F(BookRunTest, EqualTitlesPrintEachTopic)
{
    topics(3);
    m_doc->fTopicTitle[3] = m_doc->fTopicTitle[1];
    click("OKBtn");
    EXPECT_EQ(stepsOf(m_host.pages), QStringLiteral("C + T1 + T2 + T3 + I"));
}

// The topic area is the page less the 40-pixel title band: band and topic fit the page at
// full scale; a taller topic is cut at the page's bottom, one page per topic.
TEST_F(BookRunTest, TopicPageIsThePageWithTheTitleBandOnTop)
{
    topics(2);
    // Topic 2 is 2000 pixels tall, so its page comes to 2000 + 40 = 2040, still drawn as one page.
    m_host.topicHeights[2] = 2000;
    dialog().ContentsCheckBox.setValue(false);
    dialog().IndexCheckBox.setValue(false);
    click("OKBtn");
    const auto pages = m_host.pages.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->page.size, QSize(576, 734));
    EXPECT_EQ(pages[0]->drawn, QSize(576, 734));
    EXPECT_EQ(pages[0]->page.layers.at(0).offset, QPoint(0, 40));
    EXPECT_EQ(pages[1]->page.size, QSize(576, 2040));
    EXPECT_EQ(m_host.pages.newPages(), 1);
}

struct ScaleCase
{
    std::string name;
    QSize page;
    // Tenths of full size: 10 is unreduced, 5 is half.
    int scale;
    QSize drawn;
};

void PrintTo(const ScaleCase &c, std::ostream *os) { *os << c.name; }

class PageScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(PageScale, PageDrawnReducedInTheTopLeftCorner)
{
    const ScaleCase &c = GetParam();
    EXPECT_EQ(PrintPDFDlg::ScaledSize(c.page, c.scale), c.drawn);
}

// Each side is scaled and rounded to the nearest pixel by itself: 101 * 7 / 10 = 70.7 becomes 71,
// while 576 * 9 / 10 = 518.4 becomes 518.
INSTANTIATE_TEST_SUITE_P(BookRun, PageScale,
                         ::testing::Values(ScaleCase{"FullSize", {576, 734}, 10, {576, 734}},
                                           ScaleCase{"HalfSize", {576, 734}, 5, {288, 367}},
                                           ScaleCase{"SevenTenthsRoundsUp", {101, 50}, 7, {71, 35}},
                                           ScaleCase{"NineTenths", {576, 734}, 9, {518, 661}}),
                         [](const auto &info) { return info.param.name; });

TEST_F(BookRunTest, SliderScalesEveryPage)
{
    topics(1);
    // With contents and index on, one topic gives three pages, and each must come out at half of
    // 576 by 734.
    dialog().ScaleSlider.setValue(5);
    click("OKBtn");
    for (const auto *page : m_host.pages.pages())
        EXPECT_EQ(page->drawn, QSize(288, 367)) << kindOf(page->page).toStdString();
}

TEST_F(BookRunTest, DialogListsEveryTopicCheckedAndKeepsItsChoices)
{
    topics(3);
    // A topic whose condition fails still gets a checked row; the list does not apply conditions.
    m_doc->fTopicCondition[2] = QStringLiteral("windows");
    // DoBook gets this pointer on both runs, so the second run meets the dialog of the first with
    // its field values.
    std::unique_ptr<PrintPDFDlg> shared;
    {
        // The inner block ends the first responder before the second is installed, so each run has
        // its own answers.
        platform::ResponderScope scope([](platform::ModalRun &run) {
            auto &dlg = static_cast<PrintPDFDlg &>(run.window());
            EXPECT_EQ(run.title(), QStringLiteral("Print PDF Book"));
            ASSERT_EQ(dlg.TopicListBox.listCount(), 3);
            for (int row = 0; row < 3; ++row) {
                EXPECT_TRUE(dlg.TopicListBox.isCellChecked(row, 0));
                EXPECT_EQ(dlg.TopicListBox.rowTag(row).toInt(), row + 1);
            }
            ASSERT_TRUE(ControlInput::click(dlg, QStringLiteral("DeselectAllBtn")));
            dlg.RangeRadio.setValue(true);
            dlg.FromPageEdit.setText(QStringLiteral("2"));
            dlg.ScaleSlider.setValue(7);
            run.press(QStringLiteral("CancelBtn"));
        });
        PrintPDFDlg::DoBook(shared, m_host);
    }
    m_doc->fTopicTitle[1] = QStringLiteral("Renamed");
    platform::ResponderScope scope([](platform::ModalRun &run) {
        auto &dlg = static_cast<PrintPDFDlg &>(run.window());
        EXPECT_EQ(dlg.TopicListBox.list(0), QStringLiteral("Renamed"));
        EXPECT_TRUE(dlg.TopicListBox.isCellChecked(0, 0)) << "the list is made anew";
        EXPECT_TRUE(dlg.RangeRadio.value());
        EXPECT_FALSE(dlg.AllRadio.value());
        EXPECT_EQ(dlg.FromPageEdit.text(), QStringLiteral("2"));
        EXPECT_EQ(dlg.ScaleSlider.value(), 7);
        run.press(QStringLiteral("CancelBtn"));
    });
    PrintPDFDlg::DoBook(shared, m_host);
    EXPECT_TRUE(m_host.requests.empty());
}

TEST_F(BookRunTest, DialogControlsAsLaidOut)
{
    PrintPDFDlg &dlg = dialog();
    EXPECT_EQ(dlg.title(), QStringLiteral("Print PDF Book"));
    EXPECT_EQ(QSize(dlg.width(), dlg.height()), QSize(508, 305));
    EXPECT_EQ(dlg.ScaleSlider.minimum(), 5);
    EXPECT_EQ(dlg.ScaleSlider.maximum(), 10);
    EXPECT_EQ(dlg.ScaleSlider.value(), 10);
    EXPECT_TRUE(dlg.ContentsCheckBox.value());
    EXPECT_TRUE(dlg.IndexCheckBox.value());
    EXPECT_TRUE(dlg.AllRadio.value());
    EXPECT_FALSE(dlg.RangeRadio.value());
    EXPECT_EQ(dlg.FromPageEdit.text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.ToPageEdit.text(), QStringLiteral("100"));
    EXPECT_EQ(dlg.FromPageEdit.maxLength(), 4);
}

TEST_F(BookRunTest, SelectAllChoosesEveryTopicAgain)
{
    topics(3);
    click("DeselectAllBtn");
    EXPECT_EQ(checkedRows(), std::vector<bool>(3, false));
    click("SelectAllBtn");
    EXPECT_EQ(checkedRows(), std::vector<bool>(3, true));
    click("OKBtn");
    EXPECT_EQ(stepsOf(m_host.pages), QStringLiteral("C + T1 + T2 + T3 + I"));
}

class PageFieldClick : public BookRunTest, public ::testing::WithParamInterface<const char *>
{
};

// A click into a page field chooses the range and still reaches the field: the caret goes
// where the click was.
TEST_P(PageFieldClick, ChoosesTheRangeAndPlacesTheCaret)
{
    PrintPDFDlg &dlg = dialog();
    const QString name = QString::fromLatin1(GetParam());
    auto *found = dlg.find<platform::EditField>(name);
    ASSERT_NE(found, nullptr);
    platform::EditField &field = *found;
    ASSERT_TRUE(dlg.AllRadio.value());
    field.setText(QStringLiteral("12"));
    // The caret starts at the front, so the position checked below comes from the click.
    field.setSelStart(0);
    // Three pixels from the right edge lies past the short text "12", so the caret lands behind
    // its last character, at 2.
    ASSERT_TRUE(ControlInput::click(dlg, name, QPoint(field.width() - 3, field.height() / 2)));
    EXPECT_TRUE(dlg.RangeRadio.value());
    EXPECT_FALSE(dlg.AllRadio.value());
    EXPECT_EQ(field.selStart(), 2);
}

INSTANTIATE_TEST_SUITE_P(BookRun, PageFieldClick, ::testing::Values("FromPageEdit", "ToPageEdit"),
                         [](const auto &info) { return std::string(info.param); });

// The list shows a check box in every row: clearing them changes the list's picture and
// nothing else.
TEST_F(BookRunTest, DialogShowsTheCheckBoxColumn)
{
    topics(5);
    std::unique_ptr<PrintPDFDlg> shared;
    QImage checked;
    QImage cleared;
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        auto &dlg = static_cast<PrintPDFDlg &>(run.window());
        checked = platform::grabWindow(dlg);
        ASSERT_TRUE(ControlInput::click(dlg, QStringLiteral("DeselectAllBtn")));
        cleared = platform::grabWindow(dlg);
        run.press(QStringLiteral("CancelBtn"));
    });
    PrintPDFDlg::DoBook(shared, m_host);
    // An image that was never grabbed has size 0 by 0, so this also proves that the responder ran.
    ASSERT_EQ(checked.size(), QSize(508, 305));
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    checked.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/print_pdf_book.png"));
    // List area in window pixels: columns 20 to 487 and rows 14 to 198.
    const QRect list(20, 14, 468, 185);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < checked.height(); ++y) {
        for (int x = 0; x < checked.width(); ++x) {
            if (checked.pixel(x, y) != cleared.pixel(x, y))
                ++(list.contains(x, y) ? inside : outside);
        }
    }
    EXPECT_GT(inside, 5 * 4) << "a mark in each of five rows";
    EXPECT_EQ(outside, 0);
}

} // namespace
