/*
 * Drives a tree view through clicks, arrow keys and selections by title, and compares what it
 * draws and asks of its host with a table of expected results. The fixture's constructor turns a
 * case into a document and a tree; the test runs the case's steps, forces a redraw and reads the
 * rows back out of the shapes, so those cases look at no pixels. The document's expanded flags are
 * shared by the steps and the tree, and can change before the tree's rows follow. A separate test
 * paints a tree with a real font into an image and samples it.
 */
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/system_colors.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/window.h"
#include "tests/doubles/recording_view_host.h"
#include "view/tree_view.h"
#include "view/tree_view_icons.h"

#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// One topic of a test outline. Its place in the vector, counted from 1, is its slot in the
// document, so "Last", the eighth entry of kOutline, is reported as ShowContentsSlot 8.
struct OutlineTopic
{
    QString title;
    std::int32_t level;
    // Empty for a topic that depends on nothing. Beta Child is such a topic and still disappears
    // with its parent Beta Notes while Beta is off.
    QString condition = {};
    bool expanded = false;
};

// "Beta" is the one conditional; topics that carry it show in the contents tree only when it
// is on.
const std::vector<OutlineTopic> kOutline = {
    {"Intro", 0},        {"Setup", 1},   {"Details", 2},      {"Usage", 1},
    {"Secret", 2, "Beta"}, {"Beta Notes", 0, "Beta"}, {"Beta Child", 1}, {"Last", 0},
};

// Works on its own copy, so the constant outlines stay as they are. Every flag is written: a topic
// missing from titles ends up closed. Titles match exactly, and equal titles all get the same
// flag.
std::vector<OutlineTopic> expanding(std::vector<OutlineTopic> outline, const QStringList &titles)
{
    for (OutlineTopic &t : outline)
        t.expanded = titles.contains(t.title);
    return outline;
}

// Tells finding by title from finding by row. An arrow key goes by title: from row 1, Down aims at
// the second "Same" and lands on the first again, so both presses report slot 1. A click on row 2
// reports slot 2.
const std::vector<OutlineTopic> kDuplicates = {{"Same", 0}, {"Same", 0}, {"Other", 0}};

// Two titles that differ only in case, each under a closed parent.
const std::vector<OutlineTopic> kCaseVariants = {{"One", 0}, {"Same", 1}, {"Two", 0}, {"SAME", 1}};

// One thing done to the tree after its first rebuild. Fold closes a topic the way the other
// tree would, without this tree's rows changing.
struct Step
{
    // Decides which fields count: Click reads x and y; Key, Select and Fold read text; Rebuild
    // reads none.
    enum Kind { Click, Key, Select, Rebuild, Fold } kind;
    std::int32_t x = 0, y = 0;
    QString text = {};
};
Step click(std::int32_t x, std::int32_t y) { return {Step::Click, x, y}; }
// MoveByArrow takes text, so the code travels as a one-character string. OtherKeysDoNothing also
// builds a Key step without text, to try an empty key.
Step key(char16_t code) { return {Step::Key, 0, 0, QString(QChar(code))}; }
Step select(const QString &title) { return {Step::Select, 0, 0, title}; }

// The tree is given arrows as these control characters, not as Qt key numbers.
constexpr char16_t kLeft = 28, kRight = 29, kUp = 30, kDown = 31;

// Cases are filled in by position, so a field added in the middle would shift the values of all
// that follow. A case may stop after the last thing it checks, but leaving out requests still
// checks them: the tree must then ask for nothing.
struct TreeCase
{
    std::string name;
    std::vector<OutlineTopic> outline;
    TTreeView::Kind kind = TTreeView::Kind::ContentsTree;
    bool betaOn = false;
    std::vector<Step> steps;
    // Each row as its indent (two blanks a level), its icon ('o' open book, 'c' closed book,
    // '-' page), its title, and '*' on the highlighted row.
    QStringList rows;
    // What the tree asked of the main window during the steps.
    QStringList requests = {};
    // Unset means unchecked, while an engaged empty list demands that no flag is set; hence
    // QStringList{} in some cases and {} in others.
    std::optional<QStringList> expanded = {}; // titles whose flag is set
    // Selecting by title asks for the row's top, 20 a row, and the range caps it: Details in row 3
    // gives 40, while Last in row 5 would give 80 and stops at 5 * 20 + 16 - 60 = 56.
    std::optional<int> scroll = {};
    // Twenty pixels a row plus 16, but no less than the canvas: four rows give 96, while two would
    // give 56 and so report 60.
    std::optional<int> pageHeight = {};
    QStringList shapes = {}; // every shape, when given
};

