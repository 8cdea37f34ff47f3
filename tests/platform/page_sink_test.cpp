/*
 * Checks by pixels where a page of vector shapes lands on a sheet, and checks what a recording
 * sink keeps of the calls made on it. Both tests take their pages from blackPage, so the expected
 * picture is a plain black area on white. The parameterized test draws through drawPageOn into a
 * 300 x 300 picture and samples every third pixel. The other one sends two pages through a sink
 * and reads the record once the sink is gone.
 */
#include "platform/graphics.h"
#include "platform/page_sink.h"
#include "platform/vector_shapes.h"
#include "tests/doubles/recording_page_sink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;

namespace {

// A page of that size covered by one black rectangle.
PageDrawing blackPage(QSize size)
{
    auto rect = std::make_shared<RectangleShape>();
    rect->width = size.width();
    rect->height = size.height();
    // A shape's x and y are its centre, not its corner: on a 200 x 100 page they are (100, 50),
    // and the black then runs from 0 to 200 and from 0 to 100.
    rect->x = size.width() / 2.0;
    rect->y = size.height() / 2.0;
    rect->fillColor = Qt::black;
    auto group = std::make_shared<ShapeGroup>();
    group->append(rect);
    PageDrawing page;
    page.size = size;
    page.layers.push_back({group, QPoint(0, 0)});
    return page;
}

struct SinkCase
{
    std::string name;
    // The drawing is made in the size page, scaled to drawn and cut at sheet, so covered is the
    // smaller of drawn and sheet in each direction: 100 x 280 on a 250 x 150 sheet leaves 100 x
    // 150.
    QSize page;
    QSize drawn;
    QSize sheet;
    // What is black on a 300 x 300 picture: exactly the top-left rectangle of this size.
    QSize covered;
};

void PrintTo(const SinkCase &c, std::ostream *os) { *os << c.name; }

class PageDrawingOnASheet : public ::testing::TestWithParam<SinkCase>
{
};

TEST_P(PageDrawingOnASheet, CoversTheDrawnSizeInTheTopLeftCornerAndNothingOutsideTheSheet)
{
    const SinkCase &c = GetParam();
    const QImage picture = drawPicture(QSize(300, 300), Qt::white, [&](Graphics &graphics) {
        drawPageOn(graphics, blackPage(c.page), c.drawn, c.sheet);
    });
    for (int y = 0; y < 300; y += 3) {
        for (int x = 0; x < 300; x += 3) {
            // The edge pixels may be blended: look a pixel inside and outside.
            const bool inside = x < c.covered.width() - 1 && y < c.covered.height() - 1;
            const bool outside = x > c.covered.width() || y > c.covered.height();
            if (inside) {
                ASSERT_EQ(qGray(picture.pixel(x, y)), 0) << x << "," << y;
            }
            if (outside) {
                ASSERT_EQ(qGray(picture.pixel(x, y)), 255) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PageSink, PageDrawingOnASheet,
    ::testing::Values(SinkCase{"FullScale", {200, 100}, {200, 100}, {300, 300}, {200, 100}},
                      SinkCase{"HalfScale", {200, 100}, {100, 50}, {300, 300}, {100, 50}},
                      // A topic taller than the sheet is cut at the sheet's bottom.
                      SinkCase{"TallerThanTheSheet", {100, 280}, {100, 280}, {250, 150}, {100, 150}},
                      SinkCase{"WiderThanTheSheet", {280, 100}, {280, 100}, {120, 250}, {120, 100}}),
    [](const auto &info) { return info.param.name; });

TEST(PageSinkTest, RecordingKeepsTheStepsInOrder)
{
    RecordingPageSink::Record record;
    {
        RecordingPageSink sink(record, QSize(576, 734));
        EXPECT_EQ(sink.pageSize(), QSize(576, 734));
        sink.drawPage(blackPage(QSize(10, 10)), QSize(5, 5));
        sink.startPage();
        sink.drawPage(blackPage(QSize(20, 20)), QSize(20, 20));
    }
    // The steps are page, page break, page. The break counts in newPages but is left out of
    // pages(), so pages[1] is the third step.
    ASSERT_EQ(record.steps.size(), 3u);
    EXPECT_TRUE(record.steps[1].newPage);
    EXPECT_EQ(record.newPages(), 1);
    const auto pages = record.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->drawn, QSize(5, 5));
    EXPECT_EQ(pages[1]->page.size, QSize(20, 20));
}

} // namespace
