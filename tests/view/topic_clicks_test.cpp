/*
 * Checks clicks on a topic view through what the view asks of its host. A test puts link
 * definitions in the document, builds the view, writes link and action rectangles into the view's
 * arrays, clicks, and compares the requests the recording host has collected. The title label
 * takes part, since it names the topic whose local definitions are tried before the global ones.
 * Links are tried before actions, and a followed link ends the click. The view has to be built
 * before rectangles are added, because they are stored in it.
 */
#include "tests/support/link_definitions.h"
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/text_metrics.h"
#include "platform/window.h"
#include "tests/doubles/recording_view_host.h"
#include "tests/support/answered_boxes.h"
#include "tests/view/view_click.h"
#include "view/topic_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Requests = std::vector<QString>;

// Rectangles are top, left, bottom, right; a second one with top 0 is none.
struct Rect
{
    // Top and left belong to the rectangle, bottom and right do not: {10, 20, 26, 60} holds y 10
    // to 25 and x 20 to 59. The order is y first, unlike the x, y of click().
    std::int32_t top, left, bottom, right;
};

// Entries are numbered from 1, so the count is raised first and then serves as the index. Leaving
// out r2 zeroes it, and its top of 0 marks it as absent.
void addAction(TTopicView &view, std::int32_t actionID, Rect r1, Rect r2 = {})
{
    const std::int32_t j = ++view.fActionRefCount;
    view.fActionRefsActionID[j] = actionID;
    view.fActionRefsR1Top[j] = r1.top, view.fActionRefsR1Left[j] = r1.left;
    view.fActionRefsR1Bottom[j] = r1.bottom, view.fActionRefsR1Right[j] = r1.right;
    view.fActionRefsR2Top[j] = r2.top, view.fActionRefsR2Left[j] = r2.left;
    view.fActionRefsR2Bottom[j] = r2.bottom, view.fActionRefsR2Right[j] = r2.right;
}

// The Contents page of a main window at (100, 60): its title label, and the topic canvas at
// (30, 40) with its scroll bar. The open document Disk:Help:Main.vtrn holds the topics Main,
// Intro and "A & B"; the label names Main.
class TopicClicks : public ::testing::Test
{
protected:
    TopicClicks()
    {
        m_window.setLeft(100);
        m_window.setTop(60);
        m_doc->SetOpeningDefaults(m_documentHost);
        m_doc->InitHelpFile(m_documentHost);
        // A bare name in an external link is looked up in this file's folder: [Guide] opens
        // Disk:Help:Guide.
        m_doc->fHelpFileName = "Disk:Help:Main.vtrn";
        const std::int32_t main = addTopic("Main");
        addTopic("Intro");
        const std::int32_t amp = addTopic("A & B");
        addLocal(main, "local words", "Local Target");
        // Defined locally here and globally below with different targets, so the recorded title
        // tells which definition was followed.
        addLocal(main, "both", "Local Both");
        addLocal(amp, "amp words", "Amp Target");
        addGlobal("both", "Global Both");
        addGlobal("global words", "Global Target");
        // Two definitions that differ in letter case alone. Words match without regard to case, so
        // the one entered first must win.
        addGlobal("same", "First");
        addGlobal("SAME", "Second");
        m_label.setText("Main");
    }

    std::int32_t addTopic(const QString &title)
    {
        const std::int32_t t = ++m_doc->fTopicCount;
        m_doc->fTopicTitle[t] = title;
        m_doc->fTopicLevel[t] = 1;
        m_doc->fTopicState[t] = true;
        return t;
    }
    void addLocal(std::int32_t t, const QString &words, const QString &target)
    {
        testing_links::addLocal(*m_doc, t, words, target);
    }
    void addGlobal(const QString &words, const QString &target)
    {
        testing_links::addGlobal(*m_doc, words, target);
    }

    void makeView(ViewHost::Page page, ViewHost &host)
    {
        m_view = std::make_unique<TTopicView>(*m_doc, host, page, m_label);
        m_view->Init(&m_canvas, &m_scroll);
    }
    void makeView(ViewHost::Page page = ViewHost::Page::Contents) { makeView(page, m_host); }

