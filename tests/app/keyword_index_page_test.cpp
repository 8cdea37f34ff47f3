/*
 * Tests the keyword index through the two ways its list is filled, a live build from the topics
 * and a parse of stored text, and checks that both give the same rows. Most tests write a small
 * document, switch the window to it, trigger a fill or a selection and compare the list's rows as
 * one string. Others cover the search field and the progress window. The last groups run work in
 * the middle of a build, by a clock they move themselves, and rebuild after a parameter file
 * changes a condition.
 */
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"
#include "topic_documents.h"

#include "app/progress_window.h"
#include "conditions/condition_language.h"
#include "document/keyword_index.h"
#include "foundation/list_sorting.h"
#include "foundation/progress_form.h"
#include "foundation/running_platform.h"
#include "platform/background_task.h"
#include "platform/yield.h"
#include "view/tree_view.h"

#include <QTreeWidget>
#include <ostream>

namespace {

// The rows of a list as "text" or "text=hidden", joined by "|".
QString rowsOf(const platform::ListBox &list, bool hidden = false)
{
    QStringList rows;
    // Column 1 is the hidden one and carries a keyword's titles, so a closed row reads
    // "Alpha=One<|>Two" when hidden is set.
    for (int r = 0; r < list.listCount(); ++r)
        rows << (hidden ? list.list(r) + u'=' + list.cell(r, 1) : list.list(r));
    return rows.join(u'|');
}

// openWith comes first in a test: the selection helpers read the window through m_form.
class KeywordIndex : public FormFixture
{
protected:
    // The window on a document of these topics, with the contents tree built for them.
    VeltorineForm &openWith(const std::vector<TestTopic> &topics)
    {
        writeDocument(pathText(QStringLiteral("K.vtrn")), topics);
        VeltorineForm &form = open();
        // The document is named here without the extension its file was written with.
        form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("K")), QString());
        return form;
    }

    QString selectedText() const
    {
        // A negative index means no selection, which is reported as an empty string.
        const int row = keywordList(*m_form).listIndex();
        return row < 0 ? QString() : keywordList(*m_form).list(row);
    }

    // Every row the list selects, and so draws selected.
    QStringList selectedRows() const
    {
        QStringList rows;
        // Asks the tree widget itself, because listIndex gives a single row and would not show a
        // second one left highlighted.
        for (const QTreeWidgetItem *item : static_cast<QTreeWidget *>(keywordList(*m_form).widget())->selectedItems())
            rows << item->text(0);
        return rows;
    }
};

// Keywords of differing case, hidden topics, cells after an empty one, repeated keywords.
std::vector<TestTopic> platformTopics()
{
    // "alpha" in lower case occurs in the Windows topic alone, so the variants meet on that
    // platform and on no other. The empty cell ends the keywords of "Lin", which is why "Zebra" is
    // in none of the expected texts. The repeated "beta" must list its topic once.
    return {{QStringLiteral("One"), {QStringLiteral("Alpha")}, {}, {}},
            {QStringLiteral("Two"), {QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("beta")}, {}, {}},
            {QStringLiteral("Win"), {QStringLiteral("Windows key"), QStringLiteral("alpha")}, QStringLiteral("Windows"), {}},
            {QStringLiteral("Lin"), {QStringLiteral("Linux key"), QString(), QStringLiteral("Zebra")}, QStringLiteral("linux"), {}},
            {QStringLiteral("Mac"), {QStringLiteral("Mac key")}, QStringLiteral("MacOSX and not Windows"), {}}};
}

std::vector<TestTopic> twoTopics()
{
    return {{QStringLiteral("One"), {QStringLiteral("Alpha")}, {}, {}},
            {QStringLiteral("Two"), {QStringLiteral("Alpha"), QStringLiteral("beta")}, {}, {}}};
}

struct StoredCase
{
    const char *name;
    // A function rather than a list, so the topics are built when the test runs and not while the
    // cases are being registered.
    std::vector<TestTopic> (*topics)();
    std::int32_t platform;
    const char *text;
};

void PrintTo(const StoredCase &c, std::ostream *os) { *os << c.name; }

class StoredIndex : public KeywordIndex, public ::testing::WithParamInterface<StoredCase>
{
};

