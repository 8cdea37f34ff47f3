/*
 * Checks where the main window puts its controls: at a fixed content size, after a resize, after a
 * splitter moves a pane, and at sizes stored in a document. Tests on FormLayout use a window laid
 * out once at 724 x 425, so their expected numbers are mostly exact pixels. They call mouse
 * handlers and slider methods directly, and call FormResize after changing the bounds or the body
 * switch, before reading positions. The stored-size tests open the sample instead and check limits
 * and overlaps.
 */
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"

#include "platform/page_panel.h"
#include "platform/text_fit.h"
#include "platform/window_grab.h"

#include <ostream>

namespace {

// A fresh window at the initial content size, laid out once.
class FormLayout : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        // The window is made without open(), so FormCreate does not run and the folder needs no
        // document file.
        m_form = std::make_unique<VeltorineForm>();
        // The minimum (750) is wider than the initial width; the layout arithmetic is
        // checked at the initial 724 x 425.
        m_form->setMinimumSize(0, 0);
        m_form->setContentBounds(0, 0, 724, 425);
        m_form->FormResize();
    }
    VeltorineForm &form() { return *m_form; }
};

struct Geometry
{
    const char *name;
    const char *control;
    int left, top, width, height; // -1: not checked
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// a failure then prints the row's name instead of raw bytes.
void PrintTo(const Geometry &g, std::ostream *os) { *os << g.name; }

class InitialLayout : public FormLayout, public ::testing::WithParamInterface<Geometry>
{
};

TEST_P(InitialLayout, ControlGeometry)
{
    const Geometry &g = GetParam();
    platform::Control *c = form().control(QString::fromLatin1(g.control));
    ASSERT_NE(c, nullptr) << g.control;
    // A negative value skips its check, so a row cannot expect a control at a negative position.
    if (g.left >= 0) {
        EXPECT_EQ(c->left(), g.left);
    }
    if (g.top >= 0) {
        EXPECT_EQ(c->top(), g.top);
    }
    if (g.width >= 0) {
        EXPECT_EQ(c->width(), g.width);
    }
    if (g.height >= 0) {
        EXPECT_EQ(c->height(), g.height);
    }
}

// The rows depend on each other: the page is 724 - 2 = 722 wide and 425 - 28 = 397 high, and the
// Contents topic image ends 15 pixels before the page's right edge (180 + 527 = 707) and the
// window's bottom (62 + 348 = 410). Changing one margin therefore touches several rows.
INSTANTIATE_TEST_SUITE_P(
    At724x425, InitialLayout,
    ::testing::Values(Geometry{"PageControl", "PageControl", 0, 28, 722, 397},
                      Geometry{"ContentsTopicImage", "ContentsTopicImage", 180, 62, 527, 348},
                      Geometry{"IndexTopicImage", "IndexTopicImage", -1, -1, 527, 348},
                      Geometry{"ContentsTopicMemo", "ContentsTopicMemo", -1, -1, 517, 347},
                      Geometry{"IndexTopicMemo", "IndexTopicMemo", -1, -1, 517, 347},
                      Geometry{"ContentsScrollBar", "ContentsScrollBar", 709, -1, -1, 348},
                      Geometry{"IndexScrollBar", "IndexScrollBar", 709, -1, -1, 348},
                      Geometry{"ContentsSplitter", "ContentsSplitter", 169, 214, 8, 20},
                      Geometry{"IndexSplitter", "IndexSplitter", -1, 214, -1, -1},
                      Geometry{"EditSplitter", "EditSplitter", -1, 214, -1, -1},
                      Geometry{"IndexTreeView", "IndexTreeView", -1, -1, -1, 341},
                      Geometry{"NameEdit", "NameEdit", -1, -1, 493, -1},
                      Geometry{"ConditionEdit", "ConditionEdit", -1, -1, 368, -1},
                      Geometry{"TagsBtn", "TagsBtn", 693, -1, -1, -1},
                      Geometry{"BodyMemo", "BodyMemo", -1, -1, 535, 107},
                      Geometry{"StringGrid", "StringGrid", -1, 225, 535, -1},
                      Geometry{"LinksLabel", "LinksLabel", -1, 205, -1, -1},
                      Geometry{"KeywordsLabel", "KeywordsLabel", -1, 317, -1, -1},
                      Geometry{"EditPalette", "EditPalette", -1, 327, -1, -1},
                      Geometry{"KeywordMemo", "KeywordMemo", -1, 335, -1, -1},
                      Geometry{"IDEdit", "IDEdit", -1, 356, -1, -1},
                      Geometry{"IDLabel", "IDLabel", -1, 357, -1, -1},
                      Geometry{"NewBtn", "NewBtn", -1, 384, -1, -1},
                      Geometry{"GroupBtn", "GroupBtn", -1, 384, -1, -1},
                      Geometry{"FileLabel", "FileLabel", -1, -1, 709, -1},
                      Geometry{"GlobalStringGrid", "GlobalStringGrid", -1, -1, 509, 317},
                      Geometry{"BtnSeparator", "BtnSeparator", 0, 26, 724, 1}),
    [](const ::testing::TestParamInfo<Geometry> &info) { return std::string(info.param.name); });

TEST_F(FormLayout, OddPageHeightRoundsTheSplittersDown)
{
    // At 425 the page is 397 high, half of that is 198.5, and the grips stand at 198 + 16 = 214;
    // one pixel more gives 199 + 16 = 215. Rounding up would give 215 for both heights.
    form().setContentBounds(0, 0, 724, 426); // page height 398
    form().FormResize();
    EXPECT_EQ(formControl<platform::Canvas>(form(), "ContentsSplitter").top(), 215);
    EXPECT_EQ(formControl<platform::Canvas>(form(), "EditSplitter").top(), 215);
}

TEST_F(FormLayout, BodyOnlySwitchHidesTheLowerRowsAndShowsThemAllAgain)
{
    formControl<platform::EditField>(form(), "IDEdit").setVisible(false); // hidden by someone else before
    formControl<platform::CheckBox>(form(), "BodyLabelCheckBox").setValue(true);
    form().FormResize();
    EXPECT_EQ(formControl<platform::EditField>(form(), "BodyMemo").height(), 315);
    EXPECT_FALSE(formControl<platform::ListBox>(form(), "StringGrid").isVisible());
    EXPECT_FALSE(formControl<platform::PushButton>(form(), "GroupBtn").isVisible());

    formControl<platform::CheckBox>(form(), "BodyLabelCheckBox").setValue(false);
    form().FormResize();
    EXPECT_EQ(formControl<platform::EditField>(form(), "BodyMemo").height(), 107);
    // IDEdit is in this list although it was hidden before the switch went on: turning the switch
    // off shows these controls outright and does not restore their earlier visibility.
    for (const char *name : {"LinksLabel", "StringGrid", "KeywordsLabel", "KeywordMemo", "EditPalette", "IDLabel",
                             "IDEdit", "NewBtn", "DeleteBtn", "MoveBtn", "GroupBtn"})
        EXPECT_TRUE(form().control(QString::fromLatin1(name))->isVisible()) << name;
}

struct Release
{
    const char *name;
    int page; // 0 Contents, 1 Index, 2 Edit
    // Relative to the grip, as the mouse handlers take it: a release at 5 moves the Contents grip
    // from 169 to 174.
    int x;
    int paneWidth, gripLeft;
};

void PrintTo(const Release &r, std::ostream *os) { *os << r.name; }

class SplitterRelease : public FormLayout, public ::testing::WithParamInterface<Release>
{
};

// The grip lands where the pointer was released, unless the list pane's right edge would
// leave 100..300.
TEST_P(SplitterRelease, HoldsTheListPaneEdgeWithinLimits)
{
    const Release &r = GetParam();
    VeltorineForm &f = form();
    // Both arrays are indexed by page number, so their order must stay Contents, Index, Edit. The
    // page itself is not selected, since the handlers are called on the grips directly.
    platform::Control *pane[] = {&formControl<platform::Canvas>(f, "ContentsTreeView"), &keywordList(f),
                                 &formControl<platform::Canvas>(f, "TopicView")};
    platform::Canvas *grip[] = {&formControl<platform::Canvas>(f, "ContentsSplitter"),
                                &formControl<platform::Canvas>(f, "IndexSplitter"),
                                &formControl<platform::Canvas>(f, "EditSplitter")};
    // The press position does not enter the result: ContentsClickOnly presses at 3, releases at 5
    // and moves by 5, not by 2.
    grip[r.page]->onMouseDown(3, 5);
    grip[r.page]->onMouseUp(r.x, 5);
    EXPECT_EQ(pane[r.page]->width(), r.paneWidth);
    EXPECT_EQ(grip[r.page]->left(), r.gripLeft);
    EXPECT_EQ(f.cursor(), platform::Window::Cursor::Arrow);
}

// The Contents list starts 148 wide with its grip at 169. A release at -100 would leave 48, so the
// width stops at 100 and the grip moves by the same -48 to 121; a release at 200 stops at 300, a
// move of 152, with the grip at 321. The Index rows expect 93 and 293 because that list is 7
// pixels narrower than the position of its right edge.
INSTANTIATE_TEST_SUITE_P(
    Limits, SplitterRelease,
    ::testing::Values(Release{"ContentsFarLeft", 0, -100, 100, 121}, Release{"ContentsFarRight", 0, 200, 300, 321},
                      Release{"ContentsClickOnly", 0, 5, 153, 174}, Release{"IndexFarLeft", 1, -300, 93, 101},
                      Release{"IndexFarRight", 1, 300, 293, 301}, Release{"EditFarLeft", 2, -100, 100, 121}),
    [](const ::testing::TestParamInfo<Release> &info) { return std::string(info.param.name); });

TEST_F(FormLayout, ContentsSplitMovesTheContentPaneAndSurvivesResizing)
{
    VeltorineForm &f = form();
    f.contents().AdjustContentsSlider(40);
    // The image gives up what the list gains, 180 + 40 = 220 and 527 - 40 = 487, so its right edge
    // stays at 707.
    EXPECT_EQ(formControl<platform::Canvas>(f, "ContentsTopicImage").left(), 220);
    EXPECT_EQ(formControl<platform::Canvas>(f, "ContentsTopicImage").width(), 487);
    EXPECT_EQ(contentsTitle(f).left(), formControl<platform::StaticText>(f, "ContentsLabelPanel").left() + 5);
    f.setContentBounds(0, 0, 900, 500);
    f.FormResize();
    // The list keeps its 148 + 40 = 188 and the image takes the new space: the page is now 900 - 2
    // = 898 wide, and the margins of 15 stay.
    EXPECT_EQ(formControl<platform::Canvas>(f, "ContentsTreeView").width(), 188);
    EXPECT_EQ(formControl<platform::Canvas>(f, "ContentsTopicImage").left(), 220);
    EXPECT_EQ(formControl<platform::Canvas>(f, "ContentsTopicImage").width(), 898 - 220 - 15);
    EXPECT_EQ(formControl<platform::Canvas>(f, "ContentsTopicImage").height(), 500 - 62 - 15);
}

TEST_F(FormLayout, IndexSplitWidensTheSearchFieldWithTheList)
{
    VeltorineForm &f = form();
    f.index().AdjustIndexSlider(-20);
    // The shift of -20 takes the list from 161 to 141, and the search field has to match it.
    EXPECT_EQ(formControl<platform::EditField>(f, "IndexSearchEdit").width(), 141);
    EXPECT_EQ(keywordList(f).width(), 141);
    EXPECT_EQ(formControl<platform::StaticText>(f, "SearchTitle").width(), 161);
    EXPECT_EQ(indexTitle(f).left(), formControl<platform::StaticText>(f, "IndexLabelPanel").left() + 4);
}

TEST_F(FormLayout, EditSplitLeavesTheTagButtonAtTheRightEdge)
{
    VeltorineForm &f = form();
    f.edit().AdjustTopicSlider(30);
    // The left edge moves by 30 and the width shrinks from 493 to 463, so the field still ends at
    // 715.
    EXPECT_EQ(formControl<platform::EditField>(f, "NameEdit").left(), 252);
    EXPECT_EQ(formControl<platform::EditField>(f, "NameEdit").width(), 463);
    EXPECT_EQ(formControl<platform::BevelButton>(f, "TagsBtn").left(), 693);
    // The Group button would end past the page (723 > 722): the lower right controls stop 7
    // pixels short of its edge, and the index words end 9 pixels short of the ID label.
    EXPECT_EQ(formControl<platform::PushButton>(f, "GroupBtn").left(), 659);
    EXPECT_EQ(formControl<platform::StaticText>(f, "IDLabel").left(), 453);
    EXPECT_EQ(formControl<platform::EditField>(f, "KeywordMemo").width(), 234);
}

TEST_F(FormLayout, GripCursorAndGuideLine)
{
    VeltorineForm &f = form();
    platform::Canvas &grip = formControl<platform::Canvas>(f, "ContentsSplitter");
    grip.onMouseEnter();
    EXPECT_EQ(f.cursor(), platform::Window::Cursor::ColumnSizer);
    grip.onMouseExit();
    EXPECT_EQ(f.cursor(), platform::Window::Cursor::Arrow);

    ASSERT_TRUE(grip.onMouseDown(2, 2));
    grip.onMouseDrag(0, 0);
    EXPECT_TRUE(f.guideLineShown());
    // The guide line is held to the same limits as the released edge.
    EXPECT_GE(f.guideLineX(), 100);
    EXPECT_LE(f.guideLineX(), 300);
    grip.onMouseUp(0, 0);
    EXPECT_FALSE(f.guideLineShown());
}

struct StoredSize
{
    const char *name;
    int width, height;
};

void PrintTo(const StoredSize &s, std::ostream *os) { *os << s.name; }

// Built on FormFixture because PlaceWindow needs an open document to take the stored size from,
// and FormLayout opens none.
class EditPageAtStoredSize : public FormFixture, public ::testing::WithParamInterface<StoredSize>
{
};

// The sample stores its lists 200 wide, as the suite's tools make documents, and a document
// may store any size: placed at it, the Edit page shows every control whole.
TEST_P(EditPageAtStoredSize, ShowsEveryControlWholeAndApart)
{
    VeltorineForm &f = openSampleOn(2);
    doc().fWindowWidth = GetParam().width;
    doc().fWindowHeight = GetParam().height;
    f.PlaceWindow();
    f.FormResize();
    // 700 is below the minimum width of 750, so this also requires that a smaller stored width is
    // kept.
    ASSERT_EQ(f.width(), GetParam().width);
    const int pageWidth = formControl<platform::PagePanel>(f, "PageControl").width();
    const char *const names[] = {"NameLabel", "NameEdit", "ConditionLabel", "ConditionEdit", "TagsBtn",
                                 "BodyLabelCheckBox", "BodyMemo", "LinksLabel", "StringGrid", "KeywordsLabel",
                                 "KeywordMemo", "EditPalette", "IDLabel", "IDEdit", "NewBtn", "DeleteBtn",
                                 "MoveBtn", "GroupBtn"};
    auto box = [&f](const char *name) {
        const platform::Control &c = formControl<platform::Control>(f, name);
        return QRect(c.left(), c.top(), c.width(), c.height());
    };
    for (const char *name : names) {
        // QRect::right() is left + width - 1, so the + 1 gives the real edge: a control at 0 that
        // is 10 wide has right() 9 and ends at 10. The same goes for bottom().
        EXPECT_LE(box(name).right() + 1, pageWidth) << name;
        EXPECT_LE(box(name).bottom() + 1, f.height()) << name;
        EXPECT_GT(box(name).width(), 0) << name;
    }
    // The variable's value is the target folder; the Wide case writes edit_page_Wide.png there.
    // The checks do not depend on it.
    if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
        platform::grabWindow(f).save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/edit_page_" +
                                     GetParam().name + ".png");
    // The lower right controls keep clear of the index words beside them.
    for (const char *left : {"KeywordsLabel", "KeywordMemo"}) {
        // intersects() needs a shared pixel, so controls that merely touch still pass.
        for (const char *right : {"EditPalette", "IDLabel", "IDEdit", "NewBtn", "DeleteBtn", "MoveBtn", "GroupBtn"})
            EXPECT_FALSE(box(left).intersects(box(right))) << left << " under " << right;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditPageAtStoredSize,
                         ::testing::Values(StoredSize{"OfTheSuitesTools", 700, 500}, StoredSize{"Wide", 900, 600}),
                         [](const auto &info) { return std::string(info.param.name); });

// The titles are drawn in 18-point bold of whatever the desktop's sans font is.
TEST_F(FormLayout, TitleLabelsAreAsHighAsTheirFontNeeds)
{
    // The need is measured at run time, since a fixed height would suit only one font.
    for (platform::StaticText *title : {&contentsTitle(form()), &indexTitle(form())})
        EXPECT_LE(platform::textNeed(*title).height(), title->height()) << title->name().toStdString();
}

} // namespace
