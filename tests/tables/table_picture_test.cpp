// The picture of a table, to the pixel: grid, fills and pictures by their pixels; texts by
// where they were drawn (with fixed metrics: every character 10 pixels wide).
#include "foundation/named_colors.h"
#include "platform/picture_recorder.h"
#include "platform/text_metrics.h"
#include "tables/table_picture.h"
#include "tables/table_rec.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kNone(0, 0, 0, 0);

// A one-cell table of the defaults: one row 20 high, one cell 100 wide, margins 0.
TableRec oneCellTable()
{
    TableRec t;
    t.Init(1, 1, 1, 4);
    return t;
}

// Rows of the given widths, 20 high, each cell of the defaults.
TableRec tableOfRows(std::initializer_list<std::initializer_list<int>> rows)
{
    TableRec t = oneCellTable();
    t.fRowCount = static_cast<std::int32_t>(rows.size());
    std::int32_t r = 0;
    for (const auto &widths : rows) {
        t.Init(0, ++r, 1, 4);
        t.fRowColumnCount[r] = static_cast<std::int32_t>(widths.size());
        std::int32_t c = 0;
        for (const int w : widths) {
            t.InitCol(r, ++c);
            t.fRowColColumnWidth(r, c) = w;
        }
    }
    return t;
}

QImage greenPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 255, 0));
    return picture;
}

struct Pixel
{
    int x, y;
    QColor color;
};

struct PictureCase
{
    std::string name;
    std::function<TableRec()> table;
    QSize size;
    std::vector<Pixel> pixels;
};

void PrintTo(const PictureCase &c, std::ostream *os) { *os << c.name; }

class TablePicture : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(TablePicture, IsDrawnToThePixel)
{
    const PictureCase &c = GetParam();
    TableRec table = c.table();
    TablePictureSource source;
    source.picture = [](std::int32_t id) { return id == 3 ? greenPicture(150, 50) : QImage(); };
    const QImage picture = table.Image(source);
    EXPECT_EQ(picture.size(), c.size);
    EXPECT_EQ(table.fPicture, picture);
    EXPECT_TRUE(picture.hasAlphaChannel());
    for (const Pixel &p : c.pixels)
        EXPECT_EQ(picture.pixelColor(p.x, p.y), p.color) << "at " << p.x << "," << p.y;
}

