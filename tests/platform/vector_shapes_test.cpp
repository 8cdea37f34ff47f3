/*
 * Paints shapes onto small images and reads the pixels back, which pins down where fills, borders,
 * pictures and text land. Most tests take the same path: a shape is set up, often by closed(),
 * painted() draws it on a fresh white sheet, and expectPixels() probes points inside, on and just
 * beyond its edges. Text is judged by the extent or amount of its dark pixels instead, because its
 * exact outline depends on the font. Further tests cover pictures made on demand, groups and their
 * offsets, and text metrics replaced for the length of a scope.
 */
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <numbers>

using namespace platform;

namespace {

const QColor kPaper = Qt::white;
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

QImage paper(int width = 100, int height = 100)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the sheet has to be filled before anything is
    // compared with it.
    image.fill(kPaper);
    return image;
}

QImage painted(const Shape &shape)
{
    QImage image = paper();
    QPainter painter(&image);
    shape.paint(painter);
    return image;
}

struct Probe
{
    int x;
    int y;
    QColor expected;
};

void expectPixels(const QImage &image, const std::vector<Probe> &probes)
{
    // Colours are compared by name, "#rrggbb", which leaves alpha out and makes a failed check
    // readable.
    for (const Probe &p : probes)
        EXPECT_EQ(image.pixelColor(p.x, p.y).name(), p.expected.name()) << "at " << p.x << "," << p.y;
}

// Builds a filled and bordered shape of the given type. x and y are its centre, and width and
// height measure the fill without the border. The shared pointer lets a test also hand the shape
// to a group.
template <class T>
std::shared_ptr<T> closed(double x, double y, double w, double h)
{
    auto shape = std::make_shared<T>();
    shape->x = x;
    shape->y = y;
    shape->width = w;
    shape->height = h;
    shape->fillColor = kRed;
    shape->borderColor = kBlue;
    shape->borderOpacity = 100;
    return shape;
}

// Extent of the pixels darker than mid grey; empty when none.
QRect inkBounds(const QImage &image)
{
    // A default QRect is null, and uniting with a null rectangle gives the other one, so the first
    // dark pixel starts the bounds.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

} // namespace

TEST(VectorShapesTest, RectangleBorderLiesJustOutsideItsSize)
{
    // A 38 x 18 rectangle centred on (40, 20): fill 21..58 x 11..28, border one pixel around.
    const QImage image = painted(*closed<RectangleShape>(40, 20, 38, 18));
    expectPixels(image, {{30, 20, kRed}, {21, 11, kRed}, {58, 28, kRed},
                         {20, 20, kBlue}, {59, 20, kBlue}, {30, 10, kBlue}, {30, 29, kBlue},
                         {19, 20, kPaper}, {60, 20, kPaper}, {30, 9, kPaper}, {30, 30, kPaper}});
}

TEST(VectorShapesTest, OpacityControlsFillAndBorder)
{
    auto rect = closed<RectangleShape>(40, 20, 38, 18);
    // Opacities run from 0 to 100 and act separately: the border is still painted around an
    // invisible fill.
    rect->fillOpacity = 0;
    expectPixels(painted(*rect), {{30, 20, kPaper}, {20, 20, kBlue}});

    rect->fillOpacity = 100;
    rect->borderOpacity = 0;
    expectPixels(painted(*rect), {{30, 20, kRed}, {20, 20, kPaper}});

    // Half red over white leaves red at 255 and brings green from 255 down to about 128; the
    // tolerance allows for rounding.
    rect->fillOpacity = 50;
    const QColor half = painted(*rect).pixelColor(30, 20);
    EXPECT_EQ(half.red(), 255);
    EXPECT_NEAR(half.green(), 128, 2);
}

TEST(VectorShapesTest, ScaleMultipliesSizesNotPosition)
{
    auto rect = closed<RectangleShape>(50, 50, 10, 10);
    rect->borderOpacity = 0;
    // The size becomes 10 * 2 = 20 around an unchanged centre, so the fill runs from 50 - 10 = 40
    // to 59.
    rect->scale = 2;
    expectPixels(painted(*rect), {{40, 40, kRed}, {59, 59, kRed}, {39, 50, kPaper}, {60, 50, kPaper}});
}

TEST(VectorShapesTest, OvalRoundedRectangleAndArc)
{
    auto oval = closed<OvalShape>(50, 50, 40, 20);
    // The paper probes lie inside the 40 x 20 box but in its corners, where only a rectangle would
    // have paint.
    expectPixels(painted(*oval), {{50, 50, kRed}, {32, 50, kRed}, {31, 41, kPaper}, {68, 59, kPaper}});

    auto round = closed<RoundedRectangleShape>(50, 50, 40, 40);
    round->cornerWidth = 20;
    round->cornerHeight = 20;
    // The middles of the left and top edges are filled, while the point at (31, 31) falls in the
    // part the rounded corner leaves out.
    expectPixels(painted(*round), {{50, 50, kRed}, {31, 50, kRed}, {50, 31, kRed}, {31, 31, kPaper}});

    // A quarter turn from the positive x axis toward positive y: the lower right quadrant.
    auto arc = closed<ArcShape>(50, 50, 40, 40);
    arc->startAngle = 0;
    arc->arcAngle = std::numbers::pi / 2;
    // The probes all lie about 14 pixels from the centre, well within the radius of 20, so the
    // angle alone decides which is painted.
    expectPixels(painted(*arc), {{60, 60, kRed}, {40, 40, kPaper}, {60, 40, kPaper}, {40, 60, kPaper}});
}

