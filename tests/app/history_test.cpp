/*
 * Checks how topics shown on the Contents and Index pages are recorded, and how stepping back and
 * forward brings them up again. The fixtures write documents to disk, open one in the form and
 * clear the histories, so that the counts start from zero. Tests then add entries by showing
 * topics, and step with GoBackInHistory and GoForwardInHistory or the palette's tools. A history
 * holds at most 100 entries in parallel arrays counted from 1 (fTopics, fFileName, fKeywords), and
 * fSelectedID is the current position, 0 when there is none. Stepping to an entry of another
 * document opens that document first.
 */
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"
#include "topic_documents.h"

#include "foundation/list_sorting.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <ostream>

namespace {

// The start of the message for a missing document; the tests append the path in the form posix
// gives.
const QString kHistoryNotFound = QStringLiteral("FILE NOT FOUND.  Unable to locate file: ");

// The window on document A (120 topics "A 1"...), with B (60 topics "B 1"...) beside it,
// both histories empty.
class History : public FormFixture
{
protected:
    // Writes both documents before opening, since a later step may switch to B. The path is given
    // without its extension, and A.vtrn is what opens.
    VeltorineForm &openOnA()
    {
        writeDocument(pathText(QStringLiteral("A.vtrn")), numberedTopics(QStringLiteral("A "), 120));
        writeDocument(pathText(QStringLiteral("B.vtrn")), numberedTopics(QStringLiteral("B "), 60));
        VeltorineForm &form = open();
        form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString());
        // Opening a document shows a topic and records it, so the histories are cleared last.
        // After this the page's title is empty too, which the empty-history case relies on.
        form.navigation().ClearHistory(form.navigation().fContentsHistory);
        form.navigation().ClearHistory(form.navigation().fIndexHistory);
        return form;
    }

    // A click on the topic's row of the contents tree.
    void showInContents(const QString &title) { m_form->contents().fContentsTreeView->SelectByTitle(title); }

    // Takes all the back steps before the first forward one. Either number may exceed the entries
    // there are, which is how the tests reach both ends.
    void steps(int back, int forward)
    {
        for (int n = 0; n < back; ++n)
            m_form->navigation().fContentsHistory.GoBackInHistory();
        for (int n = 0; n < forward; ++n)
            m_form->navigation().fContentsHistory.GoForwardInHistory();
    }
};

