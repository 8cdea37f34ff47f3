// Table tags in a topic: the table's picture placed and aligned as a block, its action cells
// as action rectangles in layout order. The canvas is 80 wide, so a table aligns within 65.
#include "platform/vector_shapes.h"
#include "tables/table_rec.h"
#include "view/table_block.h"
#include "tests/view/topic_view_fixture.h"

#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>

namespace {

class TableBlockTest : public TopicViewFixture
{
protected:
    TableBlockTest()
    {
        m_doc->fActionCount = 5;
        addTable(1, {30}, 10); // a picture 31 by 11
        addTable(2, {20, 20}, 6);
    }

    // Table n: one row of the given cell widths and height, margins 0.
    TableRec &addTable(std::int32_t n, std::initializer_list<int> widths, int height)
    {
        auto table = std::make_unique<TableRec>();
        table->Init(n, 1, 1, 4);
        table->fRowRowHeight[1] = height;
        table->fRowColumnCount[1] = static_cast<std::int32_t>(widths.size());
        std::int32_t c = 0;
        for (const int w : widths) {
            table->InitCol(1, ++c);
            table->fRowColColumnWidth(1, c) = w;
        }
        m_doc->fTable[n] = std::move(table);
        m_doc->fTableCount = std::max(m_doc->fTableCount, n);
        return *m_doc->fTable[n];
    }

    // Each picture shape as "left,top widthxheight", from its centre.
    QStringList pictures() const
    {
        QStringList out;
        for (const auto &shape : m_view->fObjects->items()) {
            if (const auto *p = dynamic_cast<const platform::PixmapShape *>(shape.get()))
                out << QStringLiteral("%1,%2 %3x%4")
                           .arg(p->x - p->image.width() / 2)
                           .arg(p->y - p->image.height() / 2)
                           .arg(p->image.width())
                           .arg(p->image.height());
        }
        return out;
    }

    QList<QImage> pictureImages() const
    {
        QList<QImage> out;
        for (const auto &shape : m_view->fObjects->items()) {
            if (const auto *p = dynamic_cast<const platform::PixmapShape *>(shape.get()))
                out << p->image;
        }
        return out;
    }

    // Each text shape as "text left,line top": where the text after a block went.
    QStringList texts() const
    {
        QStringList out;
        for (const auto &shape : m_view->fObjects->items()) {
            if (const auto *t = dynamic_cast<const platform::StringShape *>(shape.get()))
                out << QStringLiteral("%1 %2,%3")
                           .arg(t->text)
                           .arg(t->x - 7 * t->text.size() / 2)
                           .arg(t->y - (t->textSize + 6) / 2);
        }
        return out;
    }