// GoogleTest picks this up by overload and prints the case's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const TreeCase &c, std::ostream *os) { *os << c.name; }

// Canvas 200 x 60: three rows show at once.
std::vector<TreeCase> treeCases()
{
    using K = TTreeView::Kind;
    // Opens each topic that has children, so that conditions alone can hide something. With Beta
    // off the contents tree keeps five of the eight, as Secret, Beta Notes and Beta Child drop
    // out.
    const auto all = expanding(kOutline, {"Intro", "Setup", "Usage", "Beta Notes"});
    // The icon zone of a row runs from L + 8 to L + 24, ends included, where L is 16 a level. So x
    // = 24 is the last pixel of Intro's zone and the first of Setup's, and a click there changes
    // the flag as well as the selection. Clicks at x = 200 are right of the zones and only select.
    // A click at y = 70 falls in row 4, which spans 63 to 82.
    return {
        // Listing under conditions
        {"NothingExpandedListsTopLevel", kOutline, K::ContentsTree, false, {}, {"c Intro", "- Last"}, {}, {},
         {}, 60},
        {"ExpandedTopicsListTheirChildren", expanding(kOutline, {"Intro", "Setup"}), K::ContentsTree, false, {},
         {"o Intro", "  o Setup", "    - Details", "  - Usage", "- Last"}},
        {"ConditionHidesATopicAndItsSubtree", all, K::ContentsTree, false, {},
         {"o Intro", "  o Setup", "    - Details", "  - Usage", "- Last"}},
        {"ConditionOnListsThem", all, K::ContentsTree, true, {},
         {"o Intro", "  o Setup", "    - Details", "  o Usage", "    - Secret", "o Beta Notes", "  - Beta Child",
          "- Last"}},
        {"EditOutlineIgnoresConditions", all, K::EditOutline, false, {},
         {"o Intro", "  o Setup", "    - Details", "  o Usage", "    - Secret", "o Beta Notes", "  - Beta Child",
          "- Last"}},
        // Only the direct parent's flag counts: a stored document may list a grandchild under a
        // closed topic.
        {"OnlyTheDirectParentCounts", expanding(kOutline, {"Setup"}), K::EditOutline, false, {},
         {"c Intro", "    - Details", "c Beta Notes", "- Last"}},
        {"ChildrenHiddenByConditionsLeaveAPage", expanding(kOutline, {"Intro"}), K::ContentsTree, false, {},
         {"o Intro", "  c Setup", "  - Usage", "- Last"}},
        {"ChildrenHiddenByConditionsKeepABookInTheOutline", expanding(kOutline, {"Intro"}), K::EditOutline, false,
         {}, {"o Intro", "  c Setup", "  c Usage", "c Beta Notes", "- Last"}},

        // Clicks: the band of row r runs from 20 (r - 1) + 3 to 20 r + 2.
        {"ClickAtZeroSelectsRowOne", kOutline, K::ContentsTree, false, {click(200, 0)}, {"c Intro*", "- Last"},
         {"ShowContentsSlot 1"}},
        {"ClickAt22SelectsRowOne", kOutline, K::ContentsTree, false, {click(200, 22)}, {"c Intro*", "- Last"},
         {"ShowContentsSlot 1"}},
        {"ClickAt23SelectsRowTwo", kOutline, K::ContentsTree, false, {click(200, 23)}, {"c Intro", "- Last*"},
         {"ShowContentsSlot 8"}},
        {"ClickBelowTheRowsSelectsTheLast", kOutline, K::ContentsTree, false, {click(0, 900)},
         {"c Intro", "- Last*"}, {"ShowContentsSlot 8"}},
        {"ClickAtZoneStartOpens", kOutline, K::ContentsTree, false, {click(8, 10)},
         {"o Intro*", "  c Setup", "  - Usage", "- Last"}, {"ShowContentsSlot 1"}, QStringList{"Intro"}},
        {"ClickAtZoneEndOpens", kOutline, K::ContentsTree, false, {click(24, 10)},
         {"o Intro*", "  c Setup", "  - Usage", "- Last"}, {"ShowContentsSlot 1"}, QStringList{"Intro"}},
        {"ClickLeftOfZoneOnlySelects", kOutline, K::ContentsTree, false, {click(7, 10)}, {"c Intro*", "- Last"},
         {"ShowContentsSlot 1"}, QStringList{}},
        {"ClickRightOfZoneOnlySelects", kOutline, K::ContentsTree, false, {click(25, 10)}, {"c Intro*", "- Last"},
         {"ShowContentsSlot 1"}, QStringList{}},
        {"ZoneOfAnIndentedRow", expanding(kOutline, {"Intro"}), K::ContentsTree, false, {click(24, 30)},
         {"o Intro", "  o Setup*", "    - Details", "  - Usage", "- Last"}, {"ShowContentsSlot 2"},
         QStringList{"Intro", "Setup"}},
        {"ClosingClearsTheWholeSubtree", all, K::ContentsTree, false, {click(16, 10)}, {"c Intro*", "- Last"},
         {"ShowContentsSlot 1"}, QStringList{"Beta Notes"}},
        {"ReopeningListsOnlyTheChildren", all, K::ContentsTree, false, {click(16, 10), click(16, 10)},
         {"o Intro*", "  c Setup", "  - Usage", "- Last"},
         {"ShowContentsSlot 1", "ShowContentsSlot 1"}, QStringList{"Intro", "Beta Notes"}},
        {"OpeningATopicWithoutChildrenShowsNothingNew", kOutline, K::ContentsTree, false, {click(16, 30)},
         {"c Intro", "- Last*"}, {"ShowContentsSlot 8"}, QStringList{"Last"}},
        {"OpeningItTwiceClearsItAgain", kOutline, K::ContentsTree, false, {click(16, 30), click(16, 30)},
         {"c Intro", "- Last*"}, {"ShowContentsSlot 8", "ShowContentsSlot 8"}, QStringList{}},
        {"OutlineStoresThenLoads", kOutline, K::EditOutline, false, {click(100, 30)},
         {"c Intro", "c Beta Notes*", "- Last"}, {"SaveTopic", "LoadTopic"}},
        {"NoRowsSelectNothing", {}, K::ContentsTree, false, {click(10, 10)}, {}, {"ShowContentsSlot 0"}, {},
         {}, 60},

        // Selection by title
        {"SelectOpensTheParents", kOutline, K::ContentsTree, false, {select("Details")},
         {"o Intro", "  o Setup", "    - Details*", "  - Usage", "- Last"}, {"ShowContentsSlot 3"},
         QStringList{"Intro", "Setup"}, 40},
        {"SelectScrollsAShownRowToTheTop", all, K::ContentsTree, false, {select("Setup")},
         {"o Intro", "  o Setup*", "    - Details", "  - Usage", "- Last"}, {"ShowContentsSlot 2"}, {},
         20},
        {"SelectNearTheEndStopsAtTheRange", all, K::ContentsTree, false, {select("Last")},
         {"o Intro", "  o Setup", "    - Details", "  - Usage", "- Last*"}, {"ShowContentsSlot 8"}, {},
         5 * 20 + 16 - 60},
        {"SelectAHiddenTopicOpensParentsOnly", kOutline, K::ContentsTree, false, {select("Beta Child")},
         {"c Intro", "- Last"}, {"EmptyContentsTopic"}, QStringList{"Beta Notes"}, 0},
        // No title equals it exactly: the first one equal ignoring case is opened and selected.
        {"SelectIgnoresCaseWhenNoTitleIsExact", kOutline, K::ContentsTree, false, {select("details")},
         {"o Intro", "  o Setup", "    - Details*", "  - Usage", "- Last"}, {"ShowContentsSlot 3"},
         QStringList{"Intro", "Setup"}},
        {"SelectIgnoringCaseLoadsTheOutlineTopic", kOutline, K::EditOutline, false, {select("SECRET")},
         {"o Intro", "  c Setup", "  o Usage", "    - Secret*", "c Beta Notes", "- Last"}, {"LoadTopic"},
         QStringList{"Intro", "Usage"}},
        {"SelectIgnoringCaseTakesTheFirstInDocumentOrder", kCaseVariants, K::ContentsTree, false, {select("same")},
         {"o One", "  - Same*", "c Two"}, {"ShowContentsSlot 2"}, QStringList{"One"}},
        {"SelectExactTitleBeforeAnEarlierCaseVariant", kCaseVariants, K::ContentsTree, false, {select("SAME")},
         {"c One", "o Two", "  - SAME*"}, {"ShowContentsSlot 4"}, QStringList{"Two"}},
        {"SelectIgnoringCaseStillHidesAConditionalTopic", kOutline, K::ContentsTree, false, {select("beta child")},
         {"c Intro", "- Last"}, {"EmptyContentsTopic"}, QStringList{"Beta Notes"}},
        {"SelectInTheOutlineLoadsTheTopic", kOutline, K::EditOutline, false, {select("Secret")},
         {"o Intro", "  c Setup", "  o Usage", "    - Secret*", "c Beta Notes", "- Last"}, {"LoadTopic"}},
        {"SelectNothingEmptiesTheEditor", kOutline, K::EditOutline, false, {select("Nowhere")},
         {"c Intro", "c Beta Notes", "- Last"}, {"EmptyTopicEditor"}},

        // Arrow keys
        {"UpWithoutSelectionDoesNothing", kOutline, K::ContentsTree, false, {key(kUp)}, {"c Intro", "- Last"}},
        {"DownWithoutSelectionSelectsRowOne", kOutline, K::ContentsTree, false, {key(kDown)},
         {"c Intro*", "- Last"}, {"ShowContentsSlot 1"}},
        {"DownAndUp", all, K::ContentsTree, false, {click(200, 10), key(kDown), key(kDown), key(kUp)},
         {"o Intro", "  o Setup*", "    - Details", "  - Usage", "- Last"},
         {"ShowContentsSlot 1", "ShowContentsSlot 2", "ShowContentsSlot 3",
          "ShowContentsSlot 2"}},
        {"DownStopsAtTheLastRow", kOutline, K::ContentsTree, false, {click(200, 30), key(kDown)},
         {"c Intro", "- Last*"}, {"ShowContentsSlot 8"}},
        {"DownOntoADuplicateTitleSelectsTheFirst", kDuplicates, K::ContentsTree, false, {key(kDown), key(kDown)},
         {"- Same*", "- Same", "- Other"}, {"ShowContentsSlot 1", "ShowContentsSlot 1"}},
        // A click names the topic of its row, not its title: the second of two alike is the one shown.
        {"ClickOnTheSecondOfTwoEqualTitlesReportsItsSlot", kDuplicates, K::ContentsTree, false, {click(200, 30)},
         {"- Same", "- Same*", "- Other"}, {"ShowContentsSlot 2"}},
        {"RightOpensAClosedRow", kOutline, K::ContentsTree, false, {click(200, 10), key(kRight)},
         {"o Intro*", "  c Setup", "  - Usage", "- Last"}, {"ShowContentsSlot 1"}, QStringList{"Intro"}},
        {"RightOnAnOpenRowDoesNothing", all, K::ContentsTree, false, {click(200, 10), key(kRight)},
         {"o Intro*", "  o Setup", "    - Details", "  - Usage", "- Last"}, {"ShowContentsSlot 1"}},
        {"LeftClosesAnOpenRow", all, K::ContentsTree, false, {click(200, 10), key(kLeft)}, {"c Intro*", "- Last"},
         {"ShowContentsSlot 1"}, QStringList{"Beta Notes"}},
        {"LeftOnAClosedRowDoesNothing", kOutline, K::ContentsTree, false, {click(200, 10), key(kLeft)},
         {"c Intro*", "- Last"}, {"ShowContentsSlot 1"}, QStringList{}},
        {"OtherKeysDoNothing", kOutline, K::ContentsTree, false, {click(200, 10), key(u'a'), {Step::Key}},
         {"c Intro*", "- Last"}, {"ShowContentsSlot 1"}},
        {"SelectionBeyondTheRowsCountsAsNone", expanding(kOutline, {"Intro"}), K::ContentsTree, false,
         {click(200, 70), {Step::Fold, 0, 0, "Intro"}, {Step::Rebuild}, key(kUp), key(kLeft), key(kDown)},
         {"c Intro*", "- Last"}, {"ShowContentsSlot 8", "ShowContentsSlot 1"}},

        // Row geometry: highlight from L + 25 to 499, icon centred at (L + 16, top + 4), title at
        // (L + 29, top), rows 20 apart from 8.
        {"RowGeometry", expanding(kOutline, {"Intro"}), K::ContentsTree, false, {click(200, 30)},
         {"o Intro", "  c Setup*", "  - Usage", "- Last"}, {"ShowContentsSlot 2"}, {}, {}, 96,
         {"icon o 16,12", "text 'Intro' 29,8", "band 270,33 458x20", "icon c 32,32", "text 'Setup' 45,28",
          "icon - 32,52", "text 'Usage' 45,48", "icon - 16,72", "text 'Last' 29,68"}},
    };
}

