/*
 * Checks how the application window reacts when its page changes or its state is refreshed.
 * Sixteen table rows pair each of four pages with each page as destination: the fixture opens a
 * sample document, goes to the starting page and plants stale values, and the test makes one
 * switch and reads which of them were replaced. The marks are planted after the starting page is
 * reached, because reaching it is itself a switch that may refresh them. The later tests edit the
 * document or a selection, call SetBtnState or SetReadWriteState, and look at captions and
 * buttons.
 */
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"

#include "view/tree_view.h"

#include <ostream>

namespace {

// Indexed by the page number that SetPageControl takes, 0 to 3. The names also become parts of
// test names, where googletest does not accept spaces or punctuation.
const char *const kPageNames[] = {"Contents", "Index", "Edit", "General"};

// What the outline selects after the switch.
enum class Outline { Kept, SelectsTitle, SelectsNothing };
// What the Contents page shows after the switch.
enum class Contents { Kept, ShowsTitle, ShowsNothing };

// One row of the table: a switch and the work it must do. Every flag is compared both ways, so a
// false means the switch must leave that thing alone, not that it goes unchecked.
struct Transition
{
    int from;
    int to;
    bool marksModified;
    bool rebuildsOutline;
    Outline outline;
    bool leavesEditing; // parameters re-read, contents tree rebuilt, index marked stale
    bool entersIndex;   // index history cleared, no topic on the Index page
    Contents contents;  // and, when not kept, the Contents history cleared
    bool storesGlobalLinks;
    bool showsTopicCount;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Transition; without it a failing row would be printed as raw bytes.
void PrintTo(const Transition &t, std::ostream *os) { *os << kPageNames[t.from] << "To" << kPageNames[t.to]; }

// Short names keep the table in columns. Read {2, 1, false, false, K, true, true, CK, false,
// false} as Edit to Index: document not marked modified, outline untouched, editing left, Index
// entered, Contents page as it was.
constexpr Outline K = Outline::Kept;
constexpr Outline T = Outline::SelectsTitle;
constexpr Outline N = Outline::SelectsNothing;
constexpr Contents CK = Contents::Kept;
constexpr Contents CT = Contents::ShowsTitle;
constexpr Contents CN = Contents::ShowsNothing;

// from, to, modified, outline rebuilt, outline, leave editing, enter Index, contents, links, count
const Transition kTransitions[] = {
    {0, 0, false, false, K, false, false, CK, false, false},
    {0, 1, false, false, K, false, true, CK, false, false},
    {0, 2, true, true, T, false, false, CK, false, false},
    {0, 3, true, true, N, false, false, CK, false, true},
    {1, 0, false, false, K, false, false, CT, false, false},
    {1, 1, false, false, K, false, false, CK, false, false},
    {1, 2, true, true, T, false, false, CK, false, false},
    {1, 3, true, true, N, false, false, CK, false, true},
    {2, 0, false, false, K, true, false, CT, false, false},
    {2, 1, false, false, K, true, true, CK, false, false},
    {2, 2, false, false, K, false, false, CK, false, false},
    {2, 3, false, false, K, false, false, CK, false, true},
    {3, 0, false, false, K, true, false, CN, true, false},
    {3, 1, false, false, K, true, true, CK, true, false},
    {3, 2, false, false, K, false, false, CK, true, false},
    {3, 3, false, false, K, false, false, CK, true, true},
};

// The ampersand matters: the title label has to show it doubled, as Q&&A, while the trees look up
// and return the plain title.
const QString kShown = QStringLiteral("Q&A");
const QString kProbe = QStringLiteral("Added since the last rebuild");

bool lists(const TTreeView &tree, std::int32_t topic)
{
    for (std::int32_t r = 1; r <= tree.fCount; ++r) {
        if (tree.fList[std::size_t(r)] == topic)
            return true;
    }
    return false;
}

QString selectedTitle(const HelpDocument &doc, const TTreeView &tree)
{
    // fSelected is a row, with 0 for no selection; fList turns the row into a topic number, and
    // only that number may index the titles.
    return tree.fSelected == 0 ? QString() : doc.fTopicTitle[tree.fList[std::size_t(tree.fSelected)]];
}

// The window on the sample document, on the page a transition starts from with the topic
// "Q&A" on view (or in the editor), and with a mark on everything a switch may refresh.
class PageTransitions : public FormFixture, public ::testing::WithParamInterface<Transition>
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        copySample(QStringLiteral("Veltorine.vtrn"));
        VeltorineForm &form = open();
        m_shown = appendTopic(kShown);
        form.RebuildTree(*form.contents().fContentsTreeView);
        form.RebuildTree(*form.edit().fTopicTreeView);

