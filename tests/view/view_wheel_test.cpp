// The wheel and the touchpad over each kind of view move its scroll bar, and the drawing with it.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/window.h"
#include "tests/doubles/recording_view_host.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>

namespace {

// A view of some kind on a 200 x 100 canvas with a vertical bar, its page far taller than
// the canvas; the bar is wired to the view as the main window wires it.
struct Scene
{
    platform::TextMetricsScope metrics{7, 12};
    EchoDocumentHost docHost;
    RecordingViewHost viewHost;
    HelpDocument doc;
    platform::Window window{platform::Window::Frame::Document, QStringLiteral("Wheel"), 300, 200};
    platform::Canvas &canvas = window.add<platform::Canvas>(QStringLiteral("Canvas"), 0, 0, 200, 100);
    platform::ScrollBar &bar = window.add<platform::ScrollBar>(QStringLiteral("Bar"), 200, 0, 15, 100);
    // Declared last and so destroyed first, while the canvas, bar and document it works with still
    // exist.
    std::unique_ptr<TView> view;

    Scene()
    {
        doc.SetOpeningDefaults(docHost);
        doc.InitHelpFile(docHost);
    }

    // To be called once the view exists, and before paint(), which draws through onPaint. The
    // handlers capture this, so the Scene must not move; the makers return it in a unique_ptr,
    // which keeps its address. Without onValueChanged the view would not hear of the bar's moves.
    void wire()
    {
        canvas.setEraseBackground(false);
        canvas.onPaint = [this](platform::Graphics &) {
            view->refreshCanvas(0, 0, canvas.width(), canvas.height());
            view->refreshBackground();
        };
        bar.onValueChanged = [this] { view->ScrollbarYChanged(); };
    }

    QImage paint()
    {
        QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        canvas.paintInto(painter);
        return image;
    }
};

// A page of 1000 pixels with a line every 15. The lines differ in length by y % 200, so scrolling
// by 60, exactly four lines, still changes the picture.
std::unique_ptr<Scene> plainView()
{
    auto s = std::make_unique<Scene>();
    s->view = std::make_unique<TView>();
    s->view->IView(nullptr, &s->bar, &s->canvas, 200, 1000);
    for (int y = 0; y < 1000; y += 15)
        s->view->Line(0, y, y % 200, y);
    return s;
}

// Thirty top-level topics make a page of 30 * 20 + 16 = 616 pixels, which leaves 516 to scroll on
// a canvas of 100.
std::unique_ptr<Scene> treeView(TTreeView::Kind kind)
{
    auto s = std::make_unique<Scene>();
    s->doc.fTopicCount = 30;
    for (std::int32_t t = 1; t <= s->doc.fTopicCount; ++t) {
        s->doc.fTopicTitle[t] = QStringLiteral("Topic %1").arg(t);
        s->doc.fTopicLevel[t] = 0;
    }
    s->viewHost.SetPageControl(kind == TTreeView::Kind::ContentsTree ? 0 : 2);
    auto tree = std::make_unique<TTreeView>(s->doc, s->viewHost, kind);
    tree->Init(&s->canvas, &s->bar);
    s->bar.setLineStep(TTreeView::RowHeight);
    // Keeps the tree within reach under its own type. The reference stays good after the move
    // below, which passes on ownership and leaves the object in place.
    TTreeView &t = *tree;
    s->view = std::move(tree);
    t.RebuildTree();
    return s;
}

// Forty lines, each with its number and up to eight letters, so scrolled pictures differ. The bar
// steps by 1 here, yet a notch must still move 60: the distance is not simply the line step times
// the lines per notch.
std::unique_ptr<Scene> topicView()
{
    auto s = std::make_unique<Scene>();
    auto topic = std::make_unique<TTopicView>(s->doc, [] { return QString(); });
    topic->Init(&s->canvas, &s->bar);
    s->bar.setLineStep(1);
    QString body;
    for (int line = 1; line <= 40; ++line)
        body += QStringLiteral("Line %1 %2\r").arg(line).arg(QString(line % 9, QLatin1Char('x')));
    TTopicView &t = *topic;
    s->view = std::move(topic);
    t.LoadTopic(body);
    return s;
}

struct WheelCase
{
    const char *name;
    std::function<std::unique_ptr<Scene>()> make;
};

void PrintTo(const WheelCase &c, std::ostream *os) { *os << c.name; }

const WheelCase kKinds[] = {
    {"PlainView", plainView},
    {"ContentsTree", [] { return treeView(TTreeView::Kind::ContentsTree); }},
    {"EditOutline", [] { return treeView(TTreeView::Kind::EditOutline); }},
    {"TopicView", topicView},
};

// Sends one wheel event to the canvas; true when the canvas took it.
bool turn(platform::Canvas &canvas, QPoint angle, QPoint pixels = {})
{
    // Qt's constructor takes the pixels before the angle, the reverse of this function's order.
    // sendEvent delivers at once, so the bar can be read as soon as turn() returns.
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), pixels, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas.widget(), &event);
    return event.isAccepted();
}