// Compares the text twice: as the document host returns it, and as a second document model reads
// it back from the saved file.
TEST_P(StoredIndex, SavingStoresEachPlatformsText)
{
    const StoredCase &c = GetParam();
    VeltorineForm &form = openWith(c.topics());
    EXPECT_EQ(form.documentHost().GetPreCompiledIndex(doc(), c.platform), QString::fromUtf8(c.text));
    EXPECT_EQ(AppConst::gProgressForm, nullptr) << "the progress window closes";

    // All three are switched on, so one save stores every platform's text and each case picks its
    // own from the file.
    doc().fPreCompiledIndexMacOSX = doc().fPreCompiledIndexWindows = doc().fPreCompiledIndexLinux = true;
    ASSERT_TRUE(form.owner().writeOpenDocument());
    EchoDocumentHost host;
    // A fresh model has nothing from the open one except the file name, so a match below proves
    // that the text went through the file.
    auto read = std::make_unique<HelpDocument>();
    read->SetOpeningDefaults(host);
    read->fHelpFileName = doc().fHelpFileName;
    read->InitHelpFile(host);
    read->ReadHelpFile(host);
    // Any platform other than Windows and Linux falls to the MacOSX text.
    const QString stored = c.platform == PlatformCode::Windows ? read->fIndexWindows
        : c.platform == PlatformCode::Linux                    ? read->fIndexLinux
                                                               : read->fIndexMacOSX;
    EXPECT_EQ(stored, QString::fromUtf8(c.text));
    EXPECT_TRUE(doc().fIndexWindows.isEmpty()) << "saving does not put the text into the open model";
}

// An entry is the keyword and its titles separated by "<|>" and ended by "$|~". On Windows "Alpha"
// (One, Two) and "alpha" (Win) stay two entries, yet both carry the merged titles One, Two, Win.
// On MacOSX the topic "Win" is left out, so "Alpha" keeps One and Two and there is no "alpha".
INSTANTIATE_TEST_SUITE_P(
    Platforms, StoredIndex,
    ::testing::Values(
        StoredCase{"TwoTopicsSharingAKeyword", twoTopics, PlatformCode::MacOSX, "Alpha<|>One<|>Two$|~beta<|>Two$|~"},
        StoredCase{"TwoTopicsOnWindows", twoTopics, PlatformCode::Windows, "Alpha<|>One<|>Two$|~beta<|>Two$|~"},
        StoredCase{"MacOSX", platformTopics, PlatformCode::MacOSX, "Alpha<|>One<|>Two$|~beta<|>Two$|~Mac key<|>Mac$|~"},
        StoredCase{"Windows", platformTopics, PlatformCode::Windows,
                   "Alpha<|>One<|>Two<|>Win$|~alpha<|>One<|>Two<|>Win$|~beta<|>Two$|~Windows key<|>Win$|~"},
        StoredCase{"Linux", platformTopics, PlatformCode::Linux, "Alpha<|>One<|>Two$|~beta<|>Two$|~Linux key<|>Lin$|~"}),
    [](const ::testing::TestParamInfo<StoredCase> &info) { return std::string(info.param.name); });

struct FillCase
{
    const char *name;
    const char *text;
    // Counted in the closed rows, before any title row is added.
    int expandRow;
    const char *closed;   // rows as filled
    const char *expanded; // rows with expandRow open
};

void PrintTo(const FillCase &c, std::ostream *os) { *os << c.name; }

class IndexFromStoredText : public KeywordIndex, public ::testing::WithParamInterface<FillCase>
{
};