        const int from = GetParam().from;
        form.SetPageControl(from);
        switch (from) {
        case 0:
            form.contents().fContentsTreeView->SelectByTitle(kShown);
            break;
        case 1:
            form.navigation().ShowContentsTopic(kShown, false);
            break;
        case 2:
            form.edit().fTopicTreeView->SelectByTitle(kShown);
            formControl<platform::EditField>(form, "NameEdit").setText(kShown); // as the editor shows the selected topic
            break;
        default:
            break;
        }
        // Taken once the starting selection is made, as the baseline for the Kept rows; nothing
        // below selects a row or sets the Contents title.
        m_outlineBefore = form.edit().fTopicTreeView->fSelected;
        m_contentsBefore = contentsTitle(form).text();

        // Added after both rebuilds, so neither tree knows this topic yet; it appears in one only
        // if the switch under test rebuilds that tree.
        m_probe = appendTopic(kProbe);
        doc().fModified = false;
        // A marker, not a real count: it survives unless the parameters are read again, which
        // replaces it.
        doc().fParameterCount = 77;
        doc().fIndexMacOS9 = QStringLiteral("stored for Mac OS 9");
        doc().fIndexMacOSX = QStringLiteral("stored for Mac OS X");
        doc().fIndexWindows = QStringLiteral("stored for Windows");
        form.index().fRebuildIndex = false;
        keywordList(form).deleteAllRows();
        keywordList(form).addRow(QStringLiteral("stale keyword"));
        // On the Index page the title left by ShowContentsTopic is itself the mark: the test
        // expects it to be non-empty after every switch from that page.
        if (from != 1)
            indexTitle(form).setText(QStringLiteral("Stale"));
        fillHistory(form.navigation().fContentsHistory);
        fillHistory(form.navigation().fIndexHistory);
        formControl<platform::StaticText>(form, "TopicCountLabel").setText(QString());
        // Row 0 of the grid is expected in slot 1 of the document's global links, words from
        // column 0 and title from column 1.
        formControl<platform::ListBox>(form, "GlobalStringGrid").setCell(0, 0, QStringLiteral("probe words"));
        formControl<platform::ListBox>(form, "GlobalStringGrid").setCell(0, 1, QStringLiteral("probe title"));
        doc().fGlobalLinkCount = 0;
    }

    static void fillHistory(THistoryRec &history)
    {
        history.fCount = 3;
        history.fSelectedID = 3;
        for (std::int32_t i = 1; i <= 3; ++i)
            history.fTopics[std::size_t(i)] = QStringLiteral("Visited before");
    }

    // A cleared history may already hold the topic shown since.
    static bool cleared(const THistoryRec &history)
    {
        // A count of 0 skips the loop and gives true; otherwise a single old entry is enough for
        // false.
        for (std::int32_t i = 1; i <= history.fCount; ++i) {
            if (history.fTopics[std::size_t(i)] == "Visited before")
                return false;
        }
        return true;
    }

    // Topics are numbered from 1, so the raised count is also the new topic's number. The level is
    // copied from topic 1, so the document must already hold a topic.
    std::int32_t appendTopic(const QString &title)
    {
        const std::int32_t t = ++doc().fTopicCount;
        doc().fTopicTitle[t] = title;
        doc().fTopicLevel[t] = doc().fTopicLevel[1];
        return t;
    }

    std::int32_t m_shown = 0;
    std::int32_t m_probe = 0;
    std::int32_t m_outlineBefore = 0;
    QString m_contentsBefore;
};

