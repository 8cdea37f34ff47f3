/*
 * Checks how the topic view lays out and paints a list item, the "%L[...]" tag whose definition is
 * a row of fields joined by "//". Each table row is loaded between two text lines, the view's
 * shapes are flattened to strings, and these are compared in drawing order with the expected ones,
 * together with how far the item pushes the text down. Those tests rely on fixed text metrics, so
 * the expected positions are plain arithmetic on the line height. Two separate tests check that
 * the box follows the canvas width and, with a real font, look at painted pixels.
 */
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/named_colors.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/window.h"
#include "view/topic_view.h"

#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The result is the "#rrggbb" form that the shapes' own colours are printed in, so expected and
// actual strings compare directly.
QString colour(const char *name) { return GeneralLib::GetColorByName(name).name(); }

// A definition from the fields that differ from a plain one: black on white, texts empty,
// flags "0".
QString definition(std::initializer_list<std::pair<int, QString>> fields)
{
    // Slot n - 1 holds field n of the Field enum, so the eighteen defaults must stay in the enum's
    // order.
    QStringList f = {"", "Black", "", "Black", "0", "0", "", "Black", "0", "0", "", "Black", "0", "0", "0", "0", "0",
                     "White"};
    // Field numbers count from 1 and are not checked here: one outside 1 to 18 would index past
    // the list. If a field is given twice, the later value stays.
    for (const auto &[n, value] : fields)
        f[n - 1] = value;
    // Bullet "None" with Text1 "T" begins "None//Black//T//Black//0//0//". A value that itself
    // held "//" would add a field and shift those behind it.
    return f.join("//");
}

// The numbers run without gaps from 1 for Bullet to 18 for BackgroundColor. They are positions in
// the definition, so a name moved or inserted here changes which field each later name sets.
enum Field { Bullet = 1, BulletColor, Text1, Color1, B1, I1, Text2, Color2, B2, I2, Text3, Color3, B3, I3,
             Leading, Inside, Trailing, BackgroundColor };

// One row of the table. Rows are filled by position, so the order of the members matters, and
// fontHeight may be left off the end.
struct ListCase
{
    std::string name;
    QString definition;
    // The shapes of the item, as top, left, bottom, right for rectangles and ovals; texts by
    // their left and top.
    QStringList shapes;
    // How far the item moves the line top.
    int advance;
    int fontHeight = 12; // a topic line is 4 more
};

// Googletest finds this by its argument type and prints the row's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

