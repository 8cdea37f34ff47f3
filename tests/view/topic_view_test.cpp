/*
 * Checks what a topic view makes of tagged text: the position and style of its runs, the
 * rectangles of links and actions, underlines, page height and painted pixels. The tests on
 * TopicViewFixture lay out with fixed character sizes, so their expected positions are plain sums:
 * 5 for the left margin plus 7 per character, and 16 per line. The painting tests at the end set
 * no such sizes; they draw the view's shapes into an image and judge the ink by thresholds.
 */
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/window.h"
#include "tests/view/topic_view_fixture.h"
#include "view/topic_view.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// One drawn run as the layout placed it.
struct DrawnRun
{
    QString text;
    int left, top;
    bool bold, italic;
    QColor colour;
    bool operator==(const DrawnRun &o) const
    {
        return text == o.text && left == o.left && top == o.top && bold == o.bold && italic == o.italic &&
               colour == o.colour;
    }
};

void PrintTo(const DrawnRun &r, std::ostream *os)
{
    *os << '{' << r.text.toStdString() << " @" << r.left << ',' << r.top << (r.bold ? " bold" : "")
        << (r.italic ? " italic" : "") << ' ' << r.colour.name().toStdString() << '}';
}

const QColor kBlack(0, 0, 0), kBlue(0, 0, 255), kRed(255, 0, 0);

class TopicViewTest : public TopicViewFixture
{
protected:
    // Loads the body and returns its text runs in drawing order. The view keeps the topic, so a
    // test can read its link tables, heights and shapes afterwards.
    std::vector<DrawnRun> show(const QString &body)
    {
        m_view->LoadTopic(body);
        std::vector<DrawnRun> runs;
        for (const auto &shape : m_view->fObjects->items()) {
            const auto *s = dynamic_cast<const platform::StringShape *>(shape.get());
            if (!s || s->text.isEmpty())
                continue;
            // A text shape is placed by its centre, so half the width and half the height come
            // off, in whole numbers. For "red" the width is 21 and its half 10, so a centre at 29
            // gives left 19. The 7 must match the character width set by the fixture.
            const int width = 7 * int(s->text.size());
            runs.push_back({s->text, int(s->x) - width / 2, int(s->y) - (s->textSize + 6) / 2, s->bold, s->italic,
                            s->fillColor});
        }
        return runs;
    }
};

TEST_F(TopicViewTest, StyledRunsFollowEachOther)
{
    // Holds only before the first topic is loaded; the loop below lays out several.
    EXPECT_EQ(m_view->fLineHeight, 0);
    struct Case { QString body; std::vector<DrawnRun> runs; };
    // A run starts where the one before it ended: "bold" is 4 characters, so " text" starts at 5 +
    // 4 * 7 = 33. A carriage return goes back to 5, one line of 16 lower.
    const Case cases[] = {
        {"%B[bold] text", {{"bold", 5, 0, true, false, kBlack}, {" text", 33, 0, false, false, kBlack}}},
        {"%B[a]%I[b]", {{"a", 5, 0, true, false, kBlack}, {"b", 12, 0, false, true, kBlack}}},
        {"x %R[red]", {{"x ", 5, 0, false, false, kBlack}, {"red", 19, 0, false, false, kRed}}},
        {"one\rtwo", {{"one", 5, 0, false, false, kBlack}, {"two", 5, 16, false, false, kBlack}}},
        {"%B[starts]", {{"starts", 5, 0, true, false, kBlack}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(show(c.body), c.runs) << c.body.toStdString();
    EXPECT_EQ(m_view->fLineHeight, 16);
}

TEST_F(TopicViewTest, HeaderAndCustomStylesComeFromTheDocument)
{
    // Slot 0 styles the %H tag and slot 3 the %3 tag.
    m_doc->fCustomTagItalic[0] = true;
    m_doc->fCustomTagColor[0] = "Red";
    m_doc->fCustomTagBold[3] = true;
    m_doc->fCustomTagColor[3] = "Blue";
    const auto runs = show("%H[Head]%3[c]");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].italic);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[0].colour, kRed);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].colour.blue(), 255);
}