TEST_P(PageTransitions, DoTheirRefreshWork)
{
    const Transition &t = GetParam();
    VeltorineForm &form = *m_form;
    form.SetPageControl(t.to);

    EXPECT_EQ(form.PageControl.value(), t.to);
    EXPECT_EQ(form.fLastActivePage, t.to);
    // The order has to match the page numbers, as page indexes both this array and kPageNames.
    const platform::BevelButton *buttons[] = {&form.ContentsBtn, &form.IndexBtn, &form.EditBtn, &form.GeneralBtn};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(buttons[page]->value(), page == t.to) << kPageNames[page];

    EXPECT_EQ(doc().fModified, t.marksModified);
    EXPECT_EQ(lists(*form.edit().fTopicTreeView, m_probe), t.rebuildsOutline);
    switch (t.outline) {
    case Outline::Kept:
        EXPECT_EQ(form.edit().fTopicTreeView->fSelected, m_outlineBefore);
        break;
    case Outline::SelectsTitle:
        EXPECT_EQ(selectedTitle(doc(), *form.edit().fTopicTreeView), kShown);
        // Entering Edit from a viewing page must also place the palette by the current height:
        // with a page control 500 high its top is 430.
        EXPECT_EQ(formControl<TButtonPalette>(form, "EditPalette").top(), form.PageControl.height() - 70);
        break;
    case Outline::SelectsNothing:
        EXPECT_EQ(form.edit().fTopicTreeView->fSelected, 0);
        break;
    }

    EXPECT_EQ(doc().fParameterCount == 77, !t.leavesEditing) << "parameters re-read";
    EXPECT_EQ(lists(*form.contents().fContentsTreeView, m_probe), t.leavesEditing) << "contents tree rebuilt";
    EXPECT_EQ(doc().fIndexMacOS9.isEmpty(), t.leavesEditing);
    EXPECT_EQ(doc().fIndexMacOSX.isEmpty(), t.leavesEditing);
    EXPECT_EQ(doc().fIndexWindows, "stored for Windows");
    // The keyword list is built on entering the Index page after editing, else only marked.
    const bool indexBuilt = t.leavesEditing && t.entersIndex;
    // From Edit or General to Index the list is built at once, so the mark is down and the stale
    // row gone. From either to Contents the build is put off: the mark is up and the row remains.
    // In the other rows both stay as planted.
    EXPECT_EQ(form.index().fRebuildIndex, t.leavesEditing && !indexBuilt);
    const bool staleRowLeft = keywordList(form).listCount() > 0 && keywordList(form).cell(0, 0) == "stale keyword";
    EXPECT_EQ(staleRowLeft, !indexBuilt);

    EXPECT_EQ(cleared(form.navigation().fIndexHistory), t.entersIndex);
    EXPECT_EQ(indexTitle(form).text().isEmpty(), t.entersIndex);
    if (t.entersIndex) {
        EXPECT_TRUE(formControl<platform::EditField>(form, "IndexSearchEdit").hasFocus());
    }

    EXPECT_EQ(cleared(form.navigation().fContentsHistory), t.contents != Contents::Kept);
    switch (t.contents) {
    case Contents::Kept:
        EXPECT_EQ(contentsTitle(form).text(), m_contentsBefore);
        break;
    case Contents::ShowsTitle:
        EXPECT_EQ(contentsTitle(form).text(), "Q&&A");
        EXPECT_EQ(selectedTitle(doc(), *form.contents().fContentsTreeView), kShown);
        break;
    case Contents::ShowsNothing:
        EXPECT_EQ(contentsTitle(form).text(), "");
        EXPECT_EQ(form.contents().fContentsTreeView->fSelected, 0);
        break;
    }

    EXPECT_EQ(doc().fGlobalLinkCount != 0, t.storesGlobalLinks);
    if (t.storesGlobalLinks) {
        EXPECT_EQ(doc().fGlobalLinksMatchingWord[1], "probe words");
        EXPECT_EQ(doc().fGlobalLinksTopicTitle[1], "probe title");
    }
    EXPECT_EQ(formControl<platform::StaticText>(form, "TopicCountLabel").text().startsWith("Topic Count: "),
              t.showsTopicCount);
}