// The topic is the line "ab", the item, then the line "cd": the item starts at line top 16.
std::vector<ListCase> listCases()
{
    const QString white = colour("White"), blue = colour("Blue"), black = colour("Black");
    // The box reaches from 5 above the first content line to 6 below the last. With the line top
    // at 16 and one line of 16 that is 16 - 5 = 11 to 16 + 16 + 6 = 38. An item without content
    // lines ends at 22.
    const QString box = "rect 11,18,38,80 " + white; // one title line
    // Text starts at 45, leaving room for the bullet; only the bullet "None" moves it to 25. The
    // two dashes mean neither bold nor italic.
    const QString title = "text 'Contents' 45,16 -- " + black;
    return {
        {"NoneBulletIndentsTen", definition({{Bullet, "None"}, {Text1, "Word"}, {BackgroundColor, "Light Gray"}}),
         {"rect 11,18,38,80 " + colour("Light Gray"), "text 'Word' 25,16 -- " + black}, 16},
        {"Dot", definition({{Bullet, "Dot"}, {BulletColor, "Blue"}, {Text1, "Contents"}}),
         {box, "oval 18,25,24,31 " + blue, title}, 16},
        {"Box", definition({{Bullet, "Box"}, {BulletColor, "Blue"}, {Text1, "Contents"}}),
         {box, "rect 18,25,24,31 " + blue, title}, 16},
        {"Bar", definition({{Bullet, "Bar"}, {BulletColor, "Blue"}, {Text1, "Contents"}}),
         {box, "rect 20,23,22,33 " + blue, title}, 16},
        {"Plus", definition({{Bullet, "Plus"}, {BulletColor, "Blue"}, {Text1, "Contents"}}),
         {box, "rect 20,23,22,33 " + blue, "rect 16,27,26,29 " + blue, title}, 16},
        {"Check", definition({{Bullet, "Check"}, {BulletColor, "Blue"}, {Text1, "Contents"}}),
         {box, "line 25,21 28,24 " + blue, "line 28,24 33,16 " + blue, title}, 16},
        {"BulletNamesIgnoreCase", definition({{Bullet, "pLUS"}, {BulletColor, "blue"}, {Text1, "Contents"}}),
         {box, "rect 20,23,22,33 " + blue, "rect 16,27,26,29 " + blue, title}, 16},
        {"UnknownBulletKeepsTheWideIndent", definition({{Bullet, "Star"}, {Text1, "Contents"}}), {box, title}, 16},
        {"EmptyBulletKeepsTheWideIndent", definition({{Text1, "Contents"}}), {box, title}, 16},
        {"SecondTextFollowsTheFirstInItsOwnStyle",
         definition({{Bullet, "None"}, {Text1, "One"}, {Color1, "Red"}, {B1, "1"}, {Text2, "Two"},
                     {Color2, "Blue"}, {I2, "1"}, {Color3, "Red"}, {B3, "1"}}),
         {"rect 11,18,38,80 " + white, "text 'One' 25,16 b- " + colour("Red"), "text ' - Two' 46,16 -i " + blue},
         16},
        {"UnknownColoursAreWhite",
         definition({{Bullet, "Box"}, {BulletColor, "Ultramarine"}, {Text1, "Contents"}, {Color1, "Nope"},
                     {BackgroundColor, "0.0.255"}}),
         {box, "rect 18,25,24,31 " + white, "text 'Contents' 45,16 -- " + white}, 16},
        {"SecondTextAloneIsNotShown", definition({{Bullet, "Dot"}, {Text2, "Two"}}),
         {"rect 11,18,22,80 " + white, "oval 18,25,24,31 " + black}, 0},
        {"EmptyDefinitionIsAWhiteBox", "", {"rect 11,18,22,80 " + white}, 0},
        {"EmptyColourNamesAreWhite",
         definition({{Bullet, "Dot"}, {BulletColor, ""}, {Text1, "Contents"}, {Color1, ""}, {BackgroundColor, ""}}),
         {box, "oval 18,25,24,31 " + white, "text 'Contents' 45,16 -- " + white}, 16},
        {"BodyLinesWithoutATitleTakeNoHalfLine",
         definition({{Bullet, "None"}, {Text3, "a|b"}, {Color3, "Blue"}, {I3, "1"}, {Inside, "1"}}),
         {"rect 11,18,54,80 " + white, "text 'a' 25,16 -i " + blue, "text 'b' 25,32 -i " + blue}, 32},
        {"TitleBodyAndHalfLine", definition({{Bullet, "None"}, {Text1, "T"}, {Text3, "a|b"}, {Inside, "1"}}),
         {"rect 11,18,78,80 " + white, "text 'T' 25,16 -- " + black, "text 'a' 25,40 -- " + black,
          "text 'b' 25,56 -- " + black},
         3 * 16 + 8},
        {"TrailingBarStillTakesALine", definition({{Bullet, "None"}, {Text3, "a|"}}),
         {"rect 11,18,54,80 " + white, "text 'a' 25,16 -- " + black, "text '' 25,32 -- " + black}, 32},
        {"LeadingAndTrailingLinesAreOutsideTheBox",
         definition({{Bullet, "None"}, {Text1, "T"}, {Leading, "1"}, {Trailing, "1"}}),
         {"rect 27,18,54,80 " + white, "text 'T' 25,32 -- " + black}, 48},
        {"OddLineHeightRoundsTheHalfLineDown",
         definition({{Bullet, "None"}, {Text1, "T"}, {Text3, "a"}, {Inside, "1"}}),
         {"rect 12,18,65,80 " + white, "text 'T' 25,17 -- " + black, "text 'a' 25,42 -- " + black}, 17 + 8 + 17,
         13},
        {"LinesAreNeverWrapped", definition({{Bullet, "None"}, {Text3, "a body line far wider than the page"}}),
         {"rect 11,18,38,80 " + white, "text 'a body line far wider than the page' 25,16 -- " + black}, 16},
    };
}

// Builds a fresh document, window and view for each row. Members are initialised in the order they
// are declared and before the constructor body, so the metrics are in force and the canvas exists
// by the time the view is set up.
class ListItemBlockTest : public ::testing::TestWithParam<ListCase>
{
protected:
    ListItemBlockTest()
    {
        m_doc = std::make_unique<HelpDocument>();
        m_doc->SetOpeningDefaults(m_host);
        m_doc->InitHelpFile(m_host);
        m_view = std::make_unique<TTopicView>(*m_doc, [] { return QString(); });
        m_view->Init(&m_canvas, &m_scroll);
    }