    // Stores the words and no target: they are looked up at the click, which lets a test link
    // words that have no definition.
    void addLink(const QString &words, Rect r1, Rect r2 = {})
    {
        const std::int32_t i = ++m_view->fLinkCount;
        m_view->fLinksMatchingWords[i] = words;
        m_view->fLinksR1Top[i] = r1.top, m_view->fLinksR1Left[i] = r1.left;
        m_view->fLinksR1Bottom[i] = r1.bottom, m_view->fLinksR1Right[i] = r1.right;
        m_view->fLinksR2Top[i] = r2.top, m_view->fLinksR2Left[i] = r2.left;
        m_view->fLinksR2Bottom[i] = r2.bottom, m_view->fLinksR2Right[i] = r2.right;
    }

    void click(std::int32_t x, std::int32_t y) { clickView(*m_view, x, y); }
    // DoAction as the host records it for a click at canvas point (x, y): centred there on screen.
    static QString actionAt(std::int32_t actionID, std::int32_t x, std::int32_t y)
    {
        // Window origin (100, 60) plus canvas origin (30, 40) plus the click: (30, 15) is recorded
        // as 160 115. The offsets repeat the fixture's numbers and must change with them.
        return QStringLiteral("DoAction %1 %2 %3").arg(actionID).arg(100 + 30 + x).arg(60 + 40 + y);
    }

    platform::TextMetricsScope m_metrics{7, 12};
    EchoDocumentHost m_documentHost;
    RecordingViewHost m_host;
    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
    platform::Window m_window{platform::Window::Frame::Document, "Veltorine", 400, 300};
    platform::StaticText &m_label = m_window.add<platform::StaticText>("ContentsTitleLabel", 30, 10, 200, 20);
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTopicImage", 30, 40, 200, 100);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsScrollBar", 230, 40, 15, 100);
    std::unique_ptr<TTopicView> m_view;
};

// --- Which definition a link follows, and how each view shows its target --------------------

struct ResolveCase
{
    std::string name;
    ViewHost::Page page;
    // The label text as set, in which an ampersand is written twice: "A && B" names the topic "A &
    // B".
    QString label;
    QString words;
    Requests requests;
};

void PrintTo(const ResolveCase &c, std::ostream *os) { *os << c.name; }

std::vector<ResolveCase> resolveCases()
{
    using P = ViewHost::Page;
    // The label is matched to a topic title without regard to case, and that topic's local
    // definitions come before the globals. An empty or unknown label leaves the globals alone, so
    // "both" gives Global Both while "local words" gives nothing. The page decides the request:
    // Contents selects by title, Index asks for the contents topic, and Edit asks for nothing.
    return {
        {"LocalDefinitionFirst", P::Contents, "Main", "both", {"SelectByTitle Local Both"}},
        {"WordsIgnoreLetterCase", P::Contents, "main", "LOCAL Words", {"SelectByTitle Local Target"}},
        {"GlobalWhenNoLocalMatches", P::Contents, "Main", "global words", {"SelectByTitle Global Target"}},
        {"FirstGlobalDefinitionWins", P::Contents, "Main", "Same", {"SelectByTitle First"}},
        {"NoTopicLabelGlobalsOnly", P::Contents, "", "both", {"SelectByTitle Global Both"}},
        {"NoTopicLabelNoLocal", P::Contents, "Nobody", "local words", {}},
        {"DoubledAmpersandsInTheLabel", P::Contents, "A && B", "amp words", {"SelectByTitle Amp Target"}},
        {"UndefinedWordsDoNothing", P::Contents, "Main", "nothing", {}},
        {"IndexViewShowsTheContentsTopic", P::Index, "Main", "both", {"ShowContentsTopic Local Both false"}},
        {"OtherViewShowsNothing", P::Edit, "Main", "both", {}},
    };
}

class LinkResolution : public TopicClicks, public ::testing::WithParamInterface<ResolveCase>
{
};

TEST_P(LinkResolution, FollowsTheTargetOfTheWords)
{
    const ResolveCase &c = GetParam();
    makeView(c.page);
    m_label.setText(c.label);
    addLink(c.words, {10, 20, 26, 60});
    click(30, 15);
    EXPECT_EQ(m_host.requests, c.requests);
    // A link within the document leaves the label as it was, unlike a link into another document,
    // which empties it.
    EXPECT_EQ(m_label.text(), c.label);
}