// The stored text is put straight into the model, so the parse is tested apart from the code that
// builds such text.
TEST_P(IndexFromStoredText, FillsClosedKeywordRowsThatOpenIntoTheirTitles)
{
    const FillCase &c = GetParam();
    VeltorineForm &form = openWith(twoTopics());
    doc().fPreCompiledIndexMacOSX = true;
    doc().fIndexMacOSX = QString::fromUtf8(c.text);
    form.index().PreCompiledKeywordTree();
    platform::ListBox &list = keywordList(form);
    EXPECT_EQ(rowsOf(list), QString::fromUtf8(c.closed));
    // Keywords without titles are folders too; for the empty text there are no rows and the loop
    // does not run.
    for (int r = 0; r < list.listCount(); ++r) {
        EXPECT_TRUE(list.isFolder(r)) << r;
        EXPECT_FALSE(list.isExpanded(r)) << r;
    }
    EXPECT_TRUE(list.isEnabled());
    EXPECT_TRUE(list.isColumnShown(0));
    EXPECT_FALSE(list.isColumnShown(1));

    // With the empty text no row 0 exists, and the call must leave the list empty.
    list.setExpanded(c.expandRow, true);
    EXPECT_EQ(rowsOf(list), QString::fromUtf8(c.expanded));
    list.setExpanded(c.expandRow, false);
    EXPECT_EQ(rowsOf(list), QString::fromUtf8(c.closed)) << "closing removes exactly the titles";
    EXPECT_TRUE(titles.isEmpty());
}

// What follows the last "$|~" is dropped: "A<|>x$|~B<|>y" gives A alone. The parse cannot tell a
// separator within a title from one between titles, so "A<|>B" and "C" open as three rows.
INSTANTIATE_TEST_SUITE_P(
    Texts, IndexFromStoredText,
    ::testing::Values(
        FillCase{"FirstKeywordOpened", "Alpha<|>One<|>Two$|~beta<|>Two$|~", 0, "Alpha|beta", "Alpha|One|Two|beta"},
        FillCase{"LastKeywordOpened", "Alpha<|>One<|>Two$|~beta<|>Two$|~", 1, "Alpha|beta", "Alpha|beta|Two"},
        FillCase{"TitleHoldingTheSeparatorIsTwoRows", "K<|>A<|>B<|>C$|~", 0, "K", "K|A|B|C"},
        FillCase{"TextWithoutTheLastEndMarkLosesItsLastEntry", "A<|>x$|~B<|>y", 0, "A", "A|x"},
        FillCase{"EntryWithoutTitlesOpensToNothing", "A$|~B<|>y$|~", 0, "A|B", "A|B"},
        FillCase{"EmptyTextLeavesTheListEmpty", "", 0, "", ""}),
    [](const ::testing::TestParamInfo<FillCase> &info) { return std::string(info.param.name); });

// The hidden titles are compared along with the keywords, since they are what a row opens into.
// "Fonts" stands twice in one topic and must still list that topic once.
TEST_F(KeywordIndex, LiveBuildFillsTheRowsTheStoredTextDoes)
{
    std::vector<TestTopic> topics = platformTopics();
    topics.push_back({QStringLiteral("Printing topic"), {QStringLiteral("Printing"), QStringLiteral("Setup")}, {}, {}});
    topics.push_back({QStringLiteral("Other printing"), {QStringLiteral("printing"), QStringLiteral("Fonts"), QStringLiteral("Fonts")}, {}, {}});
    VeltorineForm &form = openWith(topics);
    form.index().BuildKeywordTree();
    const QString live = rowsOf(keywordList(form), true);
    // Case variants sit side by side in the order the exchange sort leaves them.
    EXPECT_EQ(live, QStringLiteral("Alpha=One<|>Two|beta=Two|Fonts=Other printing|Mac key=Mac|"
                                   "printing=Printing topic<|>Other printing|Printing=Printing topic<|>Other printing|"
                                   "Setup=Printing topic"));
    EXPECT_EQ(AppConst::gProgressForm, nullptr);
    EXPECT_TRUE(form.fEnableChangeTopic);

    // Feeds the text built from the same topics back through the stored path; the rows must equal
    // those of the live build in order and in titles.
    doc().fIndexMacOSX = form.documentHost().GetPreCompiledIndex(doc(), PlatformCode::MacOSX);
    form.index().PreCompiledKeywordTree();
    EXPECT_EQ(rowsOf(keywordList(form), true), live);
}