struct StepCase
{
    const char *name;
    int shown;     // topics A 1 .. A shown, in turn
    int back;      // then this many steps back
    int forward;   // then this many forward
    int thenShow;  // then topic A thenShow (0: none)
    // The fSelectedID and fCount expected after the last action.
    int position, count;
    const char *label;
    bool backOn, forwardOn;
    // The oldest entry left, or null when the history is expected to be empty.
    const char *firstEntry;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// bytes of the struct.
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that already has a base class of its own.
class ContentsHistorySteps : public History, public ::testing::WithParamInterface<StepCase>
{
};

// Drives one case through its three stages: showing topics in turn, stepping, and perhaps showing
// one more. The history, the page title and both tools must then agree on the position.
TEST_P(ContentsHistorySteps, PositionCountAndToolsFollowTheSteps)
{
    const StepCase &c = GetParam();
    VeltorineForm &form = openOnA();
    for (int i = 1; i <= c.shown; ++i)
        showInContents(QStringLiteral("A %1").arg(i));
    steps(c.back, c.forward);
    // Zero means no further topic, as the titles count from 1.
    if (c.thenShow)
        showInContents(QStringLiteral("A %1").arg(c.thenShow));

    const THistoryRec &h = form.navigation().fContentsHistory;
    EXPECT_EQ(h.fSelectedID, c.position);
    EXPECT_EQ(h.fCount, c.count);
    EXPECT_EQ(contentsTitle(form).text(), QString::fromUtf8(c.label));
    // Tool 1 is Back and tool 2 is Forward. Back is on while an older entry exists, Forward while
    // a newer one does.
    EXPECT_EQ(form.SpeedBtnPalette.GetEnable(1), c.backOn);
    EXPECT_EQ(form.SpeedBtnPalette.GetEnable(2), c.forwardOn);
    // With an empty history firstEntry is null and there is no entry 1 to compare.
    if (c.count > 0) {
        EXPECT_EQ(h.fTopics[1], QString::fromUtf8(c.firstEntry));
    }
    EXPECT_TRUE(h.fEnabled);
    // Stepping past either end must not bring up a message.
    EXPECT_TRUE(titles.isEmpty()) << titles.join(u'|').toStdString();
}

// The positions follow from the steps: 100 shown, 60 back and 10 forward gives 100 - 60 + 10 = 50.
// With 105 steps back the position stops at 1. The 101st topic pushes out "A 1", so entry 1
// becomes "A 2" while the count stays at 100. After 5 topics and 2 steps back the position is 3; a
// new topic then drops entries 4 and 5 and becomes entry 4 itself.
INSTANTIATE_TEST_SUITE_P(
    Steps, ContentsHistorySteps,
    ::testing::Values(StepCase{"EmptyHistoryStepsNowhere", 0, 3, 3, 0, 0, 0, "", false, false, nullptr},
                      StepCase{"FirstTopicLeavesBothToolsOff", 1, 0, 0, 0, 1, 1, "A 1", false, false, "A 1"},
                      StepCase{"HundredTopics", 100, 0, 0, 0, 100, 100, "A 100", true, false, "A 1"},
                      StepCase{"HundredAndFirstDropsTheOldest", 101, 0, 0, 0, 100, 100, "A 101", true, false, "A 2"},
                      StepCase{"BackPastTheFirstStaysThere", 100, 105, 0, 0, 1, 100, "A 1", false, true, "A 1"},
                      StepCase{"ForwardPastTheLastStaysThere", 100, 105, 110, 0, 100, 100, "A 100", true, false, "A 1"},
                      StepCase{"BackThenForwardMidway", 100, 60, 10, 0, 50, 100, "A 50", true, true, "A 1"},
                      StepCase{"NewTopicAfterStepsBackDropsTheForwardOnes", 5, 2, 0, 50, 4, 4, "A 50", true, false, "A 1"}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

TEST_F(History, OnlyANewTitleIsRecordedAndEachShowingAgainIsAnEntry)
{
    VeltorineForm &form = openOnA();
    showInContents(QStringLiteral("A 3"));
    // The second argument picks the page: true shows the topic on Contents, false on Index.
    form.navigation().ShowContentsTopic(QStringLiteral("a 3"), true);
    EXPECT_EQ(form.navigation().fContentsHistory.fCount, 1) << "the title shown, in another case";
    showInContents(QStringLiteral("A 4"));
    showInContents(QStringLiteral("A 3"));
    // "A 3" is in the list twice. A repeated title is left out only when it is the one being
    // shown.
    EXPECT_EQ(form.navigation().fContentsHistory.fCount, 3);
    // A title that no topic has leaves both the history and the topic on the page as they were.
    form.navigation().ShowContentsTopic(QStringLiteral("No such topic"), true);
    EXPECT_EQ(form.navigation().fContentsHistory.fCount, 3);
    EXPECT_EQ(contentsTitle(form).text(), QStringLiteral("A 3"));
}

TEST_F(History, TheBackToolStepsThroughTheContentsHistory)
{
    VeltorineForm &form = openOnA();
    for (int i = 1; i <= 3; ++i)
        showInContents(QStringLiteral("A %1").arg(i));
    ASSERT_TRUE(form.SpeedBtnPalette.GetEnable(1));
    // The tool takes the same path as a step by hand, from entry 3 to entry 2; tool 2 then returns
    // to entry 3.
    form.SpeedBtnPalette.ToolClick(1);
    EXPECT_EQ(contentsTitle(form).text(), QStringLiteral("A 2"));
    form.SpeedBtnPalette.ToolClick(2);
    EXPECT_EQ(contentsTitle(form).text(), QStringLiteral("A 3"));
}

TEST_F(History, AClickOnTheContentsTreeShowsAndRecordsTheTopic)
{
    VeltorineForm &form = openOnA();
    // Row 3 of the tree: rows are 20 pixels high from 8 down, titles start at 29.
    const QPointF at(60, 8 + 20 * 2 + 10);
    // The y above is 8 + 40 + 10 = 58, the middle of the third row, which runs from 48 to 68. The
    // event goes to the canvas widget itself, so the point is in that widget's coordinates.
    QWidget *canvas = formControl<platform::Canvas>(form, "ContentsTreeView").widget();
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the results can be checked at once
    // without running an event loop.
    QCoreApplication::sendEvent(canvas, &press);
    EXPECT_EQ(contentsTitle(form).text(), QStringLiteral("A 3"));
    EXPECT_EQ(form.navigation().fContentsHistory.fCount, 1);
    EXPECT_EQ(form.navigation().fContentsHistory.fTopics[1], QStringLiteral("A 3"));
}

TEST_F(History, AClickOnTheSecondOfTwoTopicsTitledAlikeShowsTheSecond)
{
    writeDocument(pathText(QStringLiteral("D.vtrn")),
                  {{QStringLiteral("Twin"), {}, {}, QStringLiteral("Contents")}, {QStringLiteral("Twin"), {}, {}, {}},
                   {QStringLiteral("Other"), {}, {}, {}}},
                  [](HelpDocument &d) {
                      // The titles are equal, so the bodies are what tells the two topics apart in
                      // the checks.
                      d.fTopicBody[1] = QStringLiteral("The first twin");
                      d.fTopicBody[2] = QStringLiteral("The second twin");
                  });
    VeltorineForm &form = open();
    form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("D")), QString());
    ASSERT_EQ(form.contents().fContentsTopicView->fTopicStr, QStringLiteral("The first twin"));
    // Opening this document may have recorded an entry and nothing is cleared here, so the later
    // counts are taken relative to this one.
    const std::int32_t recorded = form.navigation().fContentsHistory.fCount;

    // Row 2 of the tree.
    const QPointF at(60, 8 + 20 * 1 + 10);
    // The y above is 8 + 20 + 10 = 38, inside the second row, which runs from 28 to 48.
    QWidget *canvas = formControl<platform::Canvas>(form, "ContentsTreeView").widget();
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    EXPECT_EQ(form.contents().fContentsTreeView->fSelected, 2);
    // Looking the topic up by its title would give the first twin, so the click has to carry the
    // row through to the view.
    EXPECT_EQ(form.contents().fContentsTopicView->fTopicStr, QStringLiteral("The second twin"));
    EXPECT_EQ(contentsTitle(form).text(), QStringLiteral("Twin"));
    // A different topic counts as a new entry here even though its title equals the one shown
    // before.
    EXPECT_EQ(form.navigation().fContentsHistory.fCount, recorded + 1);

    // Clicked again, the topic shown is not shown anew.
    QCoreApplication::sendEvent(canvas, &press);
    EXPECT_EQ(form.navigation().fContentsHistory.fCount, recorded + 1);
}

// Fifty topics of A, then B opened (its Contents topic B 1 recorded) and B 2 .. B 50: a
// hundred entries over two documents.
struct CrossCase
{
    const char *name;
    bool deleteA;
    // Steps taken from entry 100, all the back ones first.
    int back, forward;
    const char *file; // the open document afterwards
    const char *label;
    // The fSelectedID expected in the end; the count stays at 100 in each of the cases.
    int position;
    bool reported; // the missing document was reported
};

void PrintTo(const CrossCase &c, std::ostream *os) { *os << c.name; }

class HistoryAcrossDocuments : public History, public ::testing::WithParamInterface<CrossCase>
{
};

// Builds the two-document history, may delete A while B is open, and then steps. The open
// document, the page title and the position must all match the entry reached.
TEST_P(HistoryAcrossDocuments, StepsOpenTheEntrysDocument)
{
    const CrossCase &c = GetParam();
    VeltorineForm &form = openOnA();
    for (int i = 1; i <= 50; ++i)
        showInContents(QStringLiteral("A %1").arg(i));
    form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("B")), QString());
    // Starts at 2 because opening B has already recorded "B 1" as entry 51.
    for (int i = 2; i <= 50; ++i)
        showInContents(QStringLiteral("B %1").arg(i));
    ASSERT_EQ(form.navigation().fContentsHistory.fCount, 100);
    // Makes sure the border between the documents lies where the cases expect it: entries 1 to 50
    // belong to A, 51 to 100 to B.
    ASSERT_EQ(form.navigation().fContentsHistory.fFileName[51], pathText(QStringLiteral("B.vtrn")));
    if (c.deleteA) {
        ASSERT_TRUE(QFile::remove(posix(QStringLiteral("A.vtrn"))));
    }
    // Queued for the message about the missing document, and so set before the steps. The cases
    // with both files in place do not use it.
    answers << QStringLiteral("OK");
    steps(c.back, c.forward);

    EXPECT_EQ(doc().fHelpFileName, pathText(QString::fromUtf8(c.file)));
    EXPECT_EQ(contentsTitle(form).text(), QString::fromUtf8(c.label));
    EXPECT_EQ(form.navigation().fContentsHistory.fSelectedID, c.position);
    EXPECT_EQ(form.navigation().fContentsHistory.fCount, 100);
    if (c.reported) {
        ASSERT_FALSE(texts.isEmpty());
        // The message names the path as posix writes it, not as the history stores it.
        EXPECT_EQ(texts[0], kHistoryNotFound + posix(QStringLiteral("A.vtrn")));
    } else {
        EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
    }
    // Can fail only in the cases that delete A, and there only if a step made the file anew.
    EXPECT_FALSE(QFile::exists(posix(QStringLiteral("A.vtrn"))) && c.deleteA) << "a missing document is not created";
}