// Qt reports a full notch as 120; a negative y raises the bar's value.
const QPoint kNotchDown(0, -120);
const QPoint kNotchUp(0, 120);

class ViewWheel : public ::testing::TestWithParam<WheelCase>
{
protected:
    void SetUp() override
    {
        // The setting belongs to the whole application, so TearDown puts it back; later tests
        // would inherit the 3 otherwise.
        m_lines = QApplication::wheelScrollLines();
        QApplication::setWheelScrollLines(3);
        m_scene = GetParam().make();
        m_scene->wire();
        ASSERT_GT(m_scene->bar.maximum(), 200) << "the page is to be far taller than the canvas";
    }
    void TearDown() override { QApplication::setWheelScrollLines(m_lines); }

    int m_lines = 3;
    std::unique_ptr<Scene> m_scene;
};

TEST_P(ViewWheel, NotchMovesTheBarSixtyPixelsAndTheDrawingFollows)
{
    Scene &s = *m_scene;
    const QImage top = s.paint();
    EXPECT_TRUE(turn(s.canvas, kNotchDown));
    EXPECT_EQ(s.bar.value(), 60);
    EXPECT_EQ(s.view->fLastScrollerY, 60);
    const QImage scrolled = s.paint();
    // After 60 pixels the two pictures share 40 rows of the canvas's 100: rows 60 to 99 before are
    // 0 to 39 now.
    EXPECT_EQ(scrolled.copy(0, 0, 200, 40), top.copy(0, 60, 200, 40)) << "the page moved up by 60";
    EXPECT_NE(scrolled, top);

    EXPECT_TRUE(turn(s.canvas, kNotchUp));
    EXPECT_EQ(s.bar.value(), 0);
    EXPECT_EQ(s.paint(), top);
}

TEST_P(ViewWheel, BothEndsHold)
{
    Scene &s = *m_scene;
    turn(s.canvas, kNotchUp);
    EXPECT_EQ(s.bar.value(), 0);

    const int last = s.bar.maximum();
    // Ten short of the end, a notch of 60 must be cut to 10, and the next one must move nothing.
    s.bar.setValue(last - 10);
    turn(s.canvas, kNotchDown);
    EXPECT_EQ(s.bar.value(), last);
    turn(s.canvas, kNotchDown);
    EXPECT_EQ(s.bar.value(), last);
    EXPECT_EQ(s.view->fLastScrollerY, last);
}

INSTANTIATE_TEST_SUITE_P(EachKind, ViewWheel, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<WheelCase> &info) { return std::string(info.param.name); });

// Checks how an event becomes a distance, on the plain view alone. SetUp leaves the lines per
// notch as it finds them, so a test that needs a certain number sets it itself.
class WheelInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_lines = QApplication::wheelScrollLines();
        m_scene = plainView();
        m_scene->wire();
    }
    void TearDown() override { QApplication::setWheelScrollLines(m_lines); }

    int m_lines = 3;
    std::unique_ptr<Scene> m_scene;
};

TEST_F(WheelInput, NotchFollowsTheDesktopsLinesPerNotch)
{
    QApplication::setWheelScrollLines(5);
    turn(m_scene->canvas, kNotchDown);
    EXPECT_EQ(m_scene->bar.value(), 100);
}

// A fine wheel reports eighths of a notch: eight of them make one notch.
TEST_F(WheelInput, PartNotchesAddUp)
{
    QApplication::setWheelScrollLines(3);
    // At 3 lines a notch each part is worth 7.5 pixels. Rounding every one down would end at 56,
    // so the remainder has to carry over.
    for (int i = 0; i < 8; ++i)
        turn(m_scene->canvas, QPoint(0, -15));
    EXPECT_EQ(m_scene->bar.value(), 60);
}

TEST_F(WheelInput, TouchpadMovesByItsPixels)
{
    // The event carries both measures and the pixels win: 7 down, then 3 up, leaves 4.
    turn(m_scene->canvas, kNotchDown / 8, QPoint(0, -7));
    EXPECT_EQ(m_scene->bar.value(), 7);
    turn(m_scene->canvas, kNotchUp / 8, QPoint(0, 3));
    EXPECT_EQ(m_scene->bar.value(), 4);
}

TEST_F(WheelInput, HiddenBarOrNoneTakesNothing)
{
    m_scene->bar.setVisible(false);
    EXPECT_FALSE(turn(m_scene->canvas, kNotchDown));
    EXPECT_EQ(m_scene->bar.value(), 0);

    // Sideways turns find no horizontal bar.
    m_scene->bar.setVisible(true);
    EXPECT_FALSE(turn(m_scene->canvas, QPoint(-120, 0)));
    EXPECT_EQ(m_scene->bar.value(), 0);
}

} // namespace