INSTANTIATE_TEST_SUITE_P(FromEachPageToEach, PageTransitions, ::testing::ValuesIn(kTransitions),
                         [](const ::testing::TestParamInfo<Transition> &info) {
                             return std::string(kPageNames[info.param.from]) + "To" + kPageNames[info.param.to];
                         });

// One document setting and the three captions it must give. customTitles holds up to three fields
// parted by $|~ in the order Contents, Index, search label; an empty or absent field keeps the
// built-in caption.
struct CaptionCase
{
    const char *name;
    const char *customTitles;
    const char *contents;
    const char *index;
    const char *search;
};

void PrintTo(const CaptionCase &c, std::ostream *os) { *os << c.name; }

const CaptionCase kCaptions[] = {
    {"NoneSet", "", "Contents", "Index", "Type Search Text:"},
    {"ThreeEmptyFields", "$|~$|~", "Contents", "Index", "Type Search Text:"},
    {"FirstAndThirdOnly", "Start Here$|~$|~Look for:", "Start Here", "Index", "Look for:"},
    {"AllThree", "Topics$|~Words$|~Find:", "Topics", "Words", "Find:"},
    {"OneFieldOnly", "Topics", "Topics", "Index", "Type Search Text:"},
};

class CustomCaptions : public FormFixture, public ::testing::WithParamInterface<CaptionCase>
{
};