// From entry 100, 49 steps back reach 51, the first of B, and the 50th crosses into A. With A
// deleted that last step is refused: the position stays at 51 and B stays open, so 49 steps
// forward come to 51 + 49 = 100 again.
INSTANTIATE_TEST_SUITE_P(
    Documents, HistoryAcrossDocuments,
    ::testing::Values(CrossCase{"WithinTheSecondDocument", false, 49, 0, "B.vtrn", "B 1", 51, false},
                      CrossCase{"IntoTheFirstDocument", false, 50, 0, "A.vtrn", "A 50", 50, false},
                      CrossCase{"AllTheWayBack", false, 99, 0, "A.vtrn", "A 1", 1, false},
                      CrossCase{"BackAndForwardAgain", false, 99, 99, "B.vtrn", "B 50", 100, false},
                      CrossCase{"DeletedDocumentKeepsThePosition", true, 50, 0, "B.vtrn", "B 1", 51, true},
                      CrossCase{"DeletedDocumentStillLetsForwardWork", true, 50, 49, "B.vtrn", "B 50", 100, true}),
    [](const ::testing::TestParamInfo<CrossCase> &info) { return std::string(info.param.name); });

TEST_F(History, StepsBetweenDocumentsWithTopicsTitledAlike)
{
    // C's topics are titled as A's: each step still opens the entry's own document.
    writeDocument(pathText(QStringLiteral("C.vtrn")), numberedTopics(QStringLiteral("A "), 3));
    VeltorineForm &form = openOnA();
    showInContents(QStringLiteral("A 1"));
    showInContents(QStringLiteral("A 2"));
    form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("C")), QString());
    showInContents(QStringLiteral("A 2"));
    // The four entries are A's "A 1" and "A 2", then C's "A 1" from opening it, then C's "A 2".
    ASSERT_EQ(form.navigation().fContentsHistory.fCount, 4);
    ASSERT_EQ(form.navigation().fContentsHistory.fFileName[3], pathText(QStringLiteral("C.vtrn")));
    // Goes from entry 4 over C's "A 1" to entry 2. The title there equals the one the steps
    // started from, so only the file name shows that the document changed.
    steps(2, 0);
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    EXPECT_EQ(contentsTitle(form).text(), QStringLiteral("A 2"));
    // One step forward crosses the border again and lands on the entry that opening C recorded.
    steps(0, 1);
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("C.vtrn")));
    EXPECT_EQ(contentsTitle(form).text(), QStringLiteral("A 1"));
    EXPECT_EQ(form.navigation().fContentsHistory.fSelectedID, 3);
    EXPECT_EQ(form.navigation().fContentsHistory.fCount, 4);
}

