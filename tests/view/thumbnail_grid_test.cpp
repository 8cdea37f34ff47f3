// The image library's thumbnail grid: where each picture goes, how it is scaled and labelled,
// which picture a click selects, and how tall the page is.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/window.h"
#include "tests/view/view_click.h"
#include "view/image_block_pictures.h"
#include "view/thumbnail_grid.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One library entry for a test. The defaults keep the tables short: {5} is a decoded 50 x 50
// picture in slot 5, and {3, 400, 200, false} is one whose size is known but whose image has not
// arrived.
struct Picture
{
    int slot;
    int width = 50;
    int height = 50;
    bool decoded = true;
};

// Slots 1 to n, each 50 x 50 and decoded.
std::vector<Picture> pictures(int n)
{
    std::vector<Picture> all;
    for (int slot = 1; slot <= n; ++slot)
        all.push_back({slot});
    return all;
}

// Labels are 6 pixels a character; the canvas is 940 x 300, room for eight columns.
class ThumbnailGridFixture : public ::testing::Test
{
protected:
    ThumbnailGridFixture()
    {
        m_doc = std::make_unique<HelpDocument>();
        m_doc->SetOpeningDefaults(m_host);
        m_doc->InitHelpFile(m_host);
        m_view = std::make_unique<TImageView>(*m_doc);
    }

    // As the image library binds it.
    void bind(const std::vector<Picture> &library, int canvasHeight = 300)
    {
        for (const Picture &p : library)
            add(p);
        m_canvas.setBounds(0, 0, 940, canvasHeight);
        m_view->IView(nullptr, &m_scroll, &m_canvas, 1, 1);
        m_view->fSelected = 0;
        m_view->AdjustSize();
    }

    // Fills the document's slot arrays directly and leaves the view alone, so a picture added
    // after bind() shows in the page size at the next AdjustSize.
    void add(const Picture &p)
    {
        m_doc->fImagePixelString[p.slot] = QStringLiteral("stored");
        m_doc->fImageX[p.slot] = p.width;
        m_doc->fImageY[p.slot] = p.height;
        m_doc->fImage[p.slot] = QImage();
        m_doc->fImageLoading[p.slot] = !p.decoded; // still with the loader
        if (p.decoded) {
            m_doc->fImage[p.slot] = QImage(p.width, p.height, QImage::Format_ARGB32);
            m_doc->fImage[p.slot].fill(Qt::darkCyan);
        }
        // The count is the highest slot, not the number of pictures: slots 1, 2 and 5 give 5, so a
        // loop up to it has to pass over the free 3 and 4.
        m_doc->fImageCount = std::max(m_doc->fImageCount, p.slot);
    }

    // Writes the view's shapes as text in list order, which lets a case check stacking as well as
    // position: the frame comes before the picture it lies under. Text is turned from its centre
    // to its top left corner: 'ID = 1' is 36 pixels wide, so a centre of x = 66 reads 48. Pictures
    // and frames keep their centre.
    QStringList shapes() const
    {
        QStringList all;
        for (const auto &shape : m_view->fObjects->items()) {
            if (const auto *t = dynamic_cast<const platform::StringShape *>(shape.get()))
                all << QStringLiteral("'%1' %2,%3 %4")
                           .arg(t->text)
                           .arg(t->x - platform::textWidth(t->font(), t->text) / 2)
                           .arg(t->y - (t->textSize + 6) / 2)
                           .arg(t->fillColor.name());
            else if (const auto *p = dynamic_cast<const platform::PixmapShape *>(shape.get()))
                all << QStringLiteral("picture %1x%2 centred %3,%4 scale %5")
                           .arg(p->image.width())
                           .arg(p->image.height())
                           .arg(p->x)
                           .arg(p->y)
                           .arg(p->scale);
            else if (const auto *r = dynamic_cast<const platform::RectangleShape *>(shape.get()))
                all << QStringLiteral("frame %1x%2 centred %3,%4 %5")
                           .arg(r->width)
                           .arg(r->height)
                           .arg(r->x)
                           .arg(r->y)
                           .arg(r->borderColor.name());
            else
                all << QStringLiteral("other");
        }
        return all;
    }

    // Declared first so the fixed character size is in force before the window and the view are
    // built, and until they are gone.
    platform::TextMetricsScope m_metrics{6, 16};
    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    platform::Window m_window{platform::Window::Frame::Document, "Image Library", 1000, 600};
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ImageCanvas", 0, 0, 940, 300);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ImageScrollBar", 940, 0, 15, 300);
    // Declared last and so destroyed first: it is built on the document and is handed the
    // addresses of the scroll bar and canvas above.
    std::unique_ptr<TImageView> m_view;
};

