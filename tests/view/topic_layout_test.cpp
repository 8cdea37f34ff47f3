// The layout of a topic as a whole: one draw pass where two give the same, and (below) a
// layout done in steps.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/background_task.h"
#include "platform/canvas.h"
#include "platform/yield.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/window.h"
#include "tests/view/topic_layout_snapshot.h"
#include "tests/view/topic_view_fixture.h"
#include "view/topic_view.h"

#include <QCoreApplication>
#include <QTimer>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class TopicLayoutTest : public TopicViewFixture
{
protected:
    TopicLayoutSnapshot snapshot() const { return snapshotOf(*m_view, m_scroll.maximum()); }
};

struct BodyCase
{
    std::string name;
    QString body;
    bool underline;
};

void PrintTo(const BodyCase &c, std::ostream *os) { *os << c.name; }

class OnePassLayout : public TopicLayoutTest, public ::testing::WithParamInterface<BodyCase>
{
};

// A layout draws once where the measuring pass ends with the pen it began with, and twice
// where it does not. Either way its result is what one more draw pass gives, as it was when
// every layout drew twice.
TEST_P(OnePassLayout, EqualsAFurtherDrawPass)
{
    m_doc->fUnderlineLinks = m_doc->fUnderlineActions = GetParam().underline;
    m_view->LoadTopic(GetParam().body);
    const TopicLayoutSnapshot laidOut = snapshot();
    m_view->ForceRedraw();
    EXPECT_EQ(snapshot(), laidOut);
}

const BodyCase kOnePassCases[] = {
    {"StylesLinksAndActions", "aa %B[bold] %@[a link here] and %A[act now//1] %R[red]\r\rend", true},
    {"WithoutUnderlines", "aa %@[a link here] and %A[act now//1]", false},
    {"BoldNeverEnded", "plain then %B[bold to the end", false},
    {"LinkNeverEnded", "plain then %@[link to the end", true},
    {"StyleOnTheLastCharacter", "%I[x]", false},
};

INSTANTIATE_TEST_SUITE_P(TopicLayout, OnePassLayout, ::testing::ValuesIn(kOnePassCases),
                         [](const auto &info) { return info.param.name; });

// A topic long enough to be laid out in steps (more than the canvas and the text laid out at
// once): links, actions, styles, CJK, hyphens, empty lines.
QString longBody(const QString &tail = QString())
{
    QString body;
    for (int n = 0; body.size() < 30000; ++n)
        body += QString(n % 3 == 0 ? "Words %1 and %B[bold] then %@[link %1 words] and well-known %A[act %1//1] "
                                     "text \u4e2d\u6587\u5b57 %I[it]\r\r"
                                   : "Plain words %1 of a paragraph, some hyphen-joined, to wrap.\r")
                    .arg(n);
    return body + tail;
}

struct StepCase
{
    std::string name;
    QString tail;
    bool underline;
};

void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

class SteppedLayout : public TopicLayoutTest, public ::testing::WithParamInterface<StepCase>
{
protected:
    platform::YieldClockScope m_clock; // no step runs unless a test runs it
};

// Laid out in background steps, or finished on demand, a topic ends as one whole draw pass
// leaves it: the same shapes, rectangles, height, page and scroll range.
TEST_P(SteppedLayout, CompleteEqualsAWholeLayout)
{
    m_doc->fUnderlineLinks = m_doc->fUnderlineActions = GetParam().underline;
    const QString body = longBody(GetParam().tail);

    m_view->LoadTopic(body);
    ASSERT_FALSE(m_view->isLayoutComplete());
    platform::runBackgroundTasksToCompletion();
    ASSERT_TRUE(m_view->isLayoutComplete());
    const TopicLayoutSnapshot stepped = snapshot();

    m_view->LoadTopic(body);
    m_view->completeLayout();
    EXPECT_EQ(snapshot(), stepped);

    m_view->ForceRedraw(); // one whole pass from the pen the layout ended with
    EXPECT_EQ(snapshot(), stepped);
    EXPECT_GT(stepped.lineCount, 2000);
    EXPECT_EQ(stepped.pageHeight, stepped.height);
    EXPECT_EQ(stepped.scrollMaximum, stepped.height - 100);
}

const StepCase kStepCases[] = {
    {"Underlined", "", true},
    {"NotUnderlined", "", false},
    {"BoldNeverEnded", "%B[to the end", false},
    {"LinkNeverEnded", "%@[to the end", true},
};

INSTANTIATE_TEST_SUITE_P(TopicLayout, SteppedLayout, ::testing::ValuesIn(kStepCases),
                         [](const auto &info) { return info.param.name; });