const PictureCase kPictureCases[] = {
    {"OneCell", oneCellTable, {101, 21},
     {{0, 10, kBlack}, {100, 10, kBlack}, {50, 0, kBlack}, {50, 20, kBlack}, {100, 20, kBlack},
      {1, 1, kWhite}, {99, 19, kWhite}, {50, 10, kWhite}}},
    {"OuterMarginsAreNotPainted",
     [] {
         TableRec t = oneCellTable();
         t.fTopMargin = 5;
         t.fLeftMargin = 10;
         t.fBottomMargin = 7;
         t.fRightMargin = 3;
         return t;
     },
     {114, 33},
     {{0, 0, kNone}, {9, 15, kNone}, {113, 32, kNone}, {111, 15, kNone}, {60, 26, kNone},
      {10, 5, kBlack}, {110, 25, kBlack}, {10, 25, kBlack}, {11, 6, kWhite}, {109, 24, kWhite}}},
    {"NarrowRowKeepsBackgroundAndFullBottomLine",
     [] {
         TableRec t = tableOfRows({{300}, {120}});
         t.fBackgroundColor = "Yellow";
         return t;
     },
     {301, 41},
     {{120, 30, kBlack}, {200, 30, GeneralLib::GetColorByName("Yellow")}, {299, 30, GeneralLib::GetColorByName("Yellow")}, {300, 30, kBlack},
      {250, 40, kBlack}, {250, 20, kBlack}}},
    {"CellColourFillsTheInteriorOnly",
     [] {
         TableRec t = oneCellTable();
         t.fRowColCellColor(1, 1) = "Red";
         t.fBorderColor = "Blue";
         return t;
     },
     {101, 21},
     {{1, 1, QColor(255, 0, 0)}, {99, 19, QColor(255, 0, 0)}, {0, 10, QColor(0, 0, 255)}, {100, 10, QColor(0, 0, 255)},
      {50, 20, QColor(0, 0, 255)}}},
    {"BackgroundInAnyCaseIsNoFill",
     [] {
         TableRec t = oneCellTable();
         t.fBackgroundColor = "Light Yellow";
         t.fRowColCellColor(1, 1) = "bACKGROUND";
         return t;
     },
     {101, 21},
     {{50, 10, GeneralLib::GetColorByName("Light Yellow")}}},
    {"UnknownColourIsWhite",
     [] {
         TableRec t = oneCellTable();
         t.fBackgroundColor = "Red";
         t.fRowColCellColor(1, 1) = "Mauve";
         t.fBorderColor = "";
         return t;
     },
     {101, 21},
     {{50, 10, kWhite}, {0, 10, kWhite}}},
    {"StretchedPictureFillsTheContentBox",
     [] {
         TableRec t = oneCellTable();
         t.fRowColIsPicture(1, 1) = true;
         t.fRowColImageID(1, 1) = 3;
         t.fRowColCellMarginLeft(1, 1) = 4;
         t.fRowColCellMarginBottom(1, 1) = 2;
         return t;
     },
     {101, 21},
     {{5, 1, QColor(0, 255, 0)}, {99, 17, QColor(0, 255, 0)}, {4, 10, kWhite}, {50, 18, kWhite},
      {100, 10, kBlack}}},
    // Drawn from the content box's corner at its own size; the grid lines and the fills of
    // later cells with a colour of their own paint over what spills.
    {"UnstretchedPictureSpillsUntilCovered",
     [] {
         TableRec t = tableOfRows({{60, 60, 60}});
         t.fRowColIsPicture(1, 1) = true;
         t.fRowColImageStretch(1, 1) = false;
         t.fRowColImageID(1, 1) = 3;
         t.fRowColCellColor(1, 3) = "Red";
         return t;
     },
     {181, 21},
     {{1, 1, QColor(0, 255, 0)}, {80, 10, QColor(0, 255, 0)}, {60, 10, kBlack}, {120, 10, kBlack},
      {130, 10, QColor(255, 0, 0)}, {90, 20, kBlack}}},
    {"MissingPictureLeavesTheFill",
     [] {
         TableRec t = oneCellTable();
         t.fRowColIsPicture(1, 1) = true;
         t.fRowColImageID(1, 1) = 4;
         t.fRowColCellColor(1, 1) = "Cyan";
         return t;
     },
     {101, 21},
     {{50, 10, GeneralLib::GetColorByName("Cyan")}}},
    {"RowWithoutCellsTakesItsHeight",
     [] {
         TableRec t = tableOfRows({{100}, {}});
         return t;
     },
     {101, 41},
     {{50, 40, kBlack}, {50, 30, kWhite}, {100, 30, kBlack}}},
    {"NoRowsIsAOnePixelFrame",
     [] {
         TableRec t = oneCellTable();
         t.fRowCount = 0;
         t.fTopMargin = 2;
         t.fLeftMargin = 3;
         t.fBottomMargin = 4;
         t.fRightMargin = 5;
         return t;
     },
     {9, 7},
     {{3, 2, kBlack}, {4, 2, kNone}, {3, 3, kNone}, {2, 2, kNone}}},
};

INSTANTIATE_TEST_SUITE_P(Tables, TablePicture, ::testing::ValuesIn(kPictureCases),
                         [](const auto &info) { return info.param.name; });

// The texts a picture of one table draws: "text@x,y family size bold colour".
QStringList drawnTexts(const TableRec &table, const TablePictureSource &source)
{
    const platform::PictureRecorder picture = table.recordPicture(source);
    QStringList texts;
    for (const auto &step : picture.steps()) {
        if (step.kind == platform::PictureRecorder::Step::Kind::String)
            texts << QStringLiteral("%1@%2,%3 %4 %5 %6 %7")
                         .arg(step.text)
                         .arg(step.from.x())
                         .arg(step.from.y())
                         .arg(step.font.family())
                         .arg(step.font.pixelSize())
                         .arg(step.font.bold() ? "bold" : "plain")
                         .arg(step.color.name());
    }
    return texts;
}