struct DrawCase
{
    std::string name;
    std::vector<Picture> library;
    int selected;
    QStringList shapes;
};

// GoogleTest finds this by argument type and prints the case name in a failure, in place of raw
// bytes.
void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.name; }

class ThumbnailGridDraw : public ThumbnailGridFixture, public ::testing::WithParamInterface<DrawCase>
{
};

// The scale expected is 100 over the longer side, at most 1: 400 x 200 gives 100 / 400 = 0.25 and
// 60 x 80 stays at 1. The placeholder is drawn at 1 whatever size the slot states.
TEST_P(ThumbnailGridDraw, DrawsEachPictureInUseInItsCell)
{
    bind(GetParam().library);
    // Set after bind, which clears the selection; the redraw then brings the frame in.
    m_view->fSelected = GetParam().selected;
    m_view->ForceRedraw();
    EXPECT_EQ(shapes(), GetParam().shapes);
}

// Cell (r, c) holds its picture area 116c - 100 .. 116c by 116r - 100 .. 116r, centred on
// (116c - 50, 116r - 50); "ID = n" is 36 pixels wide and 60 below the centre.
const DrawCase kDrawCases[] = {
    {"NothingInUseDrawsNothing", {}, 0, {}},
    {"FreeSlotsLeaveNoHole", {{1}, {2}, {5}}, 0,
     {"picture 50x50 centred 66,66 scale 1", "'ID = 1' 48,126 #000000", "picture 50x50 centred 182,66 scale 1",
      "'ID = 2' 164,126 #000000", "picture 50x50 centred 298,66 scale 1", "'ID = 5' 280,126 #000000"}},
    {"WidePictureScaledToFit", {{1, 400, 200}}, 0,
     {"picture 400x200 centred 66,66 scale 0.25", "'ID = 1' 48,126 #000000"}},
    {"TallPictureScaledToFit", {{1, 50, 400}}, 0,
     {"picture 50x400 centred 66,66 scale 0.25", "'ID = 1' 48,126 #000000"}},
    {"SmallPictureNeverEnlarged", {{1, 60, 80}}, 0,
     {"picture 60x80 centred 66,66 scale 1", "'ID = 1' 48,126 #000000"}},
    {"PictureStillLoadingShowsThePlaceholderUnscaled", {{3, 400, 200, false}}, 0,
     {QStringLiteral("picture %1x%2 centred 66,66 scale 1").arg(pictureloading().width()).arg(pictureloading().height()),
      "'ID = 3' 48,126 #000000"}},
    {"NinthPictureOpensTheSecondRow", pictures(9), 0,
     [] {
         // Column 8 centres on 116 * 8 - 50 = 878 and its label starts 18 further left, half of
         // 36, at 860. Picture 9 returns to column one, 116 pixels lower.
         QStringList s;
         for (int c = 1; c <= 8; ++c)
             s << QStringLiteral("picture 50x50 centred %1,66 scale 1").arg(116 * c - 50)
               << QStringLiteral("'ID = %1' %2,126 #000000").arg(c).arg(116 * c - 68);
         return s << "picture 50x50 centred 66,182 scale 1" << "'ID = 9' 48,242 #000000";
     }()},
    // One pixel outside the picture area, blue, under the thumbnail.
    {"SelectedPictureFramedBeneath", {{1}, {4}}, 4,
     {"picture 50x50 centred 66,66 scale 1", "'ID = 1' 48,126 #000000", "frame 100x100 centred 182,66 #0000ff",
      "picture 50x50 centred 182,66 scale 1", "'ID = 4' 164,126 #000000"}},
    {"SelectionOfAFreeSlotShowsNoFrame", {{1}}, 2, {"picture 50x50 centred 66,66 scale 1", "'ID = 1' 48,126 #000000"}},
};

INSTANTIATE_TEST_SUITE_P(ThumbnailGrid, ThumbnailGridDraw, ::testing::ValuesIn(kDrawCases),
                         [](const auto &info) { return info.param.name; });

struct ClickCase
{
    std::string name;
    std::vector<Picture> library;
    // The point on the canvas. The tables use at most 16 pictures, two rows or 248 pixels on a
    // canvas of 300, so nothing is scrolled and it is the page point too.
    int x, y;
    int selected;
};

void PrintTo(const ClickCase &c, std::ostream *os) { *os << c.name; }