// The captions follow the document on every page, the editing pages too.
TEST_P(CustomCaptions, ReplaceTheBuiltInOnesFieldByField)
{
    VeltorineForm &form = open();
    for (int page : {0, 3}) {
        // Other titles are in the document during the page switch, so captions set then and not
        // refreshed would read Old. SetBtnState has to take the new ones by itself, built-in names
        // included.
        doc().fCustomTitles = QStringLiteral("Old$|~Old$|~Old");
        form.SetPageControl(page);
        doc().fCustomTitles = QString::fromUtf8(GetParam().customTitles);
        form.SetBtnState();
        EXPECT_EQ(form.ContentsBtn.caption(), GetParam().contents) << "page " << page;
        EXPECT_EQ(form.IndexBtn.caption(), GetParam().index) << "page " << page;
        EXPECT_EQ(formControl<platform::StaticText>(form, "SearchTitle").text(), GetParam().search) << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(EachCaptionSetting, CustomCaptions, ::testing::ValuesIn(kCaptions),
                         [](const ::testing::TestParamInfo<CaptionCase> &info) { return std::string(info.param.name); });

// Works on the tool palette, whose buttons are numbered from 1. By what the tests demand, 1 and 2
// are Back and Forward, 3 is Find and 6 is Print.
class ButtonStates : public FormFixture
{
protected:
    VeltorineForm &openSample()
    {
        copySample(QStringLiteral("Veltorine.vtrn"));
        return open();
    }

    bool enabled(int tool) { return m_form->SpeedBtnPalette.GetEnable(tool); }
    bool visible(int tool) { return m_form->SpeedBtnPalette.GetVisible(tool); }
};

TEST_F(ButtonStates, ReadersSeeTheIncludedToolsAuthorsSeeAll)
{
    VeltorineForm &form = openSample();
    // Only the even tools, 2, 4 and 6, are included, so pages 0 and 1 must hide 1, 3, 5 and 7
    // while pages 2 and 3 show all seven.
    for (int tool = 1; tool <= 7; ++tool)
        doc().fControlBarBtns[tool] = tool % 2 == 0;
    // The last 0 goes back from an editing page, where the excluded tools must be hidden again.
    for (int page : {0, 1, 2, 3, 0}) {
        form.SetPageControl(page);
        for (int tool = 1; tool <= 7; ++tool)
            EXPECT_EQ(visible(tool), page >= 2 || tool % 2 == 0) << "page " << page << ", tool " << tool;
    }
}

TEST_F(ButtonStates, PrintNeedsATopicAndFindAViewingPage)
{
    VeltorineForm &form = openSample();
    const QString title = doc().fTopicTitle[1];

    form.SetPageControl(0);
    form.contents().fContentsTreeView->SelectByTitle(QString());
    form.SetBtnState();
    EXPECT_FALSE(enabled(6)) << "Contents without a topic";
    EXPECT_TRUE(enabled(3));
    form.contents().fContentsTreeView->SelectByTitle(title);
    form.SetBtnState();
    EXPECT_TRUE(enabled(6)) << "Contents with a topic";

    // No SetBtnState follows this switch or the one to page 3, so SetPageControl must bring the
    // buttons up to date itself.
    form.SetPageControl(1);
    EXPECT_FALSE(enabled(6)) << "Index starts without a topic";
    EXPECT_TRUE(enabled(3));
    form.navigation().ShowContentsTopic(title, false);
    form.SetBtnState();
    EXPECT_TRUE(enabled(6)) << "Index with a topic";

    form.SetPageControl(2);
    form.edit().fTopicTreeView->fSelected = 0;
    form.SetBtnState();
    EXPECT_FALSE(enabled(6)) << "Edit without a selected row";
    form.edit().fTopicTreeView->SelectByTitle(title);
    form.SetBtnState();
    EXPECT_TRUE(enabled(6)) << "Edit with a selected row";
    EXPECT_FALSE(enabled(3));

    form.SetPageControl(3);
    EXPECT_FALSE(enabled(6));
    EXPECT_FALSE(enabled(3));
    for (int tool : {4, 5, 7})
        EXPECT_TRUE(enabled(tool)) << "tool " << tool << " is never disabled";
}

// The histories decide Back and Forward on the viewing pages; the editing pages turn them off.
TEST_F(ButtonStates, BackAndForwardAreTheHistoriesOnViewingPages)
{
    VeltorineForm &form = openSample();
    for (int page : {0, 1}) {
        form.SetPageControl(page);
        // The two get opposite values, so a SetBtnState that forced both on or both off would fail
        // on one of them.
        form.SpeedBtnPalette.SetEnable(1, true);
        form.SpeedBtnPalette.SetEnable(2, false);
        form.SetBtnState();
        EXPECT_TRUE(enabled(1)) << "page " << page;
        EXPECT_FALSE(enabled(2)) << "page " << page;
    }
    for (int page : {2, 3}) {
        form.SpeedBtnPalette.SetEnable(1, true);
        form.SpeedBtnPalette.SetEnable(2, true);
        form.SetPageControl(page);
        EXPECT_FALSE(enabled(1)) << "page " << page;
        EXPECT_FALSE(enabled(2)) << "page " << page;
    }
}

TEST_F(ButtonStates, ReadOnlyHidesEditAndClosesTheFileButtons)
{
    VeltorineForm &form = openSample();
    platform::PushButton *fileButtons[] = {&formControl<platform::PushButton>(form, "SaveFileBtn"),
                                           &formControl<platform::PushButton>(form, "SaveAsBtn"),
                                           &formControl<platform::PushButton>(form, "ReopenBtn")};
    // Going true, false, true covers both directions and ends with the file buttons off, which the
    // last check builds on.
    for (bool readOnly : {true, false, true}) {
        doc().fReadOnly = readOnly;
        form.SetReadWriteState();
        EXPECT_EQ(form.EditBtn.isVisible(), !readOnly);
        for (platform::PushButton *b : fileButtons)
            EXPECT_EQ(b->isEnabled(), !readOnly) << b->name().toStdString() << (readOnly ? " read-only" : "");
        EXPECT_EQ(form.PageControl.value(), 0) << "the page stays";
    }
    // Without the General page button nobody reaches the file buttons; they are left alone.
    form.GeneralBtn.setVisible(false);
    doc().fReadOnly = false;
    form.SetReadWriteState();
    EXPECT_TRUE(form.EditBtn.isVisible());
    // Still off from the loop's last round, though the document is no longer read-only: with the
    // General button hidden only the Edit button follows.
    EXPECT_FALSE(formControl<platform::PushButton>(form, "SaveFileBtn").isEnabled());
}

} // namespace
