// Topics with image blocks and the thumbnail grid painted with real fonts. With
// VELTORINE_SAVE_RENDERINGS set to a folder, each painting is saved there as a PNG to look at.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/attribute_string.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/vector_shapes.h"
#include "platform/window.h"
#include "view/thumbnail_grid.h"
#include "view/topic_view.h"

#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A picture that shows its own frame and orientation: a gradient with a dark border and a
// light square in its top-left quarter.
QImage samplePicture(int width, int height, QColor tint)
{
    // A new QImage holds uninitialised pixels, so the loops have to write the whole area; a
    // skipped pixel would show garbage in the page.
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool border = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            // Integer division sets the bounds: a 120 x 80 picture gets its light square at x 16
            // to 39 and y 11 to 25. Being off centre, it makes a flipped or turned picture easy to
            // spot.
            const bool mark = x > width / 8 && x < width / 3 && y > height / 8 && y < height / 3;
            // Brightness rises from 60 at the top-left corner to just below 180 at the opposite
            // one: for 120 x 80 the last pixel gives 60 + 120 * 198 / 200 = 178. Multiplying
            // before dividing matters, since the integer quotient alone would be 0 throughout.
            const int shade = 60 + 120 * (x + y) / (width + height);
            picture.setPixelColor(x, y, border ? QColor(30, 30, 30)
                                        : mark  ? QColor(250, 250, 220)
                                                : QColor(tint.red() * shade / 255, tint.green() * shade / 255,
                                                         tint.blue() * shade / 255));
        }
    return picture;
}

// The fields follow the order of ImageTag::attributes(): caption, picture, layout, then colour,
// font, size and the bold, italic and underline flags of the first style, the same seven of the
// second, then alignment, the four outer margins, the inside margin and the hot spots. A field
// added or dropped shifts the meaning of those after it.
QString imageTag(int id, int style, const QString &caption, const QString &alignment,
                 const QString &hotspots = QString())
{
    // Line 1 bold dark blue, later lines plain 11 point grey.
    return "%$[" +
           QStringList{AppConst::AddEscape(caption), QString::number(id), QString::number(style), "Dark Blue", "Default",
                       "0", "1", "0", "0", "Dark Gray", "Default", "11", "0", "1", "0", alignment, "10", "0", "10", "0",
                       "10", hotspots}
               .join("//") +
           "]";
}

// Unlike ImageBlockFixture it installs no TextMetricsScope, so text is measured with the real
// fonts and the tests check relations between shapes instead of exact text positions.
class ImageRendering : public ::testing::Test
{
protected:
    ImageRendering()
    {
        m_doc = std::make_unique<HelpDocument>();
        m_doc->SetOpeningDefaults(m_host);
        m_doc->InitHelpFile(m_host);
        m_doc->fMacintoshFont = "DejaVu Sans";
        m_doc->fMacintoshSize = 13;
        m_doc->fUnderlineActions = true;
        m_doc->fActionCount = 2;
        add(1, samplePicture(120, 80, QColor(90, 160, 255)));
        add(2, samplePicture(60, 110, QColor(255, 170, 60)));
        add(3, samplePicture(300, 90, QColor(110, 220, 120)));
        // Slot 4 has stored data and a size but no QImage, the state of a picture whose decoding
        // has not finished.
        m_doc->fImagePixelString[4] = QStringLiteral("stored");
        m_doc->fImageLoading[4] = true; // still with the loader
        m_doc->fImageX[4] = 100;
        m_doc->fImageY[4] = 60;
        m_doc->fImageCount = 4;
    }

    // Leaves fImageCount alone, so a caller that fills slots past the count has to raise it as
    // well.
    void add(int slot, const QImage &picture)
    {
        m_doc->fImagePixelString[slot] = QStringLiteral("stored");
        m_doc->fImage[slot] = picture;
        m_doc->fImageX[slot] = picture.width();
        m_doc->fImageY[slot] = picture.height();
    }

    // The whole page of the view, painted as the canvas paints it.
    static QImage paint(const TView &view, const QString &name)
    {
        // The page takes its size from the view, so the view's layout must be complete before this
        // runs. The white fill replaces the image's uninitialised pixels.
        QImage page(view.fPicWidth, view.fPicHeight, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        view.fObjects->paintAt(painter, 0, 0);
        // Ending the painter completes the drawing before the page is saved and returned.
        painter.end();
        // QImage::save creates no folders, so the one named has to exist; the result of saving is
        // not checked and does not affect the test.
        if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
            page.save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/" + name + ".png");
        return page;
    }

    // Every picture shows its own pixels, whole: no caption runs into a picture. The hot
    // spots' underlines, which do lie over their pictures, are left out.
    static void expectPicturesUncovered(const TView &view)
    {
        QImage page(view.fPicWidth, view.fPicHeight, QImage::Format_RGB32);
        page.fill(Qt::white);
        platform::ShapeGroup withoutLines;
        // The shapes are shared, not copied, and keep their order, so whatever the view paints
        // over a picture is painted over it here too.
        for (const auto &shape : view.fObjects->items())
            if (!dynamic_cast<const platform::CurveShape *>(shape.get()))
                withoutLines.append(shape);
        QPainter painter(&page);
        withoutLines.paint(painter);
        painter.end();

        int pictures = 0;
        for (const auto &shape : withoutLines.items()) {
            const auto *p = dynamic_cast<const platform::PixmapShape *>(shape.get());
            if (!p)
                continue;
            ++pictures;
            // A PixmapShape is placed by its centre; subtracting half the size gives the corner to
            // copy from. A 120 x 80 picture centred at 65,70 starts at 5,30.
            const int left = int(p->x) - p->image.width() / 2;
            const int top = int(p->y) - p->image.height() / 2;
            // QImage equality also compares the pixel format, hence the conversion to the page's
            // RGB32. A caption or another picture reaching into the rectangle changes its pixels
            // and fails the comparison.
            EXPECT_TRUE(page.copy(left, top, p->image.width(), p->image.height()) ==
                        p->image.convertToFormat(QImage::Format_RGB32))
                << "picture at " << left << "," << top;
        }
        // Without this, a page that lost its pictures would pass, because the loop would have
        // nothing to compare.
        EXPECT_GT(pictures, 0);
    }

    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    platform::Window m_window{platform::Window::Frame::Document, "Topic", 560, 400};
    // The canvas and the scroll bar are references obtained from m_window, so the window has to be
    // declared, and thereby constructed, before them.
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 520, 400);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsScrollBar", 520, 0, 15, 400);
};