TEST_F(KeywordIndex, ClickingAKeywordShowsItsFirstTopicAndATopicRowItsTopic)
{
    VeltorineForm &form = openWith(twoTopics());
    form.SetPageControl(1);
    // Opening the page may already have shown a topic; clearing makes the counts below start at
    // zero.
    form.navigation().ClearHistory(form.navigation().fIndexHistory);
    platform::ListBox &list = keywordList(form);
    // Choosing a closed keyword opens it and moves the selection on to its first title, so row 0
    // is clicked but row 1, "One", ends up selected.
    list.setListIndex(0);
    EXPECT_EQ(rowsOf(list), QStringLiteral("Alpha|One|Two|beta"));
    EXPECT_EQ(selectedText(), QStringLiteral("One"));
    EXPECT_EQ(indexTitle(form).text(), QStringLiteral("One"));
    EXPECT_EQ(form.navigation().fIndexHistory.fCount, 1) << "shown once";
    // Row 2 is "Two" under "Alpha". It becomes the second history entry, and that entry keeps the
    // keyword the title was found under.
    list.setListIndex(2);
    EXPECT_EQ(indexTitle(form).text(), QStringLiteral("Two"));
    EXPECT_EQ(form.navigation().fIndexHistory.fKeywords[2], QStringLiteral("Alpha"));
    // "beta" is row 3 while "Alpha" is open. It opens on "Two", the topic already shown, so the
    // history stays at 2.
    list.setListIndex(3);
    EXPECT_EQ(rowsOf(list), QStringLiteral("Alpha|One|Two|beta|Two"));
    EXPECT_EQ(form.navigation().fIndexHistory.fCount, 2) << "Two again: already shown";
}

struct TypeCase
{
    const char *name;
    // Each text replaces the one before it, so a case can test what a second search does to the
    // first one's result.
    std::vector<const char *> typed; // texts of the search field, in turn
    const char *selected;
    const char *label;
};

void PrintTo(const TypeCase &c, std::ostream *os) { *os << c.name; }

class TypeAhead : public KeywordIndex, public ::testing::WithParamInterface<TypeCase>
{
};

// A match on a keyword acts like a click on it, so the selected row is a title. For "se" the first
// match is "Search", which opens on its topic "Banana"; "Setup" comes later in the list.
TEST_P(TypeAhead, SelectsTheFirstRowBeginningWithTheText)
{
    const TypeCase &c = GetParam();
    VeltorineForm &form = openWith({{QStringLiteral("Apple"), {QStringLiteral("Printing"), QStringLiteral("Setup")}, {}, {}},
                                    {QStringLiteral("Banana"), {QStringLiteral("printing"), QStringLiteral("Search")}, {}, {}},
                                    {QStringLiteral("Cherry"), {QStringLiteral("Zebra")}, {}, {}}});
    form.SetPageControl(1);
    form.navigation().ClearHistory(form.navigation().fIndexHistory);
    // No build is asked for here: showing the page has to fill the list. The order also decides
    // which row a search meets first.
    ASSERT_EQ(rowsOf(keywordList(form)), QStringLiteral("Printing|printing|Search|Setup|Zebra"));
    for (const char *text : c.typed)
        formControl<platform::EditField>(form, "IndexSearchEdit").setText(QString::fromUtf8(text));
    EXPECT_EQ(selectedText(), QString::fromUtf8(c.selected));
    // Exactly one row may be highlighted; an empty expected text stands for none at all.
    EXPECT_EQ(selectedRows(), *c.selected ? QStringList{QString::fromUtf8(c.selected)} : QStringList());
    EXPECT_EQ(indexTitle(form).text(), QString::fromUtf8(c.label));
}

// "ban" matches no keyword. It finds a row because "pri" has just opened "Printing", whose titles
// Apple and Banana are then rows of the list. A text without a match, or an empty one, leaves the
// earlier selection and the title label alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypeAhead,
    ::testing::Values(TypeCase{"KeywordOpensOnItsFirstTopic", {"se"}, "Banana", "Banana"},
                      TypeCase{"CaseIgnored", {"PRI"}, "Apple", "Apple"},
                      TypeCase{"MiddleOfAKeywordFindsNothing", {"int"}, "", ""},
                      TypeCase{"LastRowFound", {"zeb"}, "Cherry", "Cherry"},
                      TypeCase{"TopicRowUnderAnOpenKeyword", {"pri", "ban"}, "Banana", "Banana"},
                      TypeCase{"NoMatchKeepsTheChoice", {"set", "xyz"}, "Apple", "Apple"},
                      TypeCase{"ClearedFieldKeepsTheChoice", {"zeb", ""}, "Cherry", "Cherry"}),
    [](const ::testing::TestParamInfo<TypeCase> &info) { return std::string(info.param.name); });