TEST(VectorShapesTest, CurveCoversItsEndPixels)
{
    CurveShape line;
    line.x = 10;
    line.y = 20;
    line.x2 = 90;
    line.y2 = 20;
    line.borderColor = kBlue;
    // Both end points belong to the line: it covers columns 10 to 90, 81 pixels, and is one pixel
    // thick.
    expectPixels(painted(line), {{10, 20, kBlue}, {50, 20, kBlue}, {90, 20, kBlue},
                                 {9, 20, kPaper}, {91, 20, kPaper}, {50, 19, kPaper}, {50, 21, kPaper}});
}

TEST(VectorShapesTest, FigureFillsItsClosedOutline)
{
    FigureShape figure;
    // Each segment starts where the one before it ended, and the last returns to the start. The
    // slanted side runs where x + y = 100, so (30, 30) is inside and (80, 80) outside.
    figure.addSegment(10, 10, 90, 10);
    figure.addSegment(90, 10, 10, 90);
    figure.addSegment(10, 90, 10, 10);
    figure.fillColor = kRed;
    figure.borderColor = kBlue;
    figure.borderOpacity = 100;
    expectPixels(painted(figure), {{30, 30, kRed}, {50, 10, kBlue}, {10, 50, kBlue}, {80, 80, kPaper}});

    // A figure without segments paints nothing.
    FigureShape none;
    expectPixels(painted(none), {{50, 50, kPaper}});
}

TEST(VectorShapesTest, StringSitsOnItsBaselineCentredOnItsPosition)
{
    StringShape text;
    text.text = QStringLiteral("Hello");
    text.textSize = 20;
    text.fillColor = Qt::black;
    text.x = 50;
    text.y = 50;
    const QRect ink = inkBounds(painted(text));
    ASSERT_FALSE(ink.isEmpty());
    // "Hello" has no letter reaching below the baseline, so its ink ends at y = 50 or above.
    EXPECT_LE(ink.bottom(), 50);
    EXPECT_GE(ink.top(), 30);
    EXPECT_NEAR(ink.center().x(), 50, 2);
    // The ink may differ a little from the measured width, which includes the space beside the
    // letters.
    EXPECT_NEAR(ink.width(), textWidth(text.font(), text.text), 3);

    text.underline = true;
    EXPECT_GT(inkBounds(painted(text)).bottom(), 50);

    text.fillOpacity = 0;
    EXPECT_TRUE(inkBounds(painted(text)).isEmpty());
}

TEST(VectorShapesTest, PixmapIsCentredWithWholePixelHalves)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(kRed);
    PixmapShape pixmap;
    pixmap.image = picture;
    pixmap.x = 50;
    pixmap.y = 50;
    // Half of 10 is 5, so the picture covers 45 to 54. At scale 2 the half is 10 and it covers 40
    // to 59.
    expectPixels(painted(pixmap), {{45, 45, kRed}, {54, 54, kRed}, {44, 44, kPaper}, {55, 55, kPaper}});

    pixmap.scale = 2;
    expectPixels(painted(pixmap), {{40, 40, kRed}, {59, 59, kRed}, {39, 39, kPaper}, {60, 60, kPaper}});
}

// A deferred picture lands where a pixmap of the made picture lands, at any scale and
// opacity; it is made once, on its first paint that can show it, and never for a paint
// that cannot.
TEST(VectorShapesTest, DeferredPictureIsMadeWhenFirstShown)
{
    // The odd height gives 10.5 at scale 1.5, so a difference in rounding between the two shapes
    // would show.
    QImage picture(10, 7, QImage::Format_ARGB32_Premultiplied);
    picture.fill(kRed);
    // One pixel off the centre in another colour reveals a picture that is shifted or mirrored.
    picture.setPixelColor(3, 2, Qt::blue);
    int made = 0;
    for (const double scale : {1.0, 1.5}) {
        PixmapShape pixmap;
        pixmap.image = picture;
        DeferredPixmapShape deferred;
        deferred.make = [&] {
            ++made;
            return picture;
        };
        // The size is given beforehand, because the picture that would tell it is not made yet.
        deferred.width = picture.width();
        deferred.height = picture.height();
        for (Shape *shape : {static_cast<Shape *>(&pixmap), static_cast<Shape *>(&deferred)}) {
            shape->x = 50;
            shape->y = 41;
            shape->scale = scale;
            shape->fillOpacity = 60;
        }
        ShapeGroup below;
        // Moves the shape from y = 41 to 241, far below the sheet of 100 rows.
        below.y = 200;
        // A copy goes into the group, so the paint off the sheet leaves the original as it was for
        // the checks that follow.
        auto far = std::make_shared<DeferredPixmapShape>(deferred);
        below.append(far);
        made = 0;
        painted(below);
        EXPECT_EQ(made, 0) << "made for a paint that cannot show it";

        EXPECT_EQ(painted(deferred), painted(pixmap)) << "scale " << scale;
        // The second paint must use the picture kept from the first, so the count stays at 1.
        painted(deferred);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(deferred.image(), picture);
    }
}