struct GotoCase
{
    const char *name;
    const char *id;
    // The page turned to before the jump.
    int startPage;
    // The page expected after it; an ID that is found leads to page 0, Contents.
    int page;
    const char *label;
};

void PrintTo(const GotoCase &c, std::ostream *os) { *os << c.name; }

class GotoTopic : public History, public ::testing::WithParamInterface<GotoCase>
{
};

TEST_P(GotoTopic, FindsTheIdIgnoringCaseAndTurnsToTheContentsPage)
{
    const GotoCase &c = GetParam();
    std::vector<TestTopic> topics = numberedTopics(QStringLiteral("T "), 4);
    // Topics 2 and 3 get IDs that differ only in case, so a search ignoring case matches both and
    // the earlier one must win.
    topics[1].id = QStringLiteral("Setup");
    topics[2].id = QStringLiteral("SETUP");
    writeDocument(pathText(QStringLiteral("A.vtrn")), topics);
    VeltorineForm &form = open();
    form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString());
    // The page is set after opening and before the jump, so any change of page seen below comes
    // from GotoTopicID.
    form.SetPageControl(c.startPage);
    form.GotoTopicID(QString::fromUtf8(c.id));
    EXPECT_EQ(form.PageControl.value(), c.page);
    EXPECT_EQ(contentsTitle(form).text(), QString::fromUtf8(c.label));
}