TEST(ProgressWindow, FloatsWithoutButtonsAndCountsItsSteps)
{
    ProgressWindow::start(QStringLiteral("Building Index"));
    ASSERT_NE(AppConst::gProgressForm, nullptr);
    // The global holds a more general form type; the label and the memo belong to the dialog
    // class.
    auto *dialog = dynamic_cast<TProgressDlg *>(AppConst::gProgressForm.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title(), QStringLiteral("Please Wait"));
    EXPECT_EQ(dialog->width(), 140);
    EXPECT_EQ(dialog->height(), 70);
    EXPECT_FALSE(dialog->hasCloseBox());
    EXPECT_FALSE(dialog->hasGrowBox());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ProgressLabel.text(), QStringLiteral("Building Index"));
    EXPECT_EQ(dialog->Memo.text(), QString());
    ProgressWindow::update(QStringLiteral("3 of 57"));
    EXPECT_EQ(dialog->Memo.text(), QStringLiteral("3 of 57"));
    ProgressWindow::close();
    EXPECT_EQ(AppConst::gProgressForm, nullptr);
    // Closing again and updating without a window must both do nothing, so callers need not check
    // whether one is open.
    ProgressWindow::close(); // nothing left to close
    ProgressWindow::update(QStringLiteral("4 of 57"));
}

// Work run during a build's yields, as a background task: each step samples and moves the
// clock on, so the build's next yield takes another turn.
class DuringABuild : public KeywordIndex
{
protected:
    void TearDown() override
    {
        // The task asks to be run again each time and refers to locals of a test that has
        // returned, so it must be cancelled before the base teardown can let events run.
        platform::cancelBackgroundTasks(this);
        KeywordIndex::TearDown();
    }

    // 300 topics, the first for Windows alone. The other 299 have a keyword each and no condition,
    // so a build for another platform gives 299 rows.
    std::vector<TestTopic> manyTopics()
    {
        std::vector<TestTopic> topics{{QStringLiteral("Windows topic"), {QStringLiteral("winkey")}, QStringLiteral("Windows"), {}}};
        for (int i = 2; i <= 300; ++i)
            topics.push_back({QStringLiteral("T %1").arg(i), {QStringLiteral("K %1").arg(i)}, {}, {}});
        return topics;
    }

    void sampleOnEachTurn(const std::function<void()> &sample)
    {
        // Lets the first yield of the build take a turn; the advance inside the task does the same
        // for each later one.
        clock.advance(20);
        platform::startBackgroundTask(
            [this, sample] {
                sample();
                clock.advance(20);
                return true; // until the test ends
            },
            this);
    }

    platform::YieldClockScope clock;
};

// Building the Windows text evaluates conditions as Windows. A tree rebuilt by an event in between
// must not pick that up: topic 1 stays hidden in the window and still appears in the finished
// text.
TEST_F(DuringABuild, ATreeRebuildSeesTheRunningPlatformAndTheProgressWindow)
{
    VeltorineForm &form = openWith(manyTopics());
    std::vector<bool> windowsTopicShown;
    // Starts true and is joined by "and", so a single turn without the progress window leaves it
    // false for good.
    bool progressShown = true;
    sampleOnEachTurn([&] {
        form.RebuildTree(*form.contents().fContentsTreeView);
        windowsTopicShown.push_back(IsParentState(doc(), 1));
        progressShown = progressShown && AppConst::gProgressForm && AppConst::gProgressForm->title() == "Please Wait";
    });
    const QString text = form.documentHost().GetPreCompiledIndex(doc(), PlatformCode::Windows);
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(windowsTopicShown.empty()) << "no event ran during the build";
    for (bool shown : windowsTopicShown)
        EXPECT_FALSE(shown) << "a rebuild during the Windows build evaluated Windows";
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(text.contains(QStringLiteral("winkey<|>Windows topic$|~")));
    // Zero again after the build, so later evaluations follow the running platform.
    EXPECT_EQ(form.fSimulatedPlatform, 0);
}