INSTANTIATE_TEST_SUITE_P(TopicClicks, LinkResolution, ::testing::ValuesIn(resolveCases()),
                         [](const auto &info) { return info.param.name; });

// --- Rectangle edges ------------------------------------------------------------------------

struct EdgeCase
{
    std::string name;
    std::int32_t x, y;      // canvas point, the same as the page point (not scrolled)
    QString link;           // the target followed, or
    std::int32_t action;    // the action run, 0 for none
};

void PrintTo(const EdgeCase &c, std::ostream *os) { *os << c.name; }

std::vector<EdgeCase> edgeCases()
{
    // Points sit on or near an edge: (20, 10) is the corner of link 1, and x = 90 is the first
    // column past link 2. (55, 15) lies in both links and (55, 65) in both actions. (150, 50)
    // would be inside the second rectangles of link 2 and action 8 if a top of 0 did not switch
    // them off.
    return {
        {"LinkTopLeftCornerIsInside", 20, 10, "Global Both", 0},
        {"LinkRightEdgeIsOutside", 90, 15, "", 0},
        {"LinkBottomEdgeIsOutside", 70, 26, "", 0},
        {"SecondRectangleOfAWrappedLink", 5, 41, "Global Both", 0},
        {"OverlappingLinksLowerNumberWins", 55, 15, "Global Both", 0},
        {"SecondRectangleWithTopZeroIsNone", 150, 50, "", 0},
        {"ActionTopLeftCornerIsInside", 20, 60, "", 7},
        {"ActionRightEdgeIsOutside", 90, 65, "", 0},
        {"ActionBottomEdgeIsOutside", 70, 76, "", 0},
        {"SecondRectangleOfAWrappedAction", 5, 91, "", 7},
        {"OverlappingActionsLowerNumberWins", 55, 65, "", 7},
        {"SecondActionWhereOnlyItLies", 85, 70, "", 8},
    };
}

// Link 1 "both" wraps: (10, 20)-(26, 60) and (26, 5)-(42, 30); link 2 "global words" lies at
// (10, 50)-(26, 90) with an inert second rectangle. Actions 7 and 8 the same way, 50 lower.
class RectangleEdges : public TopicClicks, public ::testing::WithParamInterface<EdgeCase>
{
};

TEST_P(RectangleEdges, HitsTheLowestNumberedRectangleHoldingThePoint)
{
    const EdgeCase &c = GetParam();
    makeView();
    // With no topic named, "both" resolves to its global target, the one the table expects.
    m_label.setText("");
    addLink("both", {10, 20, 26, 60}, {26, 5, 42, 30});
    addLink("global words", {10, 50, 26, 90}, {0, 100, 100, 200});
    addAction(*m_view, 7, {60, 20, 76, 60}, {76, 5, 92, 30});
    addAction(*m_view, 8, {60, 50, 76, 90}, {0, 100, 100, 200});

    click(c.x, c.y);

    Requests expected;
    if (!c.link.isEmpty())
        expected.push_back("SelectByTitle " + c.link);
    else if (c.action != 0)
        expected.push_back(actionAt(c.action, c.x, c.y));
    EXPECT_EQ(m_host.requests, expected);
}

INSTANTIATE_TEST_SUITE_P(TopicClicks, RectangleEdges, ::testing::ValuesIn(edgeCases()),
                         [](const auto &info) { return info.param.name; });

// --- Links into other documents ---------------------------------------------------------------

struct ExternalCase
{
    std::string name;
    ViewHost::Page page;
    bool readOnly;
    QString target;
    Requests requests;
    bool invalid;  // the stop box for the target's form
};

void PrintTo(const ExternalCase &c, std::ostream *os) { *os << c.name; }