TEST_F(TopicViewTest, LinkRectanglesOnOneLineAndWrapped)
{
    show("ab %@[link] x");
    ASSERT_EQ(m_view->fLinkCount, 1);
    EXPECT_EQ(m_view->fLinksMatchingWords[1], "link");
    // Three characters stand before the link and it ends after the seventh, so it spans 26 to 54.
    EXPECT_EQ(QList<int>({m_view->fLinksR1Top[1], m_view->fLinksR1Left[1], m_view->fLinksR1Bottom[1],
                          m_view->fLinksR1Right[1]}),
              QList<int>({0, 5 + 3 * 7, 16, 5 + 7 * 7}));
    EXPECT_EQ(m_view->fLinksR2Top[1], 0);

    // Ten characters a line: "aaaaa " then the link's words break onto the next line.
    show("aaaaa %@[bbb ccccc] d");
    ASSERT_EQ(m_view->fLinkCount, 1);
    EXPECT_EQ(m_view->fLinksMatchingWords[1], "bbb ccccc");
    // The first rectangle takes in the space after "bbb", up to the tenth character: 5 + 10 * 7 =
    // 75.
    EXPECT_EQ(QList<int>({m_view->fLinksR1Top[1], m_view->fLinksR1Left[1], m_view->fLinksR1Right[1]}),
              QList<int>({0, 5 + 6 * 7, 5 + 10 * 7}));
    // The rest is on the second line, 16 to 32. Its left edge is 1, not the text's 5, and "ccccc"
    // ends at 40.
    EXPECT_EQ(QList<int>({m_view->fLinksR2Top[1], m_view->fLinksR2Left[1], m_view->fLinksR2Bottom[1],
                          m_view->fLinksR2Right[1]}),
              QList<int>({16, 1, 32, 5 + 5 * 7}));
}

TEST_F(TopicViewTest, ActionLinksAreBlueOnlyWithAKindHere)
{
    m_doc->fActionCount = 2;
    m_doc->fActionTitle[1] = "Runs";
    m_doc->fActionMacOSXAction[1] = 9;
    m_doc->fActionTitle[2] = "Windows only";
    // The second action has a kind for Windows alone. The fixture's check accepts both, so the
    // colour depends on these fields.
    m_doc->fActionWindowsAction[2] = 9;
    const auto runs = show("%A[go//1] %A[no//2]");
    ASSERT_EQ(m_view->fActionRefCount, 2);
    EXPECT_EQ(m_view->fActionRefsActionID[1], 1);
    EXPECT_EQ(m_view->fActionRefsActionID[2], 2);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].colour, kBlue);
    EXPECT_EQ(runs[2].colour, kBlack);
    EXPECT_EQ(m_view->fActionRefsR1Right[2], 5 + 5 * 7);
}

TEST_F(TopicViewTest, UnderlinesFollowTheDocumentSettings)
{
    const auto curves = [this] {
        int n = 0;
        for (const auto &shape : m_view->fObjects->items())
            n += dynamic_cast<const platform::CurveShape *>(shape.get()) != nullptr;
        return n;
    };
    show("%@[a] %A[b//1]");
    EXPECT_EQ(curves(), 0);
    m_doc->fUnderlineLinks = true;
    show("%@[a] %A[b//1]");
    EXPECT_EQ(curves(), 1);
    m_doc->fUnderlineActions = true;
    show("%@[a] %A[b//1]");
    EXPECT_EQ(curves(), 2);
}

TEST_F(TopicViewTest, OnlyAHundredLinksGetRectangles)
{
    QString body;
    // One link more than the table takes: the count stops at 100, and slot 100 is the last one
    // filled.
    for (int i = 0; i < 101; ++i)
        body += "%@[w]\r";
    show(body);
    EXPECT_EQ(m_view->fLinkCount, 100);
    EXPECT_EQ(m_view->fLinksMatchingWords[100], "w");
}