class ThumbnailGridClick : public ThumbnailGridFixture, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(ThumbnailGridClick, SelectsThePictureOfTheCellOrNone)
{
    bind(GetParam().library);
    // Something is selected beforehand, so the cases that expect 0 show that a click on no picture
    // clears the selection.
    m_view->fSelected = 1;
    m_view->MouseDown(GetParam().x, GetParam().y);
    EXPECT_EQ(m_view->fSelected, GetParam().selected);
    // The selection shows at once: a frame exactly when something is selected.
    const bool framed = shapes().filter("frame").size() == 1;
    EXPECT_EQ(framed, GetParam().selected != 0);
}

// Row bands start 16 pixels down (a label belongs to the picture above it); column bands at 0.
const ClickCase kClickCases[] = {
    {"NoPicturesSelectNothing", {}, 60, 60, 0},
    {"InsideAPicture", pictures(3), 182, 66, 2},
    {"FreeSlotsLeaveNoHole", {{1}, {2}, {5}}, 298, 66, 5},
    {"LabelBelongsToThePictureAbove", pictures(16), 66, 131, 1},
    {"RowTwoStartsBelowTheLabel", pictures(16), 66, 132, 9},
    {"LastPixelOfColumnOne", pictures(16), 115, 20, 1},
    {"FirstPixelOfColumnTwo", pictures(16), 116, 20, 2},
    {"AboveAndLeftOfTheFirstPicture", pictures(16), 0, 0, 1},
    {"RightOfTheLastColumnTakesTheLastPicture", pictures(3), 700, 50, 3},
    {"BelowTheLastRowTakesTheLastRow", pictures(10), 130, 900, 10},
    {"EmptyCellOfTheLastRowSelectsNothing", pictures(10), 300, 150, 0},
    {"FarRightOfTheLastRowSelectsNothing", pictures(10), 5000, 150, 0},
};

// Counted from zero, the column is x / 116 and the row (y - 16) / 116, both held to the columns
// and rows in use. Three pictures use three columns, so x = 700 falls back to the third. Ten use
// all eight, so x = 5000 falls back to column eight of row two, an empty cell.
INSTANTIATE_TEST_SUITE_P(ThumbnailGrid, ThumbnailGridClick, ::testing::ValuesIn(kClickCases),
                         [](const auto &info) { return info.param.name; });

class ThumbnailGridTest : public ThumbnailGridFixture
{
};

TEST_F(ThumbnailGridTest, PageIsAsTallAsTheRowsOrTheCanvas)
{
    // The height is 116 a row plus 16, but not less than the canvas: one row gives 132 over a
    // canvas of 100.
    bind({}, 100);
    EXPECT_EQ(m_view->fPicHeight, 132) << "no pictures still take one row";
    EXPECT_EQ(m_view->fPicWidth, 940);

    for (const Picture &p : pictures(9))
        add(p);
    // Nine pictures take two rows, 2 * 116 + 16 = 248, and the scroll range is what the 100 pixel
    // canvas cannot show, 148.
    m_view->AdjustSize();
    EXPECT_EQ(m_view->fPicHeight, 248);
    EXPECT_EQ(m_scroll.maximum(), 148);

    m_canvas.setBounds(0, 0, 940, 400);
    m_view->AdjustSize();
    EXPECT_EQ(m_view->fPicHeight, 400);
    EXPECT_EQ(m_scroll.maximum(), 0);

    m_canvas.setBounds(0, 0, 700, 400);
    m_view->AdjustSize();
    EXPECT_EQ(m_view->fPicWidth, 940) << "a narrower canvas alone does not change the page";
}

TEST_F(ThumbnailGridTest, RedrawShowsThePictureOnceDecoded)
{
    bind({{1, 400, 200, false}});
    ASSERT_TRUE(shapes().at(0).startsWith(QStringLiteral("picture %1x").arg(pictureloading().width())));

    // The loading flag that add() raised is not lowered here, so the redraw has to go by the image
    // being present. The pixels stay unset because the shapes are compared by size and place.
    m_doc->fImage[1] = QImage(400, 200, QImage::Format_ARGB32);
    m_view->ForceRedraw();
    EXPECT_EQ(shapes(), QStringList({"picture 400x200 centred 66,66 scale 0.25", "'ID = 1' 48,126 #000000"}))
        << "the shapes are rebuilt, not added to";
}

TEST_F(ThumbnailGridTest, ClicksGoThroughTheScrolledCanvas)
{
    bind(pictures(24), 200);
    ASSERT_EQ(m_scroll.maximum(), 116 * 3 + 16 - 200);
    // Scrolled by 364 - 200 = 164, the click at canvas y = 100 lands at page y = 264, and (264 -
    // 16) / 116 = 2 is the third row. Without the offset the same point would select picture 1.
    m_scroll.setValue(m_scroll.maximum());
    clickView(*m_view, 66, 100);
    EXPECT_EQ(m_view->fSelected, 17) << "the first picture of row three";
}

} // namespace