TEST_F(ImageRendering, EightLayoutsWithRealFonts)
{
    TTopicView view(*m_doc, [] { return QString(); });
    view.setActionCheck([](std::int32_t) { return true; });
    view.Init(&m_canvas, &m_scroll);
    QString body = "%H[Image blocks]\rEach layout of a picture and its caption, one after another.\r";
    const char *const alignments[] = {"Left", "Center", "Right", "Left", "Center", "Right", "Center", "Center"};
    // Odd layouts use the wide picture 1 and even ones the tall picture 2, so the caption is
    // sometimes the taller part and sometimes the shorter, depending on the fonts.
    for (int style = 1; style <= 8; ++style)
        body += QStringLiteral("Layout %1, %2:\r").arg(style).arg(alignments[style - 1]) +
                imageTag(style % 2 == 0 ? 2 : 1, style,
                         QStringLiteral("Caption line one|second line of style %1|third line").arg(style),
                         alignments[style - 1], "10,10,40,60,1") +
                "\r";
    view.LoadTopic(body + "The end of the topic.");
    view.completeLayout();

    paint(view, "image_blocks_eight_layouts");
    expectPicturesUncovered(view);
    // One hot spot per block, naming action 1 of the document's two, makes one action rectangle
    // for each of the eight layouts.
    EXPECT_EQ(view.fActionRefCount, 8);
}

TEST_F(ImageRendering, WidePictureCaptionsAndPlaceholders)
{
    TTopicView view(*m_doc, [] { return QString(); });
    view.Init(&m_canvas, &m_scroll);
    // Picture 9 lies beyond the library's count of 4 and picture 4 is not decoded, so both blocks
    // draw a placeholder. Placeholders are PixmapShapes too and are therefore included in the
    // check for covered pictures.
    view.LoadTopic("A wide picture with its caption below, centred:\r" +
                   imageTag(3, 8, "A wide picture|drawn at its own size", "Center") +
                   "\rA free slot of the library:\r" + imageTag(9, 1, "No picture here", "Left") +
                   "\rA picture still loading, laid out at its stored size (100 x 60):\r" +
                   imageTag(4, 4, "Loading...|the text below does not move", "Right") + "\rText after the blocks.");
    view.completeLayout();
    paint(view, "image_blocks_placeholders");
    expectPicturesUncovered(view);
}

TEST_F(ImageRendering, ThumbnailGridWithRealFonts)
{
    // Widths run from 40 to 160 and heights from 125 down to 20, so the grid gets pictures both
    // larger and smaller than its 100 pixel picture area.
    for (int slot = 5; slot <= 12; ++slot)
        add(slot, samplePicture(40 + 30 * (slot % 5), 200 - 15 * slot, QColor::fromHsv(30 * slot, 140, 240)));
    m_doc->fImageCount = 12;
    // Clearing the stored string is what frees the slot; its QImage and size stay behind in the
    // document.
    m_doc->fImagePixelString[7].clear(); // a free slot leaves no hole
    platform::Window window(platform::Window::Frame::Document, "Image Library", 960, 400);
    auto &canvas = window.add<platform::Canvas>("ImageCanvas", 0, 0, 940, 300);
    auto &scroll = window.add<platform::ScrollBar>("ImageScrollBar", 940, 0, 15, 300);
    TImageView grid(*m_doc);
    grid.IView(nullptr, &scroll, &canvas, 1, 1);
    grid.fSelected = 3;
    // The size has to be settled before paint(), which makes its page from fPicWidth and
    // fPicHeight.
    grid.AdjustSize();

    const QImage page = paint(grid, "thumbnail_grid");
    // The selection frame shows blue one pixel outside the third cell's picture area, whose
    // pixels run from 116 * 3 - 100 to 116 * 3 - 1.
    EXPECT_EQ(page.pixelColor(116 * 3 - 101, 20), QColor(0, 0, 255));
    EXPECT_EQ(page.pixelColor(116 * 3, 20), QColor(0, 0, 255));
    EXPECT_EQ(page.pixelColor(116 * 3 - 100, 20), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(116 * 3 + 1, 20), QColor(255, 255, 255));
    // Top and bottom edges, sampled halfway across at x 298: the area covers y 16 to 115, so the
    // frame is at y 15 and y 116.
    EXPECT_EQ(page.pixelColor(116 * 3 - 50, 116 - 100 - 1), QColor(0, 0, 255));
    EXPECT_EQ(page.pixelColor(116 * 3 - 50, 116), QColor(0, 0, 255));
}

} // namespace