TEST_F(TopicViewTest, PageHeightFollowsTheTopic)
{
    show("");
    // Even an empty topic has one line, and its page is at least as high as the canvas.
    EXPECT_EQ(m_view->fLineCount, 1);
    EXPECT_EQ(m_view->fYPos, 16);
    EXPECT_EQ(m_view->fPicHeight, 100);

    // Twenty carriage returns make 21 lines, the last one empty, so the page is 336 high.
    show(QString("line\r").repeated(20));
    EXPECT_EQ(m_view->fYPos, 21 * 16);
    EXPECT_EQ(m_view->fPicHeight, 21 * 16);
    EXPECT_EQ(m_scroll.value(), 0);
}

TEST(TopicViewPainting, ARealTopicPaintsText)
{
    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->InitHelpFile(host);
    doc->fMacintoshFont = "DejaVu Sans";
    platform::Window window(platform::Window::Frame::Document, "Topic", 400, 300);
    auto &canvas = window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 380, 300);
    auto &scroll = window.add<platform::ScrollBar>("ContentsScrollBar", 380, 0, 15, 300);
    TTopicView view(*doc, [] { return QString(); });
    view.setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
    view.Init(&canvas, &scroll);
    view.LoadTopic("%H[Welcome]\rThis is %B[bold], %I[italic] and %@[a link] in a topic that wraps over more "
                   "than one line of the view.");
    QImage image(380, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.fObjects->paintAt(painter, 0, 0);
    painter.end();
    if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
        image.save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/topic_view.png");
    // Pure blue has a lightness of 127, so solid link ink counts as blue and not as dark.
    int dark = 0, blue = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 380; ++x) {
            const QColor c = image.pixelColor(x, y);
            dark += c.lightness() < 100;
            blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
        }
    EXPECT_GT(dark, 100);
    EXPECT_GT(blue, 10);
}

class FirstLine : public ::testing::TestWithParam<int>
{
};

// Whatever the font and size, no letter of the first line reaches above the canvas, where
// the title stands: painted below a margin, the picture shows no ink in it.
TEST_P(FirstLine, ShowsItsTallestLettersWhole)
{
    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->InitHelpFile(host);
    doc->fMacintoshSize = GetParam();
    // Wide enough to keep the topic on one line at the larger sizes too; the line count asserted
    // below guards this.
    platform::Window window(platform::Window::Frame::Document, "Topic", 800, 300);
    auto &canvas = window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 780, 300);
    auto &scroll = window.add<platform::ScrollBar>("ContentsScrollBar", 780, 0, 15, 300);
    TTopicView view(*doc, [] { return QString(); });
    view.Init(&canvas, &scroll);
    view.LoadTopic("Read first: %B[Bold fjord]");
    ASSERT_EQ(view.fLineCount, 1);
    constexpr int kMargin = 40;
    QImage image(780, 300 + kMargin, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The offset moves the view's top to row 40, so ink above it lands in the image instead of
    // being cut off at the edge.
    view.fObjects->paintAt(painter, 0, kMargin);
    painter.end();
    int above = 0, below = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            (y < kMargin ? above : below) += image.pixelColor(x, y).lightness() < 200;
    // Without this, an empty picture would pass the check on the margin.
    EXPECT_GT(below, 0);
    EXPECT_EQ(above, 0) << "ink above the canvas in " << doc->fMacintoshFont.toStdString();
    // Within its line: the next line's top is not reached.
    int lowest = 0;
    // Rows are scanned downward, so the last hit is the lowest. With a line height of 16, row 15
    // would be the last one allowed.
    for (int y = kMargin; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 200)
                lowest = y - kMargin;
    EXPECT_LT(lowest, view.fLineHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstLine, ::testing::Values(10, 12, 14, 18, 24, 36),
                         [](const auto &info) { return "Size" + std::to_string(info.param); });

} // namespace
