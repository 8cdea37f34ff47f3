// The layout of a topic as a whole: one draw pass where two give the same, and (below) a
// layout done in steps.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/window.h"
#include "tests/view/topic_layout_snapshot.h"
#include "view/topic_view.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Every character 7 pixels wide, every line 12 high (a topic line 16), on a canvas 80 x 100:
// ten characters a line, six lines to a screen.
class TopicLayoutTest : public ::testing::Test
{
protected:
    TopicLayoutTest()
    {
        m_doc = std::make_unique<HelpDocument>();
        m_doc->SetOpeningDefaults(m_host);
        m_doc->InitHelpFile(m_host);
        m_view = std::make_unique<TTopicView>(*m_doc, [] { return QString(); });
        m_view->setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
        m_view->setActionCheck([](std::int32_t) { return true; });
        m_view->Init(&m_canvas, &m_scroll);
    }

    TopicLayoutSnapshot snapshot() const { return snapshotOf(*m_view, m_scroll.maximum()); }

    platform::TextMetricsScope m_metrics{7, 12};
    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    platform::Window m_window{platform::Window::Frame::Document, "Topic", 200, 200};
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 80, 100);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsScrollBar", 80, 0, 15, 100);
    std::unique_ptr<TTopicView> m_view;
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