struct OneLineCase
{
    std::string name;
    int hjust;
    int vjust;
    QString drawn;
};

void PrintTo(const OneLineCase &c, std::ostream *os) { *os << c.name; }

class OneLineText : public ::testing::TestWithParam<OneLineCase>
{
protected:
    platform::TextMetricsScope m_metrics{10, 12, 3};
};

// Text of width 30, reaching 3 below its baseline, in the content box (1, 1, 19, 99) at size 10.
TEST_P(OneLineText, IsPlacedInTheContentBox)
{
    TableRec table = oneCellTable();
    table.fRowColText(1, 1) = "abc";
    table.fRowColHorizontalJustification(1, 1) = GetParam().hjust;
    table.fRowColVerticalJustification(1, 1) = GetParam().vjust;
    EXPECT_EQ(drawnTexts(table, {}), QStringList{GetParam().drawn + " Times 10 plain #000000"});
}

const OneLineCase kOneLineCases[] = {
    {"LeftTop", -2, -1, "abc@1,11"},    {"LeftCentre", -2, 1, "abc@1,10"}, {"LeftBottom", -2, -2, "abc@1,16"},
    {"CentreBottom", 1, -2, "abc@35,16"}, {"RightBottom", -1, -2, "abc@69,16"}, {"OtherCodes", 5, 5, "abc@69,16"},
};

INSTANTIATE_TEST_SUITE_P(Tables, OneLineText, ::testing::ValuesIn(kOneLineCases),
                         [](const auto &info) { return info.param.name; });

// A text with descenders in a cell of the defaults, in the cell's real font, in red.
struct InkCase
{
    std::string name;
    bool wrap;
    int vjust;
};

void PrintTo(const InkCase &c, std::ostream *os) { *os << c.name; }

class CellInk : public ::testing::TestWithParam<InkCase>
{
protected:
    // The red pixels of each row of the picture, from its top.
    static std::vector<int> inkRows(TableRec table)
    {
        const QImage picture = table.Image({});
        std::vector<int> rows(static_cast<std::size_t>(picture.height()), 0);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.alpha() > 0 && c.red() > c.green() + 40)
                    ++rows[static_cast<std::size_t>(y)];
            }
        }
        return rows;
    }

    // The rows from the one with ink lowest down up to the highest with ink.
    static std::vector<int> fromTheBottom(const std::vector<int> &rows)
    {
        std::vector<int> inked(rows.rbegin(), rows.rend());
        while (!inked.empty() && inked.front() == 0)
            inked.erase(inked.begin());
        while (!inked.empty() && inked.back() == 0)
            inked.pop_back();
        return inked;
    }

    static int lowestInk(const std::vector<int> &rows)
    {
        for (int y = int(rows.size()) - 1; y >= 0; --y)
            if (rows[static_cast<std::size_t>(y)] > 0)
                return y;
        return -1;
    }
};

