/*
 * Drives the hot-spot editor on a document held in memory and checks the list text it leaves in
 * fHotspots. A test fills the document through setUp, calls Init with a picture number and a list
 * text, works the controls and presses a button. OK writes the rows back without those that have
 * no action, while Cancel leaves the text as it was given. Further tests cover typed edges, which
 * are corrected into the picture, and the outline and pointer read-out on a scaled picture.
 */
#include "document/help_document.h"
#include "images/hotspot_dlg.h"
#include "tests/support/control_input.h"

#include <memory>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// A click on a button of the editor, as the user makes it.
void click(THotspotDlg &dlg, const char *name) { ASSERT_TRUE(ControlInput::click(dlg, QString::fromLatin1(name))); }

// The editor on a document with the given action titles (action 1 first) and, in slot 1, a
// picture of the given size.
class HotspotEditor : public ::testing::Test
{
protected:
    // This is not GoogleTest's SetUp, which has a capital S: a test calls it with its own titles
    // before Init. An empty picture size leaves the document without a picture.
    void setUp(const std::vector<QString> &titles, QSize picture = QSize(300, 120))
    {
        m_doc.fActionCount = std::int32_t(titles.size());
        // Actions count from 1 and the vector from 0, so titles[0] goes to slot 1.
        for (std::size_t i = 0; i < titles.size(); ++i)
            m_doc.fActionTitle[std::int32_t(i + 1)] = titles[i];
        if (!picture.isEmpty()) {
            QImage p(picture, QImage::Format_ARGB32);
            p.fill(Qt::white);
            m_doc.fImageCount = 1;
            m_doc.fImage[1] = p;
            m_doc.fImageX[1] = picture.width();
            m_doc.fImageY[1] = picture.height();
            m_doc.fImagePixelString[1] = QStringLiteral("FFFFFF");
        }
    }
    QStringList rows() const
    {
        QStringList r;
        for (int i = 0; i < m_dlg.HotspotList.listCount(); ++i)
            r << m_dlg.HotspotList.list(i);
        return r;
    }
    void choose(const QString &title, int occurrence = 0)
    {
        for (int r = 0; r < m_dlg.ActionPopup.listCount(); ++r) {
            if (m_dlg.ActionPopup.list(r) == title && occurrence-- == 0) {
                m_dlg.ActionPopup.setListIndex(r);
                return;
            }
        }
        FAIL() << "no row " << title.toStdString();
    }
    // The pointer moved over the picture to (x, y).
    void pointAt(int x, int y)
    {
        // A failed ASSERT ends this helper only; the calling test goes on.
        ASSERT_TRUE(ControlInput::moveOver(m_dlg, QStringLiteral("ImageCanvas"), QPoint(x, y)));
    }

    // The model is large: on the heap, as everywhere.
    std::unique_ptr<HelpDocument> m_heldDoc = std::make_unique<HelpDocument>();
    // Members are built in the order they are declared, so the held document has to come before
    // this reference and the dialog. On the way out the dialog goes first, while its document
    // still exists.
    HelpDocument &m_doc = *m_heldDoc;
    THotspotDlg m_dlg{m_doc};
};

struct ListCase
{
    std::string name;
    std::vector<QString> titles;
    QString list;
    // Expected right after Init: the four edges followed by the action's title, or by "No Action".
    QStringList rows;
    // What the author does before OK.
    std::function<void(THotspotDlg &)> edit;
    QString result;
};

void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

class HotspotLists : public HotspotEditor, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(HotspotLists, RowsFromTheListAndTheListFromTheRows)
{
    const ListCase &c = GetParam();
    setUp(c.titles);
    m_dlg.Init(1, c.list);
    EXPECT_EQ(rows(), c.rows);
    // No row is selected yet, so the edge field is hidden and there is nothing to delete.
    EXPECT_FALSE(m_dlg.TopEdit.isVisible());
    EXPECT_FALSE(m_dlg.DeleteBtn.isEnabled());
    // A case without an edit goes straight to OK and shows what opening and confirming alone does
    // to a list.
    if (c.edit)
        c.edit(m_dlg);
    click(m_dlg, "OKBtn");
    EXPECT_EQ(m_dlg.fBtnName, "OKBtn");
    EXPECT_EQ(m_dlg.fHotspots, c.result);
}

const std::vector<QString> kThree{"Alpha", "Beta", "Gamma"};