// The empty ID finds "T 4": topics 2 and 3 are given IDs above and topic 1 has one from
// numberedTopics, so the fourth is the first without. An unknown ID leaves the page at 3 and the
// title at "T 1".
INSTANTIATE_TEST_SUITE_P(
    Ids, GotoTopic,
    ::testing::Values(GotoCase{"FirstOfTwoIdsDifferingInCase", "setup", 0, 0, "T 2"},
                      GotoCase{"EmptyIdFindsTheFirstTopicWithoutOne", "", 0, 0, "T 4"},
                      GotoCase{"FromTheGeneralPage", "SETUP", 3, 0, "T 2"},
                      GotoCase{"UnknownIdChangesNothing", "Nowhere", 3, 3, "T 1"}),
    [](const ::testing::TestParamInfo<GotoCase> &info) { return std::string(info.param.name); });

// The Index page of a document of 101 topics "T n", each with the keyword "K n".
class IndexHistory : public History
{
protected:
    // Opens the document, turns to the Index page and only then clears the index history, so
    // whatever was recorded on the way is gone.
    VeltorineForm &openIndex()
    {
        std::vector<TestTopic> topics;
        // One topic more than a history holds, so clicking every keyword also pushes out the
        // oldest entry.
        for (int i = 1; i <= 101; ++i)
            topics.push_back({QStringLiteral("T %1").arg(i), {QStringLiteral("K %1").arg(i)}, {}, {}});
        writeDocument(pathText(QStringLiteral("I.vtrn")), topics);
        VeltorineForm &form = open();
        form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("I")), QString());
        form.SetPageControl(1);
        form.navigation().ClearHistory(form.navigation().fIndexHistory);
        return form;
    }

    // A click on the keyword's row: it opens and its first topic shows.
    void clickKeyword(int n)
    {
        // The row is looked up for each click because opened keywords push the rows below them
        // down.
        const int row = ViewConst::IndexOfListBox(&keywordList(*m_form), QStringLiteral("K %1").arg(n));
        // A failed assertion returns from this helper, so a negative row is not passed on as a
        // selection.
        ASSERT_GE(row, 0);
        keywordList(*m_form).setListIndex(row);
    }

    // The text of the selected row, or an empty string when the index is negative and there is no
    // row to read.
    QString selectedText() const
    {
        const int row = keywordList(*m_form).listIndex();
        return row < 0 ? QString() : keywordList(*m_form).list(row);
    }
};