// Whatever the placement and the font, the lowest line's descenders are drawn whole and above
// the row's line: from its lowest row of ink up, past the baseline, the text shows row for row
// the ink the same text shows at the top of a row three times as high, wrapped at the same
// width. Higher up, a text of more lines than the row holds may be cut by the row's upper
// line: that is not the point here.
TEST_P(CellInk, DescendersStayAboveTheRowsLowerLine)
{
    TableRec table = oneCellTable();
    table.fRowColText(1, 1) = "gypsy jquery";
    table.fRowColTextColor(1, 1) = "Red";
    table.fRowColWrapLines(1, 1) = GetParam().wrap;
    table.fRowColVerticalJustification(1, 1) = GetParam().vjust;
    const std::vector<int> rows = inkRows(table);

    TableRec roomy = table;
    roomy.fRowRowHeight[1] = 60;
    roomy.fRowColVerticalJustification(1, 1) = -1;
    const std::vector<int> whole = fromTheBottom(inkRows(roomy));
    ASSERT_FALSE(whole.empty());

    // How many rows the descenders reach below the letters that stand on the baseline.
    TableRec oneLine = roomy;
    oneLine.fRowColWrapLines(1, 1) = false;
    const int lowest = lowestInk(inkRows(oneLine));
    oneLine.fRowColText(1, 1) = "xxxxx";
    const int descenders = lowest - lowestInk(inkRows(oneLine));
    ASSERT_GT(descenders, 0);

    ASSERT_GE(lowestInk(rows), 0) << "no ink in the row";
    EXPECT_LT(lowestInk(rows), 20) << "the row's lower line runs along y = 20";
    std::vector<int> shown = fromTheBottom(rows);
    ASSERT_LE(shown.size(), whole.size());
    if (shown.size() < whole.size())
        shown.pop_back(); // the row the upper line cuts through
    const std::vector<int> sameRows(whole.begin(), whole.begin() + std::ptrdiff_t(shown.size()));
    EXPECT_EQ(shown, sameRows) << "red pixels per row, from the lowest up";
    EXPECT_GT(shown.size(), std::size_t(descenders)) << "the descenders and the row above them show";
}

const InkCase kInkCases[] = {
    {"OneLineAtTheBottom", false, -2},
    {"OneLineAtTheTop", false, -1},
    {"OneLineCentred", false, 1},
    {"WrappedAtTheBottom", true, -2},
};

INSTANTIATE_TEST_SUITE_P(Tables, CellInk, ::testing::ValuesIn(kInkCases),
                         [](const auto &info) { return info.param.name; });

// Whole in its cell, on whatever fonts the names stand for on this machine: every line of
// the text shows, none of its ink lies on or beyond the row's lines, and it is the same ink,
// pixel for pixel, as in a row of three times the room. Each row is as low as the block's
// line heights allow, or the default 20 where that holds them.
struct WholeCase
{
    QString text;
    bool wrap;
    int lines;
};

class CellTextWhole : public ::testing::TestWithParam<const char *>
{
protected:
    static int redPixels(const QImage &picture, int fromY, int toY)
    {
        int red = 0;
        for (int y = std::max(fromY, 0); y <= std::min(toY, picture.height() - 1); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.alpha() > 0 && c.red() > c.green() + 40)
                    ++red;
            }
        }
        return red;
    }
};