TEST_F(DuringABuild, TheLiveBuildCountsUpWhileTheListCannotBeClicked)
{
    VeltorineForm &form = openWith(manyTopics());
    QStringList counts;
    bool listEnabled = false;
    sampleOnEachTurn([&] {
        // A turn that finds no progress dialog adds no count.
        if (auto *dialog = dynamic_cast<TProgressDlg *>(AppConst::gProgressForm.get()))
            counts << dialog->Memo.text();
        // Joined by "or", so one turn with the list enabled is enough to fail the test.
        listEnabled = listEnabled || keywordList(form).isEnabled();
    });
    form.index().BuildKeywordTree();
    EXPECT_FALSE(listEnabled);
    // Fewer samples could not show a count that rises.
    ASSERT_GE(counts.size(), 3);
    int last = 0;
    for (const QString &count : counts) {
        if (count.isEmpty())
            continue; // before the first keyword
        const QStringList parts = count.split(QStringLiteral(" of "));
        ASSERT_EQ(parts.size(), 2) << count.toStdString();
        // The total leaves out "winkey", whose topic is hidden on the running platform.
        EXPECT_EQ(parts[1], QStringLiteral("299"));
        // Equal counts are allowed, since two turns may fall on the same keyword.
        EXPECT_GE(parts[0].toInt(), last);
        last = parts[0].toInt();
    }
    EXPECT_GT(last, 1);
    EXPECT_TRUE(keywordList(form).isEnabled());
    EXPECT_EQ(keywordList(form).listCount(), 299);
}

TEST_F(DuringABuild, AFillAskedForDuringABuildRunsAfterIt)
{
    VeltorineForm &form = openWith(manyTopics());
    doc().fIndexMacOSX = QStringLiteral("Stored<|>T 2$|~");
    int requests = 0;
    sampleOnEachTurn([&] {
        // The fourth turn asks, and it asks once, because the counter has passed 3 from then on.
        // By that time the live build is under way.
        if (requests++ == 3)
            form.index().PreCompiledKeywordTree();
    });
    form.index().BuildKeywordTree();
    // Proves that the request was really made; a build with too few turns would not have tested
    // anything.
    ASSERT_GT(requests, 3);
    // The interrupted build alone would leave 299 rows, so a single row shows that the stored text
    // replaced them all.
    EXPECT_EQ(rowsOf(keywordList(form)), QStringLiteral("Stored")) << "the later fill alone, not mixed in";
    EXPECT_EQ(AppConst::gProgressForm, nullptr);
    EXPECT_TRUE(keywordList(form).isEnabled());
    EXPECT_TRUE(form.fEnableChangeTopic);
}

TEST_F(KeywordIndex, ForcedParameterReadRebuildsTreeAndIndexForTheNewStates)
{
    VeltorineForm &form = openWith({{QStringLiteral("Always"), {QStringLiteral("Common")}, {}, {}},
                                    {QStringLiteral("Pro only"), {QStringLiteral("Pro")}, QStringLiteral("$$Pro$$"), {}}});
    // Conditions are counted from 1. With "$$Pro$$" false the second topic is hidden, and its
    // keyword is missing from the first build.
    doc().fConditionalCount = 1;
    doc().fConditionalName[1] = QStringLiteral("$$Pro$$");
    doc().fConditionalState[1] = false;
    doc().fParameterFile = QStringLiteral("Params.txt");
    form.RebuildTree(*form.contents().fContentsTreeView);
    form.index().BuildKeywordTree();
    ASSERT_EQ(rowsOf(keywordList(form)), QStringLiteral("Common"));

    QFile params(posix(QStringLiteral("Params.txt")));
    ASSERT_TRUE(params.open(QIODevice::WriteOnly));
    params.write("$$Pro$$ = true\n");
    // Closing writes out the buffered line before the program reads the file.
    params.close();
    // Marks the index as out of date. The forced read has to rebuild the list and then clear the
    // mark, which the last check confirms.
    form.index().fRebuildIndex = true;
    form.ForceReadParameterFile();
    EXPECT_TRUE(doc().fConditionalState[1]);
    EXPECT_EQ(rowsOf(keywordList(form)), QStringLiteral("Common|Pro"));
    // Both topics are in the tree now, and the selection is on the first row.
    EXPECT_EQ(form.contents().fContentsTreeView->fCount, 2);
    EXPECT_EQ(form.contents().fContentsTreeView->fSelected, 0);
    EXPECT_FALSE(form.index().fRebuildIndex);
}

} // namespace