TEST(VectorShapesTest, WhiteBecomesTransparent)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::white);
    picture.setPixelColor(1, 0, kRed);
    // The picture starts in a format without alpha, so the call must also give it one that can
    // hold transparency.
    makeWhiteTransparent(picture);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(picture.pixelColor(1, 0), kRed);

    PixmapShape pixmap;
    pixmap.image = picture;
    // The two columns land on 10 and 11. The white one lets the blue ground through, the red one
    // covers it.
    pixmap.x = 11;
    pixmap.y = 10;
    QImage image = paper();
    image.fill(kBlue);
    QPainter painter(&image);
    pixmap.paint(painter);
    painter.end();
    expectPixels(image, {{10, 10, kBlue}, {11, 10, kRed}});
}

TEST(VectorShapesTest, GroupPaintsInOrderAtAnOffset)
{
    ShapeGroup group;
    auto under = closed<RectangleShape>(30, 30, 20, 20);
    under->borderOpacity = 0;
    auto over = closed<RectangleShape>(40, 40, 20, 20);
    over->fillColor = kBlue;
    over->borderOpacity = 0;
    group.append(under);
    group.append(over);
    // A null shape is not added, so the count stays at 2.
    group.append(nullptr);
    EXPECT_EQ(group.count(), 2);

    QImage image = paper();
    QPainter painter(&image);
    group.paintAt(painter, 10, 5);
    painter.end();
    // Shifted by (10, 5), the red square covers 30 to 49 by 25 to 44 and the blue one 40 to 59 by
    // 35 to 54. (45, 40) lies in both and shows the one appended last.
    expectPixels(image, {{35, 30, kRed}, {45, 40, kBlue}, {55, 50, kBlue}, {35, 24, kPaper}});

    // A group inside a group carries its own position and scale.
    auto inner = std::make_shared<ShapeGroup>();
    inner->append(under);
    // The red square now covers columns 40 to 59 instead of 20 to 39.
    inner->x = 20;
    ShapeGroup outer;
    outer.append(inner);
    expectPixels(painted(outer), {{41, 21, kRed}, {39, 30, kPaper}});
}

TEST(VectorShapesTest, TextMetricsCanBeFixed)
{
    const QFont font = textFont(QStringLiteral("DejaVu Sans"), 14, true, false, false);
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(font.bold());
    const int realWidth = textWidth(font, QStringLiteral("abc"));
    EXPECT_GT(realWidth, 0);
    EXPECT_EQ(textHeight(font), textHeight(font));
    {
        // Every character counts as 7 pixels while the scope lives, so "abc" measures 21. Scopes
        // nest: the inner one replaces these metrics, and its end brings them back.
        TextMetricsScope fixed(7, 15);
        EXPECT_EQ(textWidth(font, QStringLiteral("abc")), 21);
        EXPECT_EQ(textHeight(font), 15);
        {
            TextMetricsScope inner([](const QFont &, const QString &) { return 1; },
                                   [](const QFont &f) { return f.pixelSize(); });
            EXPECT_EQ(textWidth(font, QStringLiteral("abc")), 1);
            EXPECT_EQ(textHeight(font), 14);
        }
        EXPECT_EQ(textWidth(font, QStringLiteral("abc")), 21);
    }
    EXPECT_EQ(textWidth(font, QStringLiteral("abc")), realWidth);
}

namespace {

// Text far outside the painted area is skipped; text that reaches into it is painted, also
// when the group is painted shifted (scrolled).
TEST(ShapeGroupCulling, PaintsWhatTheDeviceShows)
{
    platform::ShapeGroup group;
    for (int line = 0; line < 100; ++line) {
        auto text = std::make_shared<platform::StringShape>();
        text->text = "XXXXXXXX";
        text->textSize = 14;
        text->x = 40;
        // Baselines run from 14 to 1994 in steps of 20.
        text->y = 20 * line + 14;
        text->fillColor = Qt::black;
        group.append(text);
    }
    // At 1990 only the last line is left, and just the lowest few rows of its letters reach into
    // the image. Skipping it by its baseline or top alone would lose them.
    for (const int scroll : {0, 1000, 1990}) {
        QImage image(100, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        group.paintAt(painter, 0, -scroll);
        painter.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 20) << "scrolled by " << scroll;
    }
}

} // namespace