    // Every shape but the first line's text, the item's shapes first.
    QStringList shapes() const
    {
        QStringList shapes;
        const auto &items = m_view->fObjects->items();
        for (std::size_t i = 1; i < items.size(); ++i) {
            const platform::Shape *shape = items[i].get();
            // The first cast that succeeds decides how a shape is written. A shape that matches
            // none of the four kinds adds no string, so the comparison would not notice it.
            if (const auto *o = dynamic_cast<const platform::OvalShape *>(shape)) {
                // Ovals are stored by centre and full size. A dot 6 wide and high at (28, 21)
                // comes back as left 25 and top 18, which prints as "oval 18,25,24,31".
                const int left = int(o->x) - int(o->width) / 2, top = int(o->y) - int(o->height) / 2;
                shapes << QString("oval %1,%2,%3,%4 %5")
                              .arg(top)
                              .arg(left)
                              .arg(top + int(o->height))
                              .arg(left + int(o->width))
                              .arg(o->fillColor.name());
            } else if (const auto *r = dynamic_cast<const platform::RectangleShape *>(shape)) {
                // A frame is 2 narrower than its rectangle; its centre is rounded down.
                const int left = int(r->x) - (int(r->width) + 2) / 2, top = int(r->y) - (int(r->height) + 2) / 2;
                // The one-line box is stored with centre (49, 24), width 60 and height 25. Left is
                // 49 - 62 / 2 = 18 and top is 24 - 27 / 2 = 11, where the integer division makes
                // up for the centre having been rounded down; right and bottom are then 80 and 38.
                shapes << QString("rect %1,%2,%3,%4 %5")
                              .arg(top)
                              .arg(left)
                              .arg(top + int(r->height) + 2)
                              .arg(left + int(r->width) + 2)
                              .arg(r->fillColor.name());
            } else if (const auto *c = dynamic_cast<const platform::CurveShape *>(shape)) {
                // Lines give x before y, unlike the rectangles, and take their colour from the
                // border since they have no area to fill.
                shapes << QString("line %1,%2 %3,%4 %5").arg(c->x).arg(c->y).arg(c->x2).arg(c->y2).arg(
                    c->borderColor.name());
            } else if (const auto *s = dynamic_cast<const platform::StringShape *>(shape)) {
                // A text is stored by its centre. The 7 must equal the character width given to
                // m_metrics: "Contents" is 56 wide, so a centre at 73 gives a left end of 45. At
                // text size 12, half of 12 + 6 takes a centre at 25 back to the line top 16.
                shapes << QString("text '%1' %2,%3 %4%5 %6")
                              .arg(s->text)
                              .arg(int(s->x) - 7 * int(s->text.size()) / 2)
                              .arg(int(s->y) - (s->textSize + 6) / 2)
                              .arg(s->bold ? "b" : "-", s->italic ? "i" : "-")
                              .arg(s->fillColor.name());
            }
        }
        return shapes;
    }

    // Declared first, so the fixed metrics of 7 pixels a character outlast the view and all its
    // layouts.
    platform::TextMetricsScope m_metrics{7, GetParam().fontHeight};
    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    platform::Window m_window{platform::Window::Frame::Document, "Topic", 200, 200};
    // The width of 80 is the right edge of the item boxes in the table. Both controls are made
    // through m_window, which must therefore be declared before them.
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 80, 100);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsScrollBar", 80, 0, 15, 100);
    // Declared last and so destroyed first, while the document, canvas and scroll bar it was given
    // still exist.
    std::unique_ptr<TTopicView> m_view;
};

TEST_P(ListItemBlockTest, DrawsTheItemBelowItsLine)
{
    const ListCase &c = GetParam();
    // The "ab" line puts the item at a line top other than zero, so an offset that was left out
    // would show.
    m_view->LoadTopic("ab\r%L[" + c.definition + "]\rcd");
    const int line = c.fontHeight + 4;
    // The text after the item starts at the left margin below it, plain and black.
    const QString after = QString("text 'cd' 5,%1 -- #000000").arg(line + c.advance);
    EXPECT_EQ(shapes(), c.shapes + QStringList{after});
    // The two text lines and the item add up: for TitleBodyAndHalfLine 2 * 16 + 56 = 88.
    EXPECT_EQ(m_view->fYPos, 2 * line + c.advance);
    // An item registers neither a link nor an action, whatever its texts are.
    EXPECT_EQ(m_view->fLinkCount + m_view->fActionRefCount, 0);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ListItems, ListItemBlockTest, ::testing::ValuesIn(listCases()),
                         [](const auto &info) { return info.param.name; });