// Recognises an icon by comparing its pixels with the three tree icons. A picture that matches
// none becomes '?', which no expected row contains, so the case fails.
char iconChar(const QImage &image)
{
    if (image == TreeIcons::bookOpen())
        return 'o';
    if (image == TreeIcons::bookClosed())
        return 'c';
    return image == TreeIcons::topic() ? '-' : '?';
}

// The constructor leaves a rebuilt tree and an empty request log. The test then calls run() for
// each step, and rows() before shapes(), because rows() does the redraw whose shapes the other
// reads.
class TreeViewTest : public ::testing::TestWithParam<TreeCase>
{
protected:
    TreeViewTest()
    {
        const TreeCase &c = GetParam();
        m_doc = std::make_unique<HelpDocument>();
        m_doc->SetOpeningDefaults(m_docHost);
        m_doc->InitHelpFile(m_docHost);
        m_doc->fConditionalCount = 1;
        m_doc->fConditionalName[1] = "Beta";
        m_doc->fConditionalState[1] = c.betaOn;
        m_doc->fTopicCount = static_cast<std::int32_t>(c.outline.size());
        for (std::int32_t t = 1; t <= m_doc->fTopicCount; ++t) {
            // Slots start at 1 and the vector at 0: slot 8 takes entry 7.
            const OutlineTopic &topic = c.outline[static_cast<std::size_t>(t - 1)];
            m_doc->fTopicTitle[t] = topic.title;
            m_doc->fTopicLevel[t] = topic.level;
            m_doc->fTopicCondition[t] = topic.condition;
            m_doc->fTopicExpanded[t] = topic.expanded;
        }
        m_host.SetPageControl(c.kind == TTreeView::Kind::ContentsTree ? 0 : 2);
        m_tree = std::make_unique<TTreeView>(*m_doc, m_host, c.kind);
        m_tree->Init(&m_canvas, &m_scroll);
        m_tree->RebuildTree();
        // Drops whatever setting up asked for, so a case lists only what its own steps cause.
        m_host.requests.clear();
    }