// The last number of a record picks the title, so 2 in kThree shows as Beta. A row without an
// action is left out on OK, whether its number is 0 or that of an action with an empty title.
// Edges outside the picture come back unchanged as long as no field is edited.
const ListCase kListCases[] = {
    {"Empty", kThree, "", {}, nullptr, ""},
    {"ActionTitlesAndNoAction", kThree, "10,20,30,40,2|5,5,50,50,0", {"10,20,30,40,Beta", "5,5,50,50,No Action"}, nullptr,
     "10,20,30,40,2"},
    {"ShortRecordAndTrailingBar", kThree, "10,20|", {"10,20,0,0,No Action", "0,0,0,0,No Action"}, nullptr, ""},
    {"EmptyTitleIsNoAction", {"Alpha", ""}, "1,2,3,4,2", {"1,2,3,4,No Action"}, nullptr, ""},
    {"OutOfRangeKeptUnlessEdited", kThree, "-5,900,-1,999,1", {"-5,900,-1,999,Alpha"}, nullptr, "-5,900,-1,999,1"},
    {"TitleWithCommas", {"a,b", "c"}, "1,1,2,2,1", {"1,1,2,2,a,b"}, nullptr, "1,1,2,2,1"},
    // Equal titles: the row shows the later pop-up row; left alone it keeps its number, and a
    // choice stores the number of the row chosen.
    {"SharedTitleLeftAlone", {"Same", "same"}, "1,1,2,2,1", {"1,1,2,2,Same"},
     [](THotspotDlg &d) { d.HotspotList.setListIndex(0); }, "1,1,2,2,1"},
    {"SharedTitleChosenFirst", {"Same", "Same"}, "1,1,2,2,2", {"1,1,2,2,Same"},
     [](THotspotDlg &d) {
         d.HotspotList.setListIndex(0);
         // Row 0 of the pop-up is No Action, so row 1 is the first action; choosing it replaces 2
         // by 1 although the title stays the same.
         d.ActionPopup.setListIndex(1);
     },
     "1,1,2,2,1"},
    // An action titled "No Action": a row without action stays without unless it is chosen.
    {"NoActionTitledActionLeftAlone", {"No Action"}, "1,1,2,2,0", {"1,1,2,2,No Action"},
     [](THotspotDlg &d) {
         d.HotspotList.setListIndex(0);
         // Both rows read "No Action" and the pop-up shows the later one. Showing it is not
         // choosing it, so the record keeps 0 and is dropped on OK.
         EXPECT_EQ(d.ActionPopup.listIndex(), 1);
     },
     ""},
    {"NoActionTitledActionChosen", {"No Action"}, "1,1,2,2,0", {"1,1,2,2,No Action"},
     [](THotspotDlg &d) {
         d.HotspotList.setListIndex(0);
         // Row 1 is already showing, so going by way of row 0 makes the next call a real choice of
         // action 1.
         d.ActionPopup.setListIndex(0);
         d.ActionPopup.setListIndex(1);
     },
     "1,1,2,2,1"},
    {"ChoosingNoActionDropsTheRow", kThree, "1,1,2,2,3", {"1,1,2,2,Gamma"},
     [](THotspotDlg &d) {
         d.HotspotList.setListIndex(0);
         d.ActionPopup.setListIndex(0);
     },
     ""},
    {"DeleteRemovesTheSelectedRow", kThree, "1,1,2,2,1|3,3,4,4,2", {"1,1,2,2,Alpha", "3,3,4,4,Beta"},
     [](THotspotDlg &d) {
         d.HotspotList.setListIndex(0);
         click(d, "DeleteBtn");
     },
     "3,3,4,4,2"},
};

INSTANTIATE_TEST_SUITE_P(HotspotEditor, HotspotLists, ::testing::ValuesIn(kListCases),
                         [](const auto &info) { return info.param.name; });

struct EdgeCase
{
    std::string name;
    const char *top, *left, *bottom, *right;
    // The row expected while no action is chosen; the final list is derived from it.
    QString row;
};

void PrintTo(const EdgeCase &c, std::ostream *os) { *os << c.name; }

class HotspotEdges : public HotspotEditor, public ::testing::WithParamInterface<EdgeCase>
{
};

// Against a 300 x 120 picture; the fields keep what was typed.
TEST_P(HotspotEdges, TypedEdgesAreCorrectedIntoThePicture)
{
    const EdgeCase &c = GetParam();
    setUp({"Go"});
    m_dlg.Init(1, "");
    click(m_dlg, "AddBtn");
    // A new hot spot covers the whole picture, 120 high and 300 wide, and is selected at once, so
    // the fields show its edges.
    ASSERT_EQ(rows(), QStringList{"0,0,120,300,No Action"});
    EXPECT_EQ(m_dlg.TopEdit.text(), "0");
    EXPECT_EQ(m_dlg.BottomEdit.text(), "120");
    EXPECT_EQ(m_dlg.RightEdit.text(), "300");
    EXPECT_EQ(m_dlg.ActionPopup.text(), "No Action");
    EXPECT_TRUE(m_dlg.DeleteBtn.isEnabled());
    m_dlg.TopEdit.setText(QString::fromLatin1(c.top));
    m_dlg.LeftEdit.setText(QString::fromLatin1(c.left));
    m_dlg.BottomEdit.setText(QString::fromLatin1(c.bottom));
    m_dlg.RightEdit.setText(QString::fromLatin1(c.right));
    EXPECT_EQ(m_dlg.HotspotList.list(0), c.row);
    // The correction goes into the row alone: a typed top of 130 stays in the field while the row
    // holds 0.
    EXPECT_EQ(m_dlg.TopEdit.text(), QString::fromLatin1(c.top));
    // OK would drop the row if it had no action, leaving no edges to compare.
    m_dlg.ActionPopup.setListIndex(1);
    click(m_dlg, "OKBtn");
    // Sections 0 to 3 are the edges, and the action number takes the place of the title:
    // "10,20,120,300,No Action" becomes "10,20,120,300,1".
    EXPECT_EQ(m_dlg.fHotspots, c.row.section(u',', 0, 3) + ",1");
}