// Until the layout is complete, the page, the scroll range and the rectangles a click is
// tested against are those of the lines laid out so far, the start of the whole layout's.
TEST_F(TopicLayoutTest, PartialLayoutCoversWhatIsLaidOut)
{
    platform::YieldClockScope clock;
    m_doc->fUnderlineLinks = true;
    m_view->LoadTopic(longBody());
    ASSERT_FALSE(m_view->isLayoutComplete());
    const TopicLayoutSnapshot partial = snapshot();
    EXPECT_GE(partial.height, 100);
    EXPECT_EQ(partial.pageHeight, partial.height);
    EXPECT_EQ(partial.scrollMaximum, partial.height - 100);
    EXPECT_EQ(m_scroll.value(), 0);

    platform::runBackgroundTasksToCompletion();
    const TopicLayoutSnapshot whole = snapshot();
    EXPECT_LT(partial.height, whole.height);
    ASSERT_GT(partial.links.size(), 1);
    ASSERT_LT(partial.links.size(), whole.links.size());
    // The newest link may go on below the lines laid out.
    EXPECT_EQ(partial.links.mid(0, partial.links.size() - 1), whole.links.mid(0, partial.links.size() - 1));
    EXPECT_EQ(partial.actions.mid(0, partial.actions.size() - 1), whole.actions.mid(0, partial.actions.size() - 1));
    // The text so far is the start of the whole; the finished links are underlined meanwhile.
    QStringList partialText = partial.shapes.filter(QRegularExpression("^text"));
    EXPECT_EQ(partialText, whole.shapes.mid(0, partialText.size()));
    EXPECT_GE(partial.shapes.filter(QRegularExpression("^line")).size(), partial.links.size() - 1);
}

// Whatever needs the whole topic while it is laid out gets it: a redraw finishes the layout,
// and a new topic replaces the one under way.
TEST_F(TopicLayoutTest, RedrawOrNewTopicWhileLayingOut)
{
    platform::YieldClockScope clock;
    m_view->LoadTopic("a %@[short] topic");
    const TopicLayoutSnapshot shortTopic = snapshot();

    m_view->LoadTopic(longBody());
    m_view->ForceRedraw();
    EXPECT_TRUE(m_view->isLayoutComplete());
    EXPECT_GT(m_view->fLineCount, 2000);
    EXPECT_EQ(platform::backgroundTaskCount(), 0);

    m_view->LoadTopic(longBody());
    m_view->LoadTopic("a %@[short] topic");
    EXPECT_TRUE(m_view->isLayoutComplete());
    platform::runBackgroundTasksToCompletion();
    EXPECT_EQ(snapshot(), shortTopic);
}

// An event that lays the topic out anew (the picture loader finishing, a resize) while a
// layout is being drawn waits until that drawing is done: finished on demand, the layout is
// whole, and the new one that follows ends whole too.
TEST_F(TopicLayoutTest, ALayoutAskedForWhileDrawingWaitsForTheDrawing)
{
    platform::YieldClockScope clock;
    m_view->LoadTopic(longBody());
    m_view->completeLayout();
    const TopicLayoutSnapshot whole = snapshot();

    m_view->LoadTopic(longBody());
    int relayouts = 0;
    QTimer::singleShot(0, [this, &relayouts] {
        ++relayouts;
        m_view->AdjustSize();
    });
    clock.advance(1000); // the next yields may run events
    m_view->completeLayout();
    ASSERT_TRUE(m_view->isLayoutComplete());
    EXPECT_EQ(snapshot(), whole);

    for (int i = 0; i < 3; ++i) {
        clock.advance(1000);
        QCoreApplication::processEvents();
    }
    platform::runBackgroundTasksToCompletion();
    EXPECT_EQ(relayouts, 1);
    EXPECT_TRUE(m_view->isLayoutComplete());
    EXPECT_EQ(snapshot(), whole);
}

// An event that lays the topic out anew while its tags are being scanned (the scan fills the
// view's tag tables) waits for the scan: the lines are the topic's, not the tail of its text.
TEST_F(TopicLayoutTest, ALayoutAskedForWhileScanningWaitsForTheScan)
{
    platform::YieldClockScope clock;
    const QString body = QStringLiteral("A list-item tag draws one entry with a bullet, a title and lines of text:"
                                        "%L[Dot//Dark Blue//Open//Black//1//0//a document//Click Open.]");
    m_view->LoadTopic(body);
    const TopicLayoutSnapshot whole = snapshot();

    int relayouts = 0;
    QTimer::singleShot(0, [this, &relayouts] {
        ++relayouts;
        m_view->AdjustSize();
    });
    clock.advance(1000);
    m_view->LoadTopic(body);
    for (int i = 0; i < 3; ++i) {
        clock.advance(1000);
        QCoreApplication::processEvents();
    }
    platform::runBackgroundTasksToCompletion();
    EXPECT_EQ(relayouts, 1);
    EXPECT_TRUE(body.startsWith(m_view->fMemo.line(1))) << m_view->fMemo.line(1).toStdString();
    EXPECT_EQ(snapshot(), whole);
}

// The page of a topic is only its colour: it shows wherever the view scrolls, however tall.
TEST_F(TopicLayoutTest, PageColourShowsWhereverTheViewScrolls)
{
    m_view->SetBackgroundColor(Qt::cyan);
    m_view->LoadTopic(QString("line\r").repeated(40));
    EXPECT_EQ(m_view->fPicHeight, 41 * 16);
    EXPECT_EQ(m_scroll.maximum(), 41 * 16 - 100);
    m_scroll.setValue(300);
    m_canvas.onPaint = [this](platform::Graphics &) {
        m_view->refreshCanvas(0, 0, 80, 100);
        m_view->refreshBackground();
    };
    QImage image(80, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    m_canvas.paintInto(painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(70, 50), QColor(Qt::cyan));
    EXPECT_EQ(image.pixelColor(1, 99), QColor(Qt::cyan));
}

} // namespace