TEST_P(CellTextWhole, ShowsWholeInItsCell)
{
    const WholeCase texts[] = {{"gypsy jquery", false, 1}, {"gypsy jquery", true, 1}, {"gypsy|jQuery", true, 2}};
    for (const int size : {10, 12}) {
        const int h = platform::textHeight(platform::textFont(GetParam(), size, false, false, false));
        for (const WholeCase &text : texts) {
            for (const int rowHeight : {text.lines * h + 2, 20}) {
                if (rowHeight < text.lines * h + 2)
                    continue;
                for (const int vjust : {-1, 1, -2}) {
                    SCOPED_TRACE(QStringLiteral("%1 at %2 (line height %3), \"%4\"%5, row %6, vertical %7")
                                     .arg(GetParam()).arg(size).arg(h).arg(text.text)
                                     .arg(text.wrap ? " wrapped" : "").arg(rowHeight).arg(vjust)
                                     .toStdString());
                    TableRec table = oneCellTable();
                    table.fRowRowHeight[1] = rowHeight;
                    table.fRowColMacintoshFont(1, 1) = GetParam();
                    table.fRowColMacintoshSize(1, 1) = size;
                    table.fRowColText(1, 1) = text.text;
                    table.fRowColTextColor(1, 1) = "Red";
                    table.fRowColWrapLines(1, 1) = text.wrap;
                    table.fRowColVerticalJustification(1, 1) = vjust;
                    const QImage picture = table.Image({});

                    TableRec roomy = table;
                    roomy.fRowRowHeight[1] = 3 * rowHeight;
                    roomy.fRowColVerticalJustification(1, 1) = -1;
                    const QImage whole = roomy.Image({});

                    const int inside = redPixels(picture, 1, rowHeight - 1);
                    EXPECT_GT(inside, 0);
                    EXPECT_EQ(inside, redPixels(picture, 0, picture.height() - 1)) << "ink on the row's lines";
                    EXPECT_EQ(inside, redPixels(whole, 0, whole.height() - 1)) << "ink of the text cut or lost";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, CellTextWhole, ::testing::Values("Times", "Helvetica", "Courier"));

class CellText : public ::testing::Test
{
protected:
    platform::TextMetricsScope m_metrics{10, 12};
    TableRec m_table = oneCellTable();
};

// The document's font and size stand in for "Default" and 0; the text's colour and bold
// are the cell's, and the one-line text is neither cut nor split at "|".
TEST_F(CellText, DefaultFontAndSizeAreTheDocuments)
{
    m_table.fRowColMacintoshFont(1, 1) = "default";
    m_table.fRowColMacintoshSize(1, 1) = 0;
    m_table.fRowColWindowsFont(1, 1) = "Arial";
    m_table.fRowColWindowsSize(1, 1) = 30;
    m_table.fRowColBold(1, 1) = true;
    m_table.fRowColTextColor(1, 1) = "Dark Blue";
    m_table.fRowColVerticalJustification(1, 1) = -1;
    m_table.fRowColText(1, 1) = "a|very long text running past the cell";
    TablePictureSource source;
    source.macintoshFont = "Courier";
    source.macintoshSize = 14;
    const QStringList texts = drawnTexts(m_table, source);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("a|very long text running past the cell@1,15 Courier 14 bold #")) << texts[0].toStdString();
}

// Parameters are replaced in what is drawn; the cell keeps its reference.
TEST_F(CellText, ParametersAreReplacedInTheDrawnCopyOnly)
{
    m_table.fRowColText(1, 1) = "$$Name$$";
    TablePictureSource source;
    source.parameterReplacement = [](QString &text) { text.replace("$$Name$$", "Value"); };
    EXPECT_EQ(drawnTexts(m_table, source), QStringList{"Value@1,19 Times 10 plain #000000"});
    EXPECT_EQ(m_table.fRowColText(1, 1), "$$Name$$");
}

// A wrapping cell is laid out by lines in its content box.
TEST_F(CellText, WrappingCellIsLaidOutInItsContentBox)
{
    m_table.fRowRowHeight[1] = 40;
    m_table.fRowColColumnWidth(1, 1) = 66;
    m_table.fRowColWrapLines(1, 1) = true;
    m_table.fRowColVerticalJustification(1, 1) = -1;
    m_table.fRowColText(1, 1) = "One Two";
    EXPECT_EQ(drawnTexts(m_table, {}),
              (QStringList{"One@1,13 Times 10 plain #000000", "Two@1,25 Times 10 plain #000000"}));
}

// Values from a file are used as stored, yet none of them wraps a sum round or asks for a
// picture beyond what can be held.
TEST(TablePictureBounds, ExtremeValuesGiveABoundedPicture)
{
    TableRec t = tableOfRows({{100, 100}, {100}});
    constexpr auto big = std::numeric_limits<std::int32_t>::max();
    constexpr auto small = std::numeric_limits<std::int32_t>::min();
    t.fRowColColumnWidth(1, 1) = big;
    t.fRowColColumnWidth(1, 2) = big;
    t.fRowRowHeight[1] = big;
    t.fRowRowHeight[2] = small;
    t.fLeftMargin = small;
    t.fRightMargin = big;
    t.fRowColCellMarginTop(1, 1) = small;
    t.fRowColMacintoshSize(1, 1) = big;
    t.fRowColText(1, 1) = "text";
    t.fRowColWrapLines(2, 1) = true;
    t.fRowColText(2, 1) = "wrapped | text";
    const QImage picture = t.Image({});
    EXPECT_GE(picture.width(), 1);
    EXPECT_LE(picture.width(), platform::PictureRecorder::MaxSide);
    EXPECT_LE(picture.height(), platform::PictureRecorder::MaxSide);
}

} // namespace