    QStringList actionRectangles() const
    {
        QStringList out;
        for (std::int32_t i = 1; i <= m_view->fActionRefCount; ++i)
            out << QStringLiteral("%1: %2 %3 %4 %5%6")
                       .arg(m_view->fActionRefsActionID[i])
                       .arg(m_view->fActionRefsR1Top[i])
                       .arg(m_view->fActionRefsR1Left[i])
                       .arg(m_view->fActionRefsR1Bottom[i])
                       .arg(m_view->fActionRefsR1Right[i])
                       .arg(m_view->fActionRefsR2Top[i] == 0 ? "" : " second");
        return out;
    }
};

struct AlignmentCase
{
    std::string name;
    std::int32_t alignment;
    int cellWidth;
    QString placed;
};

void PrintTo(const AlignmentCase &c, std::ostream *os) { *os << c.name; }

class TableAlignment : public TableBlockTest, public ::testing::WithParamInterface<AlignmentCase>
{
};

// Left at the margin; centred or flush right within the page less 15 when narrower than
// that, else at the margin too.
TEST_P(TableAlignment, PlacesThePictureBelowTheLine)
{
    TableRec &table = *m_doc->fTable[1];
    table.fAlignment = GetParam().alignment;
    table.fRowColColumnWidth(1, 1) = GetParam().cellWidth;
    m_view->LoadTopic("ab\r%T[1]\rcd");
    EXPECT_EQ(pictures(), QStringList{GetParam().placed});
    EXPECT_EQ(texts(), (QStringList{"ab 5,0", "cd 5,27"}));
}

const AlignmentCase kAlignmentCases[] = {
    {"Left", -2, 30, "5,16 31x11"},
    {"Centred", 1, 30, "22,16 31x11"},
    {"Right", -1, 30, "39,16 31x11"},
    {"OtherCode", 3, 30, "5,16 31x11"},
    {"CentredJustNarrower", 1, 62, "6,16 63x11"},
    {"CentredAsWideAsThePage", 1, 64, "5,16 65x11"},
    {"RightWiderThanThePage", -1, 90, "5,16 91x11"},
};

INSTANTIATE_TEST_SUITE_P(TableBlocks, TableAlignment, ::testing::ValuesIn(kAlignmentCases),
                         [](const auto &info) { return info.param.name; });

struct InvalidTagCase
{
    std::string name;
    QString body;
};

void PrintTo(const InvalidTagCase &c, std::ostream *os) { *os << c.name; }

class InvalidTableTag : public TableBlockTest, public ::testing::WithParamInterface<InvalidTagCase>
{
};

// A tag that names no table shows nothing and takes no room: the next text starts at the
// margin where the tag stood.
TEST_P(InvalidTableTag, ShowsNothing)
{
    m_doc->fTable[2]->fRowColActionID(1, 1) = 1;
    m_doc->fTable[2]->fTitle.clear();   // deleted
    m_doc->fTableCount = 4;             // slot 4 was never filled
    m_view->LoadTopic("ab\r" + GetParam().body + "cd");
    EXPECT_EQ(pictures(), QStringList());
    EXPECT_EQ(texts(), (QStringList{"ab 5,0", "cd 5,16"}));
    EXPECT_EQ(m_view->fActionRefCount, 0);
}

const InvalidTagCase kInvalidTagCases[] = {
    {"Zero", "%T[0]"},          {"Empty", "%T[]"},       {"NotANumber", "%T[one]"},
    {"Negative", "%T[-1]"},     {"Deleted", "%T[2]"},    {"SlotWithoutTable", "%T[4]"},
    {"BeyondTheCount", "%T[5]"}, {"BeyondTheSlots", "%T[5000]"},
};

INSTANTIATE_TEST_SUITE_P(TableBlocks, InvalidTableTag, ::testing::ValuesIn(kInvalidTagCases),
                         [](const auto &info) { return info.param.name; });

// Two tags in a row: the second table starts right under the first.
TEST_F(TableBlockTest, TablesStackWithoutGaps)
{
    m_view->LoadTopic("%T[1]%T[2]x");
    EXPECT_EQ(pictures(), (QStringList{"5,0 31x11", "5,11 41x7"}));
    EXPECT_EQ(texts(), QStringList{"x 5,18"});
}

// A table changed between two layouts of the topic shows as it is now, not as it was.
TEST_F(TableBlockTest, AChangedTableShowsItsNewPicture)
{
    m_view->LoadTopic("%T[1]x");
    EXPECT_EQ(pictures(), QStringList{"5,0 31x11"});
    TableRec &table = *m_doc->fTable[1];
    table.fRowRowHeight[1] = 20;
    m_view->LoadTopic("%T[1]x");
    EXPECT_EQ(pictures(), QStringList{"5,0 31x21"});
    table.fRowColCellColor(1, 1) = "Red";
    m_view->LoadTopic("%T[1]x");
    ASSERT_EQ(pictures(), QStringList{"5,0 31x21"});
    TableRec drawn = table;
    EXPECT_EQ(pictureImages().value(0), drawn.Image(tablePictureSource(*m_doc)));
}

// Each row's cells follow that row's own widths from the table's margins; only cells with a
// valid action get a rectangle, exactly the cell's area in the view.
TEST_F(TableBlockTest, ActionCellsBecomeActionRectangles)
{
    TableRec &table = *m_doc->fTable[1];
    table.fTopMargin = 3;
    table.fLeftMargin = 4;
    table.fAlignment = 1;
    table.fRowCount = 2;
    table.fRowRowHeight[1] = 10;
    table.fRowColumnCount[1] = 3;
    for (std::int32_t c = 1; c <= 3; ++c)
        table.InitCol(1, c);
    table.fRowColColumnWidth(1, 1) = 8;
    table.fRowColColumnWidth(1, 2) = 12;
    table.fRowColColumnWidth(1, 3) = 10;
    table.fRowColActionID(1, 1) = 1;
    table.fRowColActionID(1, 2) = 6; // beyond the document's actions
    table.fRowColActionID(1, 3) = 5;
    table.Init(0, 2, 1, 4);
    table.fRowRowHeight[2] = 7;
    table.fRowColColumnWidth(2, 1) = 15;
    table.fRowColActionID(2, 1) = 2;

    // Picture 4 + 30 + 1 wide, 3 + 17 + 1 high; centred at 5 + (65 - 35) / 2 = 20.
    m_view->LoadTopic("%A[go//3]\r%T[1]");
    EXPECT_EQ(pictures(), QStringList{"20,16 35x21"});
    EXPECT_EQ(actionRectangles(),
              (QStringList{"3: 0 5 16 19", "1: 19 24 29 32", "5: 19 44 29 54", "2: 29 24 36 39"}));
}

// Action links and action cells share the 100 rectangles of a topic: the first 100 in
// layout order get one, and the table is still drawn whole.
TEST_F(TableBlockTest, RectanglesStopAtAHundred)
{
    TableRec &table = *m_doc->fTable[1];
    table.fRowCount = 10;
    for (std::int32_t r = 1; r <= 10; ++r) {
        table.Init(0, r, 1, 4);
        table.fRowRowHeight[r] = 2;
        table.fRowColumnCount[r] = 10;
        for (std::int32_t c = 1; c <= 10; ++c) {
            table.InitCol(r, c);
            table.fRowColColumnWidth(r, c) = 3;
            table.fRowColActionID(r, c) = 4;
        }
    }
    m_view->LoadTopic("%A[go//3]\r%T[1]");
    ASSERT_EQ(m_view->fActionRefCount, 100);
    EXPECT_EQ(m_view->fActionRefsActionID[1], 3);
    // The last is cell 9 of row 10: 18 down and 24 across from the picture's corner (5, 16).
    EXPECT_EQ(actionRectangles().back(), "4: 34 29 36 32");
    EXPECT_EQ(pictures(), QStringList{"5,16 31x21"});
}

// The table is drawn in the document's font where its cells say "Default", and its picture
// holds the cell's fill.
TEST_F(TableBlockTest, PictureIsTheTablesOwn)
{
    TableRec &table = *m_doc->fTable[1];
    table.fRowColCellColor(1, 1) = "Red";
    m_view->LoadTopic("%T[1]");
    ASSERT_EQ(table.fPicture.size(), QSize(31, 11));
    EXPECT_EQ(table.fPicture.pixelColor(15, 5), QColor(255, 0, 0));
    const auto *shape = dynamic_cast<const platform::PixmapShape *>(m_view->fObjects->items().front().get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->image, table.fPicture);
}

// A table below what the canvas shows takes its room and its action cells at once, and is
// drawn when first painted, as it would have been drawn at once; that drawing is then the
// table's kept picture.
TEST_F(TableBlockTest, ATableBelowTheScreenIsDrawnWhenPainted)
{
    TableRec &table = *m_doc->fTable[1];
    table.fRowColCellColor(1, 1) = "Red";
    table.fRowColActionID(1, 1) = 1;
    const QString body = "1\r2\r3\r4\r5\r6\r7\r8\r%T[1]x";
    m_view->LoadTopic(body);
    EXPECT_EQ(actionRectangles(), QStringList{"1: 112 5 122 35"});
    EXPECT_TRUE(table.fPicture.isNull()) << "drawn before it was shown";

    TableRec copy = table;
    const QImage expected = copy.Image(tablePictureSource(*m_doc));
    QImage page(80, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    m_view->fObjects->paintAt(painter, 0, 0);
    painter.end();
    QImage onWhite(expected.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    painter.begin(&onWhite);
    painter.drawImage(0, 0, expected);
    painter.end();
    EXPECT_EQ(page.copy(QRect(QPoint(5, 112), expected.size())), onWhite);

    m_view->LoadTopic(body);
    EXPECT_EQ(table.fPicture, expected);
}

} // namespace

// Real fonts: the topic painted as a user sees it. Wrapped cell text stays inside its cell,
// and one-line text sits at the side its justification names. With VELTORINE_SAVE_RENDERINGS
// set to a folder, the paintings are saved there to be looked at.
class TableBlockPainting : public ::testing::Test
{
protected:
    TableBlockPainting()
    {
        m_doc->SetOpeningDefaults(m_host);
        m_doc->InitHelpFile(m_host);
        m_doc->fMacintoshFont = "DejaVu Sans";
        m_doc->fMacintoshSize = 12;
        m_doc->fActionCount = 3;
        m_view.setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
        m_view.setActionCheck([](std::int32_t) { return true; });
        m_view.Init(&m_canvas, &m_scroll);
    }

    TableRec &newTable(std::int32_t n, std::int32_t rows, std::int32_t cells, int width, int height)
    {
        auto table = std::make_unique<TableRec>();
        table->Init(n, 1, 1, 4);
        table->fRowCount = rows;
        for (std::int32_t r = 1; r <= rows; ++r) {
            table->Init(0, r, 1, 4);
            table->fRowRowHeight[r] = height;
            table->fRowColumnCount[r] = cells;
            for (std::int32_t c = 1; c <= cells; ++c) {
                table->InitCol(r, c);
                table->fRowColColumnWidth(r, c) = width;
            }
        }
        m_doc->fTable[n] = std::move(table);
        m_doc->fTableCount = std::max(m_doc->fTableCount, n);
        return *m_doc->fTable[n];
    }

    QImage paint(const QString &body, const char *name)
    {
        m_view.LoadTopic(body);
        QImage image(m_canvas.width(), std::max(m_view.fYPos, 100), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_view.fObjects->paintAt(painter, 0, 0);
        painter.end();
        if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
            image.save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/table_block_" + name + ".png");
        return image;
    }

    // The dark pixels of a rectangle of the image: their count and the columns they span.
    struct Ink
    {
        int count = 0;
        int left = std::numeric_limits<int>::max();
        int right = -1;
    };
    static Ink inkIn(const QImage &image, const QRect &area)
    {
        Ink ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 110) {
                    ++ink.count;
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
        return ink;
    }

    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
    platform::Window m_window{platform::Window::Frame::Document, "Topic", 500, 400};
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTopicImage", 0, 0, 480, 400);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsScrollBar", 480, 0, 15, 400);
    TTopicView m_view{*m_doc, [] { return QString(); }};
};

TEST_F(TableBlockPainting, TextCellsAreLaidOutInTheirCells)
{
    TableRec &table = newTable(1, 3, 3, 140, 22);
    table.fAlignment = 1;
    table.fTopMargin = table.fBottomMargin = 6;
    table.fBackgroundColor = "Off White";
    table.fBorderColor = "Dark Gray";
    const char *heads[] = {"Setting", "Meaning", "Default"};
    for (std::int32_t c = 1; c <= 3; ++c) {
        table.fRowColText(1, c) = heads[c - 1];
        table.fRowColBold(1, c) = true;
        table.fRowColCellColor(1, c) = "Light Blue";
        table.fRowColHorizontalJustification(1, c) = 1;
        table.fRowColVerticalJustification(1, c) = 1;
        table.fRowColMacintoshFont(1, c) = "Default";
        table.fRowColMacintoshSize(1, c) = 0;
    }
    table.fRowRowHeight[2] = 64;
    table.fRowColText(2, 1) = "Page width";
    table.fRowColVerticalJustification(2, 1) = -1;
    table.fRowColCellMarginLeft(2, 1) = 4;
    table.fRowColText(2, 2) = "How wide the printed page is, in points.|Half an inch is 36 points.";
    table.fRowColWrapLines(2, 2) = true;
    table.fRowColVerticalJustification(2, 2) = -1;
    table.fRowColCellMarginLeft(2, 2) = table.fRowColCellMarginRight(2, 2) = 4;
    table.fRowColText(2, 3) = "612";
    table.fRowColHorizontalJustification(2, 3) = -1;
    table.fRowColCellMarginRight(2, 3) = 4;
    table.fRowColText(3, 1) = "Run the setup";
    table.fRowColTextColor(3, 1) = "Blue";
    table.fRowColActionID(3, 1) = 1;
    table.fRowColText(3, 2) = "Centred in the middle";
    table.fRowColHorizontalJustification(3, 2) = 1;
    table.fRowColVerticalJustification(3, 2) = 1;
    table.fRowColCellColor(3, 3) = "Light Yellow";

    const QImage image = paint("Page settings\r%T[1]\rThe text after the table.", "text_cells");
    // Centred: 5 + (465 - 421) / 2 = 27 across, under the first line.
    ASSERT_EQ(m_view.fActionRefCount, 1);
    const int left = m_view.fActionRefsR1Left[1];
    const int top = m_view.fActionRefsR1Top[1] - 22 - 64 - 6;
    EXPECT_EQ(left, 27);
    // The wrapped cell: several lines, all inside its interior.
    const QRect wrapped(left + 141, top + 6 + 23, 139, 63);
    const Ink inWrapped = inkIn(image, wrapped);
    EXPECT_GT(inWrapped.count, 200);
    EXPECT_GE(inWrapped.left, wrapped.left() + 4);
    EXPECT_LE(inWrapped.right, wrapped.right() - 4);
    // Right-justified: ends at the content box's right side.
    const Ink inRight = inkIn(image, QRect(left + 281, top + 6 + 23, 139, 63));
    EXPECT_GE(inRight.right, left + 420 - 5 - 4);
    EXPECT_LE(inRight.right, left + 420 - 5);
    // The text after the table starts below it.
    EXPECT_GT(inkIn(image, QRect(5, m_view.fYPos - 20, 200, 20)).count, 50);
}

TEST_F(TableBlockPainting, PictureCellsAndAlignments)
{
    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(40, 140, 60));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; x += 8)
            picture.setPixelColor(x, y, QColor(250, 220, 40));
    m_doc->fImage[7] = picture;