std::vector<ExternalCase> externalCases()
{
    using P = ViewHost::Page;
    // The text in brackets is the document, the rest the topic title. The requests have a fixed
    // order: write, open, turn the page, show. Page 0 goes with Contents and 1 with Index; from
    // Edit the page turns to 1 and no topic is shown. The space after the path is part of the
    // recorded text and is needed for the match.
    return {
        {"BesideTheOpenDocument", P::Contents, false, "[Guide]Intro",
         {"WriteHelpFile", "OpenHelpFile Disk:Help:Guide ", "SetPageControl 0", "SelectByTitle Intro"}, false},
        {"FromTheIndexPage", P::Index, false, "[Guide]Intro",
         {"WriteHelpFile", "OpenHelpFile Disk:Help:Guide ", "SetPageControl 1", "ShowContentsTopic Intro false"},
         false},
        {"FullPathUsedAsIs", P::Contents, false, "[Disk:Manuals:Guide.vtrn]Intro",
         {"WriteHelpFile", "OpenHelpFile Disk:Manuals:Guide ", "SetPageControl 0", "SelectByTitle Intro"}, false},
        {"ExtensionDropped", P::Contents, false, "[Guide.vtrn]Intro",
         {"WriteHelpFile", "OpenHelpFile Disk:Help:Guide ", "SetPageControl 0", "SelectByTitle Intro"}, false},
        {"EmptyTitle", P::Contents, false, "[Guide]",
         {"WriteHelpFile", "OpenHelpFile Disk:Help:Guide ", "SetPageControl 0", "SelectByTitle "}, false},
        {"ReadOnlyDocumentNotWritten", P::Index, true, "[Guide]Intro",
         {"OpenHelpFile Disk:Help:Guide ", "SetPageControl 1", "ShowContentsTopic Intro false"}, false},
        {"OtherViewTurnsToTheIndexPage", P::Edit, false, "[Guide]Intro",
         {"WriteHelpFile", "OpenHelpFile Disk:Help:Guide ", "SetPageControl 1"}, false},
        {"NoClosingBracketOpensNothing", P::Contents, false, "[Guide", {}, true},
    };
}

class ExternalLinks : public TopicClicks, public ::testing::WithParamInterface<ExternalCase>
{
};

TEST_P(ExternalLinks, SaveOpenTurnAndShow)
{
    const ExternalCase &c = GetParam();
    makeView(c.page);
    m_doc->fReadOnly = c.readOnly;
    m_doc->fModified = false;  // written all the same
    addGlobal("away", c.target);
    addLink("away", {10, 20, 26, 60});

    // Has to exist before the click, since the box for a malformed target comes up during it and
    // is read afterwards.
    AnsweredBoxes boxes;
    click(30, 15);

    EXPECT_EQ(m_host.requests, c.requests);
    // Emptied for the target to show anew; a link that opened nothing leaves it.
    EXPECT_EQ(m_label.text(), c.invalid ? "Main" : "");
    ASSERT_EQ(boxes.titles.size(), c.invalid ? 1 : 0);
    if (c.invalid) {
        EXPECT_TRUE(boxes.texts[0].startsWith("INVALID EXTERNAL LINK.")) << boxes.texts[0].toStdString();
    }
}

// The document that cannot be written stays open with its changes, and a document that
// cannot be opened opens nothing: the click ends there, the page as it was.
TEST_F(TopicClicks, AnExternalLinkWhoseSaveFailsOpensNothing)
{
    makeView(ViewHost::Page::Contents);
    m_host.writeSucceeds = false;
    addGlobal("away", "[Guide]Intro");
    addLink("away", {10, 20, 26, 60});

    click(30, 15);

    EXPECT_EQ(m_host.requests, (Requests{"WriteHelpFile"}));
    EXPECT_EQ(m_label.text(), "Main");
}

TEST_F(TopicClicks, AnExternalLinkWhoseDocumentDoesNotOpenShowsNothing)
{
    makeView(ViewHost::Page::Contents);
    m_host.openSucceeds = false;
    addGlobal("away", "[Guide]Intro");
    addLink("away", {10, 20, 26, 60});

    click(30, 15);

    // The label still names the old topic, so it must not be emptied until the open has succeeded;
    // the next click needs it to find local definitions.
    EXPECT_EQ(m_host.requests, (Requests{"WriteHelpFile", "OpenHelpFile Disk:Help:Guide "}));
    EXPECT_EQ(m_label.text(), "Main");
}

