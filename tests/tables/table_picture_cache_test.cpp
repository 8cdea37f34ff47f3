// A table's kept picture: reused while nothing it is drawn from has changed, drawn anew after
// any change that shows, and always the picture a fresh drawing would give.
#include "platform/text_metrics.h"
#include "tables/table_picture.h"
#include "tables/table_rec.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// Row 1: a wrapped text with a parameter in its own font, and a text in the document's font
// and size. Row 2: a stretched picture, and a picture not decoded yet.
class PictureSources
{
public:
    PictureSources()
    {
        m_table.Init(1, 1, 1, 4);
        m_table.fRowCount = 2;
        m_table.Init(0, 2, 1, 4);
        for (std::int32_t r = 1; r <= 2; ++r) {
            m_table.fRowRowHeight[r] = 40;
            m_table.fRowColumnCount[r] = 2;
            for (std::int32_t c = 1; c <= 2; ++c) {
                m_table.InitCol(r, c);
                m_table.fRowColColumnWidth(r, c) = 90;
            }
        }
        m_table.fRowColText(1, 1) = "Version $$Name$$ of the program";
        m_table.fRowColWrapLines(1, 1) = true;
        m_table.fRowColMacintoshFont(1, 1) = "DejaVu Sans";
        m_table.fRowColText(1, 2) = "Plain";
        m_table.fRowColMacintoshFont(1, 2) = "Default";
        m_table.fRowColMacintoshSize(1, 2) = 0;
        m_table.fRowColIsPicture(2, 1) = true;
        m_table.fRowColImageID(2, 1) = 1;
        m_table.fRowColIsPicture(2, 2) = true;
        m_table.fRowColImageID(2, 2) = 2;
        m_table.fRowColImageStretch(2, 2) = false;
        m_pictures[1] = filled(20, 10, Qt::darkGreen);
        m_pictures[2] = QImage();
    }

    TablePictureSource source()
    {
        TablePictureSource s;
        s.macintoshFont = m_font;
        s.macintoshSize = m_size;
        s.picture = [this](std::int32_t id) { return m_pictures.count(id) ? m_pictures.at(id) : QImage(); };
        s.parameterReplacement = [this](QString &text) { text.replace("$$Name$$", m_value); };
        return s;
    }

    // What drawing from scratch gives now, from a copy so the table itself is left alone.
    QImage fresh()
    {
        TableRec copy = m_table;
        return copy.Image(source());
    }

    static QImage filled(int width, int height, Qt::GlobalColor colour)
    {
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        picture.fill(colour);
        return picture;
    }

    TableRec m_table;
    QString m_font = "DejaVu Sans";
    std::int32_t m_size = 12;
    QString m_value = "1.0";
    std::map<std::int32_t, QImage> m_pictures;
};

struct ChangeCase
{
    std::string name;
    std::function<void(PictureSources &)> change;
    bool drawnAnew;
};

void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.name; }

class KeptTablePicture : public PictureSources, public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(KeptTablePicture, IsReusedOnlyWhileNothingDrawnChanged)
{
    const QImage before = m_table.currentPicture(source());
    ASSERT_EQ(m_table.currentPicture(source()).cacheKey(), before.cacheKey()) << "not kept";

    GetParam().change(*this);
    const QImage after = m_table.currentPicture(source());
    EXPECT_EQ(after.cacheKey() != before.cacheKey(), GetParam().drawnAnew);
    EXPECT_EQ(after, fresh());
    EXPECT_EQ(m_table.fPicture.cacheKey(), after.cacheKey());
}