    TableRec &pictures = newTable(1, 1, 3, 90, 50);
    pictures.fAlignment = -1;
    pictures.fRowColIsPicture(1, 1) = true;
    pictures.fRowColImageID(1, 1) = 7;
    pictures.fRowColIsPicture(1, 2) = true;
    pictures.fRowColImageID(1, 2) = 7;
    pictures.fRowColImageStretch(1, 2) = false;
    pictures.fRowColCellMarginLeft(1, 2) = pictures.fRowColCellMarginTop(1, 2) = 5;
    pictures.fRowColIsPicture(1, 3) = true;
    pictures.fRowColImageID(1, 3) = 8; // not in the document
    pictures.fRowColCellColor(1, 3) = "Light Gray";

    TableRec &grid = newTable(2, 3, 3, 80, 36);
    grid.fLeftMargin = 10;
    const int horizontal[] = {-2, 1, -1};
    const int vertical[] = {-1, 1, -2};
    for (std::int32_t r = 1; r <= 3; ++r)
        for (std::int32_t c = 1; c <= 3; ++c) {
            grid.fRowColText(r, c) = "Abc";
            grid.fRowColHorizontalJustification(r, c) = horizontal[c - 1];
            grid.fRowColVerticalJustification(r, c) = vertical[r - 1];
            grid.fRowColCellMarginLeft(r, c) = grid.fRowColCellMarginRight(r, c) = 3;
        }

    const QImage image = paint("Pictures, right-aligned:\r%T[1]\rJustification:\r%T[2]", "pictures_and_grid");
    // The right-aligned table ends 15 pixels before the page's right edge.
    // (Below the first line's descenders.)
    const Ink tableInk = inkIn(image, QRect(0, m_view.fLineHeight + 6, 480, 40));
    EXPECT_EQ(tableInk.right, 5 + 465 - 1);
    EXPECT_EQ(tableInk.left, 5 + 465 - 271);
    // In the grid, left-justified texts start by the left margin, right-justified ones end by
    // the right.
    const int gridTop = m_view.fYPos - 109;
    const Ink leftColumn = inkIn(image, QRect(5 + 11, gridTop + 1, 79, 107));
    const Ink rightColumn = inkIn(image, QRect(5 + 171, gridTop + 1, 79, 107));
    EXPECT_LE(leftColumn.left, 5 + 10 + 4 + 2);
    EXPECT_GE(rightColumn.right, 5 + 250 - 4 - 3);
}