INSTANTIATE_TEST_SUITE_P(TopicClicks, ExternalLinks, ::testing::ValuesIn(externalCases()),
                         [](const auto &info) { return info.param.name; });

// --- A followed link, then the action pass ----------------------------------------------------

// Shows a target the way the main window does: the view lays out the new topic, which has an
// action right where the link was clicked.
class ShowingHost : public RecordingViewHost
{
public:
    // Records the request through the base class, then changes the view while its click is still
    // being handled.
    void SelectContentsByTitle(const QString &title) override
    {
        RecordingViewHost::SelectContentsByTitle(title);
        showNewTopic();
    }
    void ShowContentsTopic(const QString &title, bool forContents) override
    {
        RecordingViewHost::ShowContentsTopic(title, forContents);
        showNewTopic();
    }
    // Not owned. Set after makeView, because the view needs a host to be built and this host needs
    // the view to change it.
    TTopicView *view = nullptr;

private:
    // Drops the link just followed along with all actions, and lays action 5 over the whole 200 x
    // 100 canvas. The click point is sure to lie in it, so a view that went on to the action pass
    // would record a DoAction.
    void showNewTopic()
    {
        view->fLinkCount = 0;
        view->fActionRefCount = 0;
        addAction(*view, 5, {0, 0, 100, 200});
    }
};

TEST_F(TopicClicks, AFollowedLinkRunsNoActionOfTheTopicItShows)
{
    // Contents and Index reach the host through different calls, SelectContentsByTitle and
    // ShowContentsTopic, so both overrides are exercised.
    for (const ViewHost::Page page : {ViewHost::Page::Contents, ViewHost::Page::Index}) {
        SCOPED_TRACE(int(page));
        ShowingHost host;
        makeView(page, host);
        host.view = m_view.get();
        addLink("global words", {10, 20, 26, 60});
        click(30, 15);
        ASSERT_EQ(host.requests.size(), 1u);
        EXPECT_FALSE(host.requests[0].startsWith("DoAction")) << host.requests[0].toStdString();
    }
}

TEST_F(TopicClicks, ALinkWithoutTargetLeavesTheClickToTheActions)
{
    // Link and action share one rectangle. Hitting a link is not enough to end the click: with no
    // definition for its words, the action at the same point still runs.
    makeView();
    addLink("no such words", {10, 20, 26, 60});
    addAction(*m_view, 4, {10, 20, 26, 60});
    click(30, 15);
    EXPECT_EQ(m_host.requests, Requests{actionAt(4, 30, 15)});
}

// --- Where an action's windows open -------------------------------------------------------------

TEST_F(TopicClicks, ActionOpensAtThePointerInAScrolledView)
{
    makeView();
    m_scroll.setMaximum(200);
    // Scrolled by 50, canvas y = 20 is page y = 70 and falls in the action's 60 to 80; unscrolled
    // it would miss. The action is still placed by the canvas point, at (140, 120) on screen, and
    // not 50 pixels lower.
    m_scroll.setValue(50);
    addAction(*m_view, 3, {60, 0, 80, 50});

    click(10, 20);

    ASSERT_EQ(ViewConst::GetMouseY, 70);  // the page point the rectangles are tested with
    EXPECT_EQ(m_host.requests, Requests{actionAt(3, 10, 20)});
}

// --- A laid-out topic ---------------------------------------------------------------------------

TEST_F(TopicClicks, ClickOnALaidOutLinkFollowsIt)
{
    addGlobal("to intro", "Intro");
    makeView();
    // Here the view places its own link, where the other tests write the rectangles by hand. The
    // layout is completed before the link count and rectangles are read.
    m_view->LoadTopic("see %@[to intro]");
    m_view->completeLayout();
    ASSERT_EQ(m_view->fLinkCount, 1);
    EXPECT_EQ(m_view->fLinksMatchingWords[1], "to intro");

    // The top left corner counts as inside, so the click does not depend on the width of the text.
    // Nothing is scrolled, so the page position serves as the canvas point.
    click(m_view->fLinksR1Left[1], m_view->fLinksR1Top[1]);
    EXPECT_EQ(m_host.requests, Requests{"SelectByTitle Intro"});
}

} // namespace