// After the canvas changes width, the next layout takes the box to the new right edge at once,
// not to that of the page the layout before left.
TEST(ListItemWidth, TheBoxReachesTheRightEdgeOfTheCanvasOfItsLayout)
{
    platform::TextMetricsScope metrics{7, 12};
    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->InitHelpFile(host);
    platform::Window window(platform::Window::Frame::Document, "Topic", 300, 200);
    auto &canvas = window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 80, 100);
    auto &scroll = window.add<platform::ScrollBar>("ContentsScrollBar", 80, 0, 15, 100);
    TTopicView view(*doc, [] { return QString(); });
    view.Init(&canvas, &scroll);
    const QString topic = "%L[" + definition({{Bullet, "None"}, {Text1, "Word"}}) + "]";
    // This first layout, at a width of 80, leaves behind a page of another width than the ones
    // tried next.
    view.LoadTopic(topic);
    // One width is larger than the one before and one smaller. A box that used the earlier page
    // would end at 80 in the first round and at 140 in the second.
    for (const int width : {140, 60}) {
        SCOPED_TRACE(width);
        canvas.setWidth(width);
        view.LoadTopic(topic);
        // The topic holds nothing but the item, so its box is the first shape.
        const auto *box = dynamic_cast<const platform::RectangleShape *>(view.fObjects->at(0).get());
        ASSERT_NE(box, nullptr);
        // A frame is 2 narrower than its rectangle; its centre is rounded down.
        const int left = int(box->x) - (int(box->width) + 2) / 2;
        EXPECT_EQ(left + int(box->width) + 2, width);
    }
}

// With a real font: each bullet shows in its colour on its box, and the text after the items
// clears them. VELTORINE_SAVE_RENDERINGS names a folder to keep the picture in.
TEST(ListItemPainting, ItemsOfEveryBulletPaint)
{
    // No metrics scope is set here, so text is measured with the real font. The checks below
    // therefore take line positions from fLineHeight and fYPos instead of fixed numbers.
    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->InitHelpFile(host);
    doc->fMacintoshFont = "DejaVu Sans";
    doc->fMacintoshSize = 13;
    platform::Window window(platform::Window::Frame::Document, "Topic", 420, 520);
    auto &canvas = window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 400, 520);
    auto &scroll = window.add<platform::ScrollBar>("ContentsScrollBar", 400, 0, 15, 520);
    TTopicView view(*doc, [] { return QString(); });
    view.Init(&canvas, &scroll);

    // The three arrays run in parallel: entry i of each describes item i, and the loop below
    // counts on six entries in all of them.
    const char *bullets[] = {"Dot", "Box", "Bar", "Plus", "Check", "None"};
    const char *colours[] = {"Blue", "Red", "Dark Green", "Dark Purple", "Green", "Black"};
    const char *backgrounds[] = {"Light Blue", "Light Yellow", "Light Green", "Light Purple", "Off White", "Gray"};
    QString body = "%H[Getting around]\r";
    // Even items get two body lines and odd ones a single line; only the second item has the half
    // line between title and body.
    for (int i = 0; i < 6; ++i)
        body += "%L[" +
                definition({{Bullet, bullets[i]}, {BulletColor, colours[i]}, {Text1, QString(bullets[i]) + " bullet"},
                            {B1, "1"}, {Text2, "with a second text"}, {Color2, "Dark Gray"}, {I2, "1"},
                            {Text3, i % 2 ? "One body line" : "First body line|Second body line"},
                            {Color3, "Dark Blue"}, {Inside, i == 1 ? "1" : "0"}, {Trailing, "1"},
                            {BackgroundColor, backgrounds[i]}}) +
                "]\r";
    body += "And the text after the list.";
    view.LoadTopic(body);

    // Stops here if the content is taller than the image, because the scan of the last line would
    // then read pixels outside it.
    ASSERT_LT(view.fYPos, 520);
    QImage image(400, 520, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.fObjects->paintAt(painter, 0, 0);
    // The painter must let go of the image before it is saved and its pixels are read.
    painter.end();
    if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
        image.save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/list_items.png");

    // The first item's line top is one topic line down; its dot's middle and its box's right end.
    const int top = view.fLineHeight;
    // The dot covers x 25 to 31, so 28 is its middle, and its centre lies 5 below the item's line
    // top.
    EXPECT_EQ(image.pixelColor(28, top + 5), GeneralLib::GetColorByName("Blue"));
    EXPECT_EQ(image.pixelColor(390, top + 5), GeneralLib::GetColorByName("Light Blue"));
    // Nothing of the boxes left of them.
    EXPECT_EQ(image.pixelColor(10, top + 5), QColor(Qt::white));
    int dark = 0;
    // Scans the band of the last text line, which ends at fYPos. A box reaching down over the text
    // would hide the dark pixels counted here.
    for (int y = view.fYPos - view.fLineHeight; y < view.fYPos; ++y)
        for (int x = 5; x < 200; ++x)
            dark += image.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 50) << "the last line's text, " << view.fYPos << " " << view.fLineHeight;
}

} // namespace