    void run(const Step &step)
    {
        switch (step.kind) {
        case Step::Click:
            m_tree->MouseDown(step.x, step.y);
            break;
        case Step::Key:
            m_tree->MoveByArrow(step.text);
            break;
        case Step::Select:
            m_tree->SelectByTitle(step.text);
            break;
        case Step::Rebuild:
            m_tree->RebuildTree();
            break;
        case Step::Fold:
            // Closes every topic with this title and rebuilds nothing.
            // SelectionBeyondTheRowsCountsAsNone uses it to get a selected row 4 in a tree of two
            // rows: it clicks row 4, folds Intro, then rebuilds.
            for (std::int32_t t = 1; t <= m_doc->fTopicCount; ++t)
                if (m_doc->fTopicTitle[t] == step.text)
                    m_doc->fTopicExpanded[t] = false;
            break;
        }
    }

    // The rows as a redraw shows them.
    QStringList rows()
    {
        // Asks for a fresh drawing, so the shapes read below belong to the state after the last
        // step.
        m_tree->ForceRedraw();
        QStringList rows;
        QString row;
        bool highlighted = false;
        // Relies on the drawing order within a row: the band if it is selected, then the icon,
        // then the title. The title completes the row, so the band and icon met before it are
        // counted as its own.
        for (const auto &shape : m_tree->shapes().items()) {
            if (dynamic_cast<const platform::RectangleShape *>(shape.get())) {
                highlighted = true;
            } else if (const auto *p = dynamic_cast<const platform::PixmapShape *>(shape.get())) {
                // Undoes the icon's place at L + 16: x = 48 gives (48 - 16) / 16 = 2, hence four
                // blanks.
                const int level = (int(p->x) - 16) / 16;
                row = QString(2 * level, ' ') + iconChar(p->image) + ' ';
            } else if (const auto *s = dynamic_cast<const platform::StringShape *>(shape.get())) {
                rows << row + s->text + (highlighted ? "*" : "");
                // Without this, every row below the selected one would get a '*' too.
                highlighted = false;
            }
        }
        return rows;
    }