const ChangeCase kChangeCases[] = {
    {"Nothing", [](PictureSources &) {}, false},
    {"Forgotten", [](PictureSources &s) { s.m_table.forgetPicture(); }, true},
    // The table's values.
    {"CellText", [](PictureSources &s) { s.m_table.fRowColText(1, 2) = "Plainer"; }, true},
    {"CellWidth", [](PictureSources &s) { s.m_table.fRowColColumnWidth(1, 1) = 91; }, true},
    {"RowHeight", [](PictureSources &s) { s.m_table.fRowRowHeight[2] = 41; }, true},
    {"RowCount", [](PictureSources &s) { s.m_table.fRowCount = 1; }, true},
    {"CellCount", [](PictureSources &s) { s.m_table.fRowColumnCount[1] = 1; }, true},
    {"Margin", [](PictureSources &s) { s.m_table.fRightMargin = 3; }, true},
    {"CellMargin", [](PictureSources &s) { s.m_table.fRowColCellMarginLeft(1, 1) = 2; }, true},
    {"Background", [](PictureSources &s) { s.m_table.fBackgroundColor = "Yellow"; }, true},
    {"Border", [](PictureSources &s) { s.m_table.fBorderColor = "Red"; }, true},
    {"CellColour", [](PictureSources &s) { s.m_table.fRowColCellColor(1, 1) = "Blue"; }, true},
    {"TextColour", [](PictureSources &s) { s.m_table.fRowColTextColor(1, 1) = "Red"; }, true},
    {"Bold", [](PictureSources &s) { s.m_table.fRowColBold(1, 1) = true; }, true},
    {"Justification", [](PictureSources &s) { s.m_table.fRowColHorizontalJustification(1, 2) = 1; }, true},
    {"VerticalJustification", [](PictureSources &s) { s.m_table.fRowColVerticalJustification(1, 2) = -1; }, true},
    {"Wrap", [](PictureSources &s) { s.m_table.fRowColWrapLines(1, 1) = false; }, true},
    {"CellFont", [](PictureSources &s) { s.m_table.fRowColMacintoshFont(1, 1) = "Liberation Serif"; }, true},
    {"CellSize", [](PictureSources &s) { s.m_table.fRowColMacintoshSize(1, 1) = 14; }, true},
    {"ImageID", [](PictureSources &s) { s.m_table.fRowColImageID(2, 1) = 2; }, true},
    {"Stretch", [](PictureSources &s) { s.m_table.fRowColImageStretch(2, 1) = false; }, true},
    {"TextCellBecomesPicture", [](PictureSources &s) { s.m_table.fRowColIsPicture(1, 2) = true; }, true},
    // The document it is drawn for.
    {"DocumentFont", [](PictureSources &s) { s.m_font = "Liberation Sans"; }, true},
    {"DocumentSize", [](PictureSources &s) { s.m_size = 15; }, true},
    {"ParameterValue", [](PictureSources &s) { s.m_value = "2.0"; }, true},
    {"PictureReplaced", [](PictureSources &s) { s.m_pictures[1] = PictureSources::filled(20, 10, Qt::red); }, true},
    {"PictureDecoded", [](PictureSources &s) { s.m_pictures[2] = PictureSources::filled(30, 30, Qt::blue); }, true},
    {"PictureChangedInPlace", [](PictureSources &s) { s.m_pictures[1].setPixel(0, 0, qRgb(255, 0, 0)); }, true},
    {"PictureCopiedUnchanged", [](PictureSources &s) { s.m_pictures[3] = s.m_pictures[1]; }, false},
    // What the picture does not show.
    {"Action", [](PictureSources &s) { s.m_table.fRowColActionID(1, 1) = 4; }, false},
    {"Title", [](PictureSources &s) { s.m_table.fTitle = "Renamed"; }, false},
    {"Alignment", [](PictureSources &s) { s.m_table.fAlignment = 1; }, false},
    {"OtherPlatformFont", [](PictureSources &s) { s.m_table.fRowColWindowsFont(1, 1) = "Arial"; }, false},
    {"DocumentFontSetToTheSame", [](PictureSources &s) { s.m_font = "DejaVu Sans"; }, false},
    // Drawn meanwhile for another source: what was kept no longer holds for this one.
    {"DrawnForAnotherSource", [](PictureSources &s) { s.m_table.Image({}); }, true},
};

INSTANTIATE_TEST_SUITE_P(Tables, KeptTablePicture, ::testing::ValuesIn(kChangeCases),
                         [](const auto &info) { return info.param.name; });

// The part on view reuses each cell's steps while the cell is unchanged: after any change it
// is still the same pixels as the whole picture drawn from scratch.
class KeptCellSteps : public PictureSources, public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(KeptCellSteps, GiveThePartOfAFreshPicture)
{
    const QRect lowerRight(95, 30, 200, 100);
    ASSERT_EQ(m_table.pictureArea(source(), QRect(QPoint(0, 0), m_table.pictureSize())), fresh());

    GetParam().change(*this);
    const QImage now = fresh();
    EXPECT_EQ(m_table.pictureArea(source(), now.rect()), now);
    EXPECT_EQ(m_table.pictureArea(source(), lowerRight), now.copy(lowerRight.intersected(now.rect())));
}

INSTANTIATE_TEST_SUITE_P(Tables, KeptCellSteps, ::testing::ValuesIn(kChangeCases),
                         [](const auto &info) { return info.param.name; });

// Other text metrics measure other line breaks: a picture kept from before must not show.
TEST(KeptTablePictureMetrics, OtherTextMetricsDrawAnew)
{
    PictureSources s;
    s.m_table.fRowColText(1, 1) = "a b c d e f g h i j";
    const QImage real = s.m_table.currentPicture(s.source());
    {
        const platform::TextMetricsScope metrics{40, 12};
        const QImage measured = s.m_table.currentPicture(s.source());
        EXPECT_NE(measured.cacheKey(), real.cacheKey());
        EXPECT_EQ(measured, s.fresh());
    }
    const QImage again = s.m_table.currentPicture(s.source());
    EXPECT_EQ(again, real);
}

} // namespace