// A top or left outside the picture becomes 0, and a bottom or right outside it becomes the far
// edge: 130, -1, 130, 301 gives 0, 0, 120, 300. The far edges 120 and 300 are themselves allowed.
// The edges are not put in order, so a bottom of 50 stays under a top of 100.
const EdgeCase kEdgeCases[] = {
    {"Inside", "10", "20", "120", "300", "10,20,120,300,No Action"},
    {"BeyondThePicture", "130", "-1", "130", "301", "0,0,120,300,No Action"},
    {"NotANumber", "abc", "5", "60", "70", "0,5,60,70,No Action"},
    {"BottomAboveTopKept", "100", "200", "50", "10", "100,200,50,10,No Action"},
};

INSTANTIATE_TEST_SUITE_P(HotspotEditor, HotspotEdges, ::testing::ValuesIn(kEdgeCases),
                         [](const auto &info) { return info.param.name; });

TEST_F(HotspotEditor, OutlineAndMouseOnAPictureHalvedToFit)
{
    setUp({"Go"}, QSize(400, 100));
    m_dlg.Init(1, "0,0,100,400,0");
    // A width of 400 is shown in 200, and the height is halved with it, from 100 to 50.
    EXPECT_EQ(m_dlg.fScaledPicture.size(), QSize(200, 50));
    // Until the pointer moves, the label shows the width of the picture.
    EXPECT_EQ(m_dlg.HorizontalLabel.text(), "Horizontal: 400");
    EXPECT_FALSE(m_dlg.fOutlined);
    m_dlg.HotspotList.setListIndex(0);
    ASSERT_TRUE(m_dlg.fOutlined);
    EXPECT_EQ(m_dlg.fOutline, QRect(0, 0, 200, 50));
    pointAt(199, 49); // the last pixel of the picture
    // Pointer positions are scaled back to picture pixels, so 199 gives 398 and 49 gives 98, and
    // the read-out moves in steps of two.
    EXPECT_EQ(m_dlg.HorizontalLabel.text(), "Horizontal: 398");
    EXPECT_EQ(m_dlg.VerticalLabel.text(), "Vertical: 98");
    pointAt(13, 7);
    EXPECT_EQ(m_dlg.HorizontalLabel.text(), "Horizontal: 26");
    EXPECT_EQ(m_dlg.VerticalLabel.text(), "Vertical: 14");
}

TEST_F(HotspotEditor, WithoutAPictureNoOutlineAndTheMouseReadsZero)
{
    setUp({"Go"}, QSize());
    m_dlg.Init(1, "");
    EXPECT_EQ(m_dlg.HorizontalLabel.text(), "Horizontal:");
    click(m_dlg, "AddBtn");
    EXPECT_EQ(m_dlg.HotspotList.list(0), "0,0,0,0,No Action");
    EXPECT_FALSE(m_dlg.fOutlined);
    // Without a picture the height is 0, so a top of 5 lies outside and becomes 0.
    m_dlg.TopEdit.setText("5");
    EXPECT_EQ(m_dlg.HotspotList.list(0), "0,0,0,0,No Action");
    pointAt(150, 80);
    EXPECT_EQ(m_dlg.HorizontalLabel.text(), "Horizontal: 0");
    EXPECT_EQ(m_dlg.VerticalLabel.text(), "Vertical: 0");
}

TEST_F(HotspotEditor, AThinPictureKeepsAPixelOnItsShortSide)
{
    setUp({}, QSize(1000, 1));
    m_dlg.Init(1, "");
    // The width shrinks to a fifth, which would leave the height a fifth of a pixel, so the short
    // side is held at 1.
    EXPECT_EQ(m_dlg.fScaledPicture.size(), QSize(200, 1));
}

TEST_F(HotspotEditor, CancelKeepsTheList)
{
    setUp(kThree);
    m_dlg.Init(1, "1,2,3,4,1");
    m_dlg.HotspotList.setListIndex(0);
    // This changes the row, but fHotspots keeps the text given to Init unless OK is pressed.
    m_dlg.TopEdit.setText("9");
    click(m_dlg, "CancelBtn");
    EXPECT_EQ(m_dlg.fBtnName, "CancelBtn");
    EXPECT_EQ(m_dlg.fHotspots, "1,2,3,4,1");
}

} // namespace