    // Writes the shapes of the last redraw as text, in drawing order. Bands and icons are given by
    // their centres: a band from 41 to 499 shows as x 270 with width 458. Titles are turned back
    // to their left top corner: "Intro" is five characters of 7 pixels, 35 / 2 = 17 in whole
    // numbers, so a centre at 46 becomes 29.
    QStringList shapes() const
    {
        QStringList shapes;
        for (const auto &shape : m_tree->shapes().items()) {
            if (const auto *r = dynamic_cast<const platform::RectangleShape *>(shape.get()))
                shapes << QString("band %1,%2 %3x%4").arg(r->x).arg(r->y).arg(r->width).arg(r->height);
            else if (const auto *p = dynamic_cast<const platform::PixmapShape *>(shape.get()))
                shapes << QString("icon %1 %2,%3").arg(iconChar(p->image)).arg(p->x).arg(p->y);
            else if (const auto *s = dynamic_cast<const platform::StringShape *>(shape.get()))
                shapes << QString("text '%1' %2,%3")
                              .arg(s->text)
                              .arg(int(s->x) - 7 * int(s->text.size()) / 2)
                              .arg(int(s->y) - (s->textSize + 6) / 2);
        }
        return shapes;
    }

    // Reads the document's flags, not the tree's rows, so it also reports hidden topics and
    // childless ones such as an opened Last.
    QStringList expandedTitles() const
    {
        QStringList titles;
        for (std::int32_t t = 1; t <= m_doc->fTopicCount; ++t)
            if (m_doc->fTopicExpanded[t])
                titles << m_doc->fTopicTitle[t];
        return titles;
    }

