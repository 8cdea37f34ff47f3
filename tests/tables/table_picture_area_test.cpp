// The part of a table's picture on view: pixel for pixel the same as that part of the whole
// picture, also where drawing spills out of its cell into the part from a cell outside it.
#include "tables/table_picture.h"
#include "tables/table_rec.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Three rows of 60 pixels and three cells of 80, every cell spilling somewhere: a one-line
// text far wider than its cell, a picture larger than its cell, a wrapped text centred in a
// box too small for it (it rises above its cell), negative cell margins, a filled cell
// that covers what spilt before it.
TableRec spillingTable()
{
    TableRec table;
    table.Init(1, 1, 1, 4);
    table.fTopMargin = 4;
    table.fLeftMargin = 6;
    table.fRightMargin = 3;
    table.fBottomMargin = 5;
    table.fRowCount = 3;
    for (std::int32_t r = 1; r <= 3; ++r) {
        table.Init(0, r, 1, 4);
        table.fRowRowHeight[r] = 60;
        table.fRowColumnCount[r] = 3;
        for (std::int32_t c = 1; c <= 3; ++c) {
            table.InitCol(r, c);
            table.fRowColColumnWidth(r, c) = 80;
            table.fRowColMacintoshFont(r, c) = "DejaVu Sans";
            table.fRowColMacintoshSize(r, c) = 14;
        }
    }
    table.fRowColText(1, 1) = "A one-line text that runs on over its neighbours";
    table.fRowColVerticalJustification(1, 1) = 1;
    table.fRowColIsPicture(1, 3) = true;
    table.fRowColImageID(1, 3) = 1;
    table.fRowColImageStretch(1, 3) = false;
    table.fRowColText(3, 1) = "Many|short|lines|rise|above|the|cell|they|belong|to";
    table.fRowColWrapLines(3, 1) = true;
    table.fRowColVerticalJustification(3, 1) = 1;
    table.fRowColText(3, 3) = "Bottom lines climb as well when there are many of them to show";
    table.fRowColWrapLines(3, 3) = true;
    table.fRowColHorizontalJustification(3, 3) = -1;
    table.fRowColText(2, 2) = "Margins";
    table.fRowColCellMarginLeft(2, 2) = -70;
    table.fRowColCellMarginTop(2, 2) = -50;
    table.fRowColVerticalJustification(2, 2) = -1;
    table.fRowColCellColor(2, 3) = "Yellow";
    return table;
}

TablePictureSource spillingSource()
{
    TablePictureSource source;
    source.macintoshFont = "DejaVu Sans";
    source.macintoshSize = 12;
    source.picture = [](std::int32_t id) {
        QImage picture;
        if (id == 1) {
            picture = QImage(150, 110, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::darkCyan);
        }
        return picture;
    };
    return source;
}

struct AreaCase
{
    std::string name;
    QRect area;
};

void PrintTo(const AreaCase &c, std::ostream *os) { *os << c.name; }

class TablePictureArea : public ::testing::TestWithParam<AreaCase>
{
};

TEST_P(TablePictureArea, IsThatPartOfTheWholePicture)
{
    TableRec table = spillingTable();
    const QImage whole = TableRec(table).Image(spillingSource());
    const QRect area = GetParam().area;
    const QImage part = table.pictureArea(spillingSource(), area);
    const QRect inside = area.intersected(whole.rect());
    ASSERT_EQ(part.size(), inside.size());
    EXPECT_EQ(part, whole.copy(inside));
    // Drawn again from the kept steps: the same.
    EXPECT_EQ(table.pictureArea(spillingSource(), area), part);
    EXPECT_TRUE(table.fPicture.isNull()) << "the record's picture is Image's alone";
}

const AreaCase kAreaCases[] = {
    {"Whole", QRect(0, 0, 250, 194)},
    {"RightOfAOneLineText", QRect(150, 20, 60, 30)},
    {"UnderASpillingPicture", QRect(170, 70, 60, 60)},
    {"AboveLinesThatRise", QRect(0, 60, 90, 70)},
    {"WhereNegativeMarginsReach", QRect(10, 64, 80, 30)},
    {"OnePixel", QRect(123, 97, 1, 1)},
    {"PastTheLowerRightCorner", QRect(200, 150, 524, 123)},
    {"LeftOfThePicture", QRect(-30, -10, 60, 40)},
};

INSTANTIATE_TEST_SUITE_P(Tables, TablePictureArea, ::testing::ValuesIn(kAreaCases),
                         [](const auto &info) { return info.param.name; });

TEST(TablePictureAreaOutside, IsNoPicture)
{
    TableRec table = spillingTable();
    EXPECT_TRUE(table.pictureArea(spillingSource(), QRect(400, 0, 50, 50)).isNull());
}

} // namespace