// Records more entries than fit, closes the list, and walks the whole history both ways. Each step
// has to open the keyword again before it can select the topic's row beneath it.
TEST_F(IndexHistory, AHundredEntriesEachWayReopenTheirKeywordRows)
{
    VeltorineForm &form = openIndex();
    for (int i = 1; i <= 101; ++i)
        clickKeyword(i);
    TopicHistory &h = form.navigation().fIndexHistory;
    ASSERT_EQ(h.fCount, 100);
    // Of 101 clicks the first was pushed out, so entry 1 holds topic 2 with its keyword.
    EXPECT_EQ(h.fTopics[1], QStringLiteral("T 2"));
    EXPECT_EQ(h.fKeywords[1], QStringLiteral("K 2"));

    form.index().BuildKeywordTree(); // every row closed again
    // From entry 100 it takes 99 steps to reach the first; the others must change nothing.
    for (int n = 0; n < 110; ++n)
        h.GoBackInHistory();
    EXPECT_EQ(h.fSelectedID, 1);
    EXPECT_EQ(indexTitle(form).text(), QStringLiteral("T 2"));
    // The selected row is the topic's, not the keyword's, which shows that the keyword was opened
    // first.
    EXPECT_EQ(selectedText(), QStringLiteral("T 2"));
    EXPECT_TRUE(keywordList(form).isExpanded(ViewConst::IndexOfListBox(&keywordList(form), QStringLiteral("K 2"))));
    for (int n = 0; n < 110; ++n)
        h.GoForwardInHistory();
    EXPECT_EQ(h.fSelectedID, 100);
    EXPECT_EQ(indexTitle(form).text(), QStringLiteral("T 101"));
    EXPECT_EQ(h.fCount, 100);
}

// Going back to an entry whose keyword and topic no longer exist moves the position but leaves the
// list closed and the old topic on the page.
TEST_F(IndexHistory, AnEntryWhoseRowsAreGoneOpensAndSelectsNothing)
{
    VeltorineForm &form = openIndex();
    clickKeyword(1);
    clickKeyword(2);
    // The list rebuilt without K 1 and T 1: the entry's rows are not there.
    doc().fTopicKeywords[1][1].clear();
    // Both changes are needed: the keyword is gone from the list, and no topic can be found by the
    // old title either.
    doc().fTopicTitle[1] = QStringLiteral("Renamed");
    form.index().BuildKeywordTree();
    // Counted after the rebuild, so that a keyword opened by mistake would show as extra rows.
    const int rows = keywordList(form).listCount();
    form.navigation().fIndexHistory.GoBackInHistory();
    // The step itself counts although nothing could be shown for it.
    EXPECT_EQ(form.navigation().fIndexHistory.fSelectedID, 1);
    EXPECT_EQ(keywordList(form).listIndex(), -1);
    EXPECT_EQ(keywordList(form).listCount(), rows) << "no row was opened";
    EXPECT_EQ(indexTitle(form).text(), QStringLiteral("T 2")) << "no topic of that title any more";
}

TEST_F(IndexHistory, WithNoRowSelectedTheLastKeywordListingTheTitleIsRecorded)
{
    // "One" stands under two keywords and "Two" under none, which gives the two outcomes checked
    // below.
    std::vector<TestTopic> topics{{QStringLiteral("One"), {QStringLiteral("Alpha"), QStringLiteral("Beta")}, {}, {}},
                                  {QStringLiteral("Two"), {}, {}, {}}};
    writeDocument(pathText(QStringLiteral("I.vtrn")), topics);
    VeltorineForm &form = open();
    form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("I")), QString());
    form.SetPageControl(1);
    form.navigation().ClearHistory(form.navigation().fIndexHistory);
    // Shows the topic on the Index page without a click, so no selected row says which keyword the
    // entry belongs to.
    form.navigation().ShowContentsTopic(QStringLiteral("one"), false);
    ASSERT_EQ(form.navigation().fIndexHistory.fCount, 1);
    // Both keywords list the topic; "Beta" comes after "Alpha" and is the one kept.
    EXPECT_EQ(form.navigation().fIndexHistory.fKeywords[1], QStringLiteral("Beta"));
    EXPECT_EQ(form.navigation().fIndexHistory.fTopics[1], QStringLiteral("one")) << "as the caller gave it";
    form.navigation().ShowContentsTopic(QStringLiteral("Two"), false);
    // The page does show the topic; it is only the history that leaves it out.
    EXPECT_EQ(indexTitle(form).text(), QStringLiteral("Two"));
    EXPECT_EQ(form.navigation().fIndexHistory.fCount, 1) << "no keyword row lists it";
}

} // namespace