    // Declared first, so the fixed text sizes hold while the other members are built and
    // destroyed. shapes() counts on the 7 pixels a character.
    platform::TextMetricsScope m_metrics{7, 12};
    EchoDocumentHost m_docHost;
    RecordingViewHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    platform::Window m_window{platform::Window::Frame::Document, "Tree", 300, 100};
    // Refers to an object made by m_window, so the window must be declared before it. The tree is
    // declared last and therefore destroyed first, while its canvas, scroll bar and document still
    // exist.
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTreeView", 0, 0, 200, 60);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsTreeScrollBar", 200, 0, 15, 60);
    std::unique_ptr<TTreeView> m_tree;
};

TEST_P(TreeViewTest, RowsAndRequests)
{
    const TreeCase &c = GetParam();
    for (const Step &step : c.steps)
        run(step);
    EXPECT_EQ(rows(), c.rows);
    // Compared whole and in order, so a repeated request fails a case just as a missing one does.
    // The redraw made by rows() has already run and must not have added any.
    EXPECT_EQ(QStringList(m_host.requests.begin(), m_host.requests.end()), c.requests);
    ASSERT_EQ(m_tree->fCount + 1, static_cast<int>(m_tree->fList.size()));
    if (c.expanded) {
        EXPECT_EQ(expandedTitles(), *c.expanded);
    }
    if (c.scroll) {
        EXPECT_EQ(m_scroll.value(), *c.scroll);
    }
    if (c.pageHeight) {
        EXPECT_EQ(m_tree->fPicHeight, *c.pageHeight);
    }
    if (!c.shapes.isEmpty()) {
        EXPECT_EQ(shapes(), c.shapes);
    }
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TopicTree, TreeViewTest, ::testing::ValuesIn(treeCases()),
                         [](const auto &info) { return info.param.name; });

// With a real font, painted as the canvas paints: the selected row's band, the icons and the
// titles. VELTORINE_SAVE_RENDERINGS names a folder to keep the picture in.
TEST(TreePainting, ARealTreePaints)
{
    EchoDocumentHost docHost;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(docHost);
    doc->InitHelpFile(docHost);
    doc->fMacintoshFont = "DejaVu Sans";
    doc->fMacintoshSize = 12;
    doc->fTopicCount = static_cast<std::int32_t>(kOutline.size());
    for (std::int32_t t = 1; t <= doc->fTopicCount; ++t) {
        doc->fTopicTitle[t] = kOutline[static_cast<std::size_t>(t - 1)].title;
        // Conditions are not copied, so Secret and Beta Notes are listed here without Beta being
        // set.
        doc->fTopicLevel[t] = kOutline[static_cast<std::size_t>(t - 1)].level;
    }
    RecordingViewHost host;
    host.SetPageControl(0);
    platform::Window window(platform::Window::Frame::Document, "Tree", 260, 200);
    auto &canvas = window.add<platform::Canvas>("ContentsTreeView", 0, 0, 240, 200);
    auto &scroll = window.add<platform::ScrollBar>("ContentsTreeScrollBar", 240, 0, 15, 200);
    TTreeView tree(*doc, host, TTreeView::Kind::ContentsTree);
    tree.Init(&canvas, &scroll);
    canvas.onPaint = [&tree, &canvas](platform::Graphics &) {
        tree.refreshCanvas(0, 0, canvas.width(), canvas.height());
        tree.refreshBackground();
    };
    tree.RebuildTree();
    // Opens Intro and Setup, which puts Usage in row 4. The page is then six rows, 6 * 20 + 16 =
    // 136 pixels, and fits the canvas of 200, so nothing scrolls and the click below lands where
    // its numbers say.
    tree.SelectByTitle("Details");
    // Row 4 takes y from 63 to 82, and a level 1 row has its zone from x = 24 to 40.
    tree.MouseDown(30, 70); // in the zone of "Usage", which it opens

    QImage image(240, 200, QImage::Format_RGB32);
    // On a red ground, a pixel left unpainted cannot pass for the white expected below.
    image.fill(Qt::red);
    QPainter painter(&image);
    canvas.paintInto(painter);
    painter.end();
    if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
        image.save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/topic_tree.png");

    // Rows Intro, Setup, Details, Usage, Secret, Beta Notes, Last; the click selected row 4,
    // whose band runs from 63 to 82 and from x = 16 + 25 right across.
    EXPECT_EQ(image.pixelColor(230, 73), platform::highlightColor());
    // In row 3, just above the band: the earlier selection of Details must leave no highlight
    // behind.
    EXPECT_EQ(image.pixelColor(230, 53), QColor(Qt::white));
    // Row 7 ends at 7 * 20 + 2 = 142, so this is bare page.
    EXPECT_EQ(image.pixelColor(230, 190), QColor(Qt::white));
    // Counts dark pixels where "Intro" stands, from its left top corner at (29, 8). A low
    // threshold is enough, since the exact pixels of the glyphs depend on the font and its
    // rendering.
    int dark = 0;
    for (int x = 29; x < 120; ++x)
        for (int y = 8; y < 22; ++y)
            dark += image.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 10) << "the first title";
}

} // namespace
