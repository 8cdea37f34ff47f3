// The host command language, every form of it, run against the main window offscreen.
#include "app/host_commands_geometry.h"
#include "tests/app/viewing_pages.h"
#include "app/host_commands_parse.h"
#include "form_fixture.h"
#include "topic_documents.h"

#include "platform/application.h"
#include "view/tree_view.h"

#include <QRect>
#include <optional>
#include <ostream>

namespace {

// The window before each command: at (100, 100), 600 x 400, on the offscreen screen of
// 800 x 800, with no minimum size of its own.
constexpr QRect kStart(100, 100, 600, 400);

// What a command is expected to leave; an unset field is not looked at.
struct Effect
{
    // Every field starts unset, so a case names just the effects it cares about.
    std::optional<QString> title = {};
    std::optional<bool> visible = {};
    std::optional<QRect> geometry = {};
    std::optional<QString> file = {};   // fHelpFileName, "$APP" for the application folder
    std::optional<QString> shown = {};  // the title the Contents page shows
    std::optional<bool> reread = {};    // the parameter file read again
    // Unlike the optional fields, this one and quit are compared in every case: a command that
    // names neither must leave the program where it is and running.
    bool front = false;                 // the program brought to the front
    bool quit = false;
};

struct CommandCase
{
    const char *name;
    QString command; // "$APP" stands for the application folder's path text
    QString reply;
    // True when the command must be refused with exactly one message.
    bool invalid;
    Effect effect;
    // Run on the open form before the command, for cases that need another starting state.
    void (*arrange)(VeltorineForm &) = nullptr;
};

void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

// Needed by the Hide case, which would otherwise pass on a window that was not shown in the first
// place.
void showWindow(VeltorineForm &form) { form.show(); }
void minimumSize750By450(VeltorineForm &form) { form.setMinimumSize(750, 450); }
void selectIntro(VeltorineForm &form) { form.GotoTopicID(QStringLiteral("Intro")); }
// No topic has this title, so the tree is left without a chosen row.
void selectNothing(VeltorineForm &form) { form.contents().fContentsTreeView->SelectByTitle(QStringLiteral("Nowhere")); }
// Contents keeps "Intro" chosen while another page is in front, so an empty answer shows that the
// page decides and not the tree.
void introThenEditPage(VeltorineForm &form)
{
    selectIntro(form);
    form.SetPageControl(2);
}
void introThenGeneralPage(VeltorineForm &form)
{
    selectIntro(form);
    form.SetPageControl(3);
}
// The Index page with the keyword that lists only "Details" chosen: its topic row is selected.
void indexKeywordOfDetails(VeltorineForm &form)
{
    form.SetPageControl(1);
    // Choosing the keyword opens it and adds rows, so the count is read again on each pass. The
    // added row is a topic title and does not match the text looked for.
    for (int row = 0; row < keywordList(form).listCount(); ++row) {
        if (keywordList(form).list(row) == QLatin1String("more"))
            keywordList(form).setListIndex(row);
    }
}
void indexWithoutSelection(VeltorineForm &form) { form.SetPageControl(1); }

QRect at(int left, int top, int width, int height) { return QRect(left, top, width, height); }

// The folder is known only once the program runs, so the table carries this mark and withApp puts
// the path in.
const QString kApp = QStringLiteral("$APP");

class HostCommands : public FormFixture, public ::testing::WithParamInterface<CommandCase>
{
protected:
    // Writes the document the form opens by itself and a second one to switch to. The IDs
    // "Contents" and "Intro" occur in both, but the titles differ, so the title shown tells which
    // document answered. "Blank" has no ID, for the empty topic command, and "more" lists
    // "Details" alone.
    void SetUp() override
    {
        FormFixture::SetUp();
        writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                      {{QStringLiteral("Contents"), {}, {}, QStringLiteral("Contents")},
                       {QStringLiteral("Intro"), {QStringLiteral("start")}, {}, QStringLiteral("Intro")},
                       {QStringLiteral("Blank"), {QStringLiteral("start")}, {}, QString()},
                       {QStringLiteral("Details"), {QStringLiteral("more")}, {}, QStringLiteral("details-id")}});
        writeDocument(pathText(QStringLiteral("Manual.vtrn")),
                      {{QStringLiteral("Manual Contents"), {}, {}, QStringLiteral("Contents")},
                       {QStringLiteral("Manual Intro"), {}, {}, QStringLiteral("Intro")}});
    }

    // Works on a copy because replace changes the string in place. The path text must end with its
    // separator, as the file name follows the mark directly.
    QString withApp(const QString &text) const
    {
        return QString(text).replace(kApp, ViewConst::GetApplicationPath());
    }

    int fronts = 0;
    platform::BringToFrontScope front{[this] { ++fronts; }};
};

// Puts the window into its known state, applies the case's arrangement, sends one command, and
// compares the reply, the messages and the effects the case names.
TEST_P(HostCommands, RepliesAndActsAsTheLanguageSays)
{
    const CommandCase &c = GetParam();
    VeltorineForm &form = open();
    form.setContentBounds(kStart.left(), kStart.top(), kStart.width(), kStart.height());
    // Opening must have shown the main document's first topic, or the cases that expect nothing to
    // change would prove nothing.
    ASSERT_EQ(contentsTitle(form).text(), QStringLiteral("Contents"));
    if (c.arrange)
        c.arrange(form);
    // A count that stands for "not read again": after the command, any other value means that the
    // parameter file was read.
    doc().fParameterCount = 77;
    // Opening and arranging may have left traces of their own, so the counter and the messages are
    // reset just before the command.
    fronts = 0;
    titles.clear();
    texts.clear();

    const QString command = withApp(c.command);
    EXPECT_EQ(form.DoCommand(command), withApp(c.reply));

    if (c.invalid) {
        ASSERT_EQ(texts.size(), 1);
        // The message quotes the command with the folder already put in, so it is compared with
        // the expanded text.
        EXPECT_EQ(texts[0], InvalidHostCommandMessage(command));
    } else {
        EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
    }
    const Effect &e = c.effect;
    // Quitting must end the program once with code 0; in the other cases no exit may be recorded
    // at all.
    EXPECT_EQ(exitCodes, e.quit ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(fronts > 0, e.front);
    if (e.quit)
        return; // the window is gone
    if (e.title) {
        EXPECT_EQ(form.title(), *e.title);
    }
    if (e.visible) {
        EXPECT_EQ(form.isVisible(), *e.visible);
    }
    if (e.geometry) {
        // Compares all four numbers, so a command that sets one edge must leave the others alone
        // unless the case says otherwise.
        EXPECT_EQ(QRect(form.left(), form.top(), form.width(), form.height()), *e.geometry);
    }
    if (e.file) {
        EXPECT_EQ(doc().fHelpFileName, withApp(*e.file));
    }
    if (e.shown) {
        EXPECT_EQ(contentsTitle(form).text(), *e.shown);
    }
    if (e.reread) {
        // Holds true when the count was replaced, so a case with reread = false also proves that
        // the 77 is still there.
        EXPECT_EQ(doc().fParameterCount != 77, *e.reread);
    }
}

const QString kMain = QStringLiteral("$APPVeltorine.vtrn");

// The limits follow from the 600 x 400 window on an 800 x 800 screen with 40 pixels kept in sight:
// top runs from 40 - 400 = -360 to 800 - 40 = 760, and left from 40 - 600 = -560 to 760. Text that
// is no number counts as 0, which puts an edge at 0 but a width at 40. No size exceeds the
// screen's 800. A minimum size of 750 x 450 raises both sides at once, even when the command names
// one of them.
INSTANTIATE_TEST_SUITE_P(
    Commands, HostCommands,
    ::testing::Values(
        // Window: show, hide, quit; keywords in any case, nothing before or after them.
        CommandCase{"ShowUpperCase", "VELTORINEWINDOW:SHOW", "", false, {.visible = true, .front = true}},
        CommandCase{"ShowLowerCase", "veltorinewindow:show", "", false, {.visible = true, .front = true}},
        CommandCase{"ShowMixedCase", "VeltorineWindow:Show", "", false, {.visible = true, .front = true}},
        CommandCase{"ShowAfterABlank", " VeltorineWindow:Show", "", true, {.visible = false}},
        CommandCase{"ShowBeforeABlank", "VeltorineWindow:Show ", "", true, {.visible = false}},
        CommandCase{"Hide", "VeltorineWindow:hide", "", false, {.visible = false}, showWindow},
        CommandCase{"Quit", "VeltorineWindow:Quit", "", false, {.quit = true}},
        CommandCase{"QuitUpperCase", "VELTORINEWINDOW:QUIT", "", false, {.quit = true}},
        // Title: the first "=" field after the key, blanks kept.
        CommandCase{"TitleStopsAtTheNextEquals", "VeltorineWindow:Title=Guide=One", "", false, {.title = "Guide"}},
        CommandCase{"TitleKeepsItsBlanks", "VeltorineWindow:tItLe= My Help ", "", false, {.title = " My Help "}},
        CommandCase{"TitleWithoutValueIsEmpty", "VeltorineWindow:Title", "", false, {.title = ""}},
        CommandCase{"TitleKeyWithABlankIsInvalid", "VeltorineWindow:Title =X", "", true, {.title = "Veltorine Help"}},
        // Edges and sizes: numbers as written, held where the window stays reachable.
        CommandCase{"Top", "VeltorineWindow:Top=150", "", false, {.geometry = at(100, 150, 600, 400)}},
        CommandCase{"TopFractionIsDropped", "VeltorineWindow:TOP=10.6", "", false, {.geometry = at(100, 10, 600, 400)}},
        CommandCase{"TopNotANumberIsZero", "VeltorineWindow:Top=abc", "", false, {.geometry = at(100, 0, 600, 400)}},
        CommandCase{"TopAfterABlankIsZero", "VeltorineWindow:Top= 50", "", false, {.geometry = at(100, 0, 600, 400)}},
        CommandCase{"LeftAfterATabIsZero", "VeltorineWindow:Left=\t50", "", false, {.geometry = at(0, 100, 600, 400)}},
        CommandCase{"TopFarAboveKeepsFortyPixelsOnScreen", "VeltorineWindow:Top=-5000", "", false, {.geometry = at(100, -360, 600, 400)}},
        CommandCase{"TopFarBelowKeepsFortyPixelsOnScreen", "VeltorineWindow:Top=99999", "", false, {.geometry = at(100, 760, 600, 400)}},
        CommandCase{"Left", "VeltorineWindow:left=20", "", false, {.geometry = at(20, 100, 600, 400)}},
        CommandCase{"LeftNegativeWithinReach", "VeltorineWindow:Left=-300", "", false, {.geometry = at(-300, 100, 600, 400)}},
        CommandCase{"LeftFarRightKeepsFortyPixelsOnScreen", "VeltorineWindow:Left=5000", "", false, {.geometry = at(760, 100, 600, 400)}},
        CommandCase{"LeftFarLeftKeepsFortyPixelsOnScreen", "VeltorineWindow:Left=-5000", "", false, {.geometry = at(-560, 100, 600, 400)}},
        CommandCase{"LeftBeyondThirtyTwoBits", "VeltorineWindow:Left=99999999999", "", false, {.geometry = at(760, 100, 600, 400)}},
        CommandCase{"Width", "VeltorineWindow:Width=500", "", false, {.geometry = at(100, 100, 500, 400)}},
        CommandCase{"WidthNotANumberHeldAtTheSmallestReachable", "VeltorineWindow:Width=abc", "", false, {.geometry = at(100, 100, 40, 400)}},
        CommandCase{"WidthWithoutValue", "VeltorineWindow:Width", "", false, {.geometry = at(100, 100, 40, 400)}},
        CommandCase{"WidthHeldByTheMinimumSize", "VeltorineWindow:Width=10", "", false, {.geometry = at(100, 100, 750, 450)}, minimumSize750By450},
        CommandCase{"WidthBeyondTheDesktop", "VeltorineWindow:Width=100000", "", false, {.geometry = at(100, 100, 800, 400)}},
        CommandCase{"Height", "VeltorineWindow:HEIGHT=300", "", false, {.geometry = at(100, 100, 600, 300)}},
        CommandCase{"HeightHeldByTheMinimumSize", "VeltorineWindow:Height=-7", "", false, {.geometry = at(100, 100, 750, 450)}, minimumSize750By450},
        CommandCase{"HeightBeyondTheDesktop", "VeltorineWindow:Height=2000", "", false, {.geometry = at(100, 100, 600, 800)}},
        // Window commands that name nothing.
        CommandCase{"WindowWithNothingAfter", "VeltorineWindow:", "", true, {.visible = false, .geometry = kStart}},
        CommandCase{"WindowUnknownKey", "VeltorineWindow:Move=3", "", true, {.geometry = kStart}},
        CommandCase{"WindowEmptyKey", "VeltorineWindow:=5", "", true, {.geometry = kStart}},
        // Documents: the extension dropped, the topic after "=", Contents without one.
        CommandCase{"FileWithExtensionAndTopic", "VeltorineFile:$APPManual.vtrn=Intro", "", false, {.file = "$APPManual.vtrn", .shown = "Manual Intro"}},
        CommandCase{"FileWithoutExtension", "veltorinefile:$APPManual=Intro", "", false, {.file = "$APPManual.vtrn", .shown = "Manual Intro"}},
        CommandCase{"FileWithoutTopicShowsContents", "VeltorineFile:$APPManual", "", false, {.file = "$APPManual.vtrn", .shown = "Manual Contents"}},
        CommandCase{"FileNameAloneIsInTheApplicationFolder", "VeltorineFile:Manual=Intro", "", false, {.file = "Manual.vtrn", .shown = "Manual Intro"}},
        CommandCase{"FileOpenAlreadyOnlyShowsTheTopic", "VeltorineFile:$APPVeltorine=Intro", "", false, {.file = kMain, .shown = "Intro", .reread = false}},
        CommandCase{"FileMissingIsCreatedEmpty", "VeltorineFile:$APPFresh", "", false, {.file = "$APPFresh.vtrn"}},
        // Topics by ID, case ignored; the parameter file word instead re-reads it.
        CommandCase{"Topic", "VeltorineTopic:Intro", "", false, {.shown = "Intro", .reread = false}},
        CommandCase{"TopicIgnoresCase", "VELTORINETOPIC:DETAILS-ID", "", false, {.shown = "Details"}},
        CommandCase{"TopicEmptyIsTheFirstWithoutID", "VeltorineTopic:", "", false, {.shown = "Blank"}},
        CommandCase{"TopicKeepsItsBlank", "VeltorineTopic:Intro ", "", false, {.shown = "Contents"}},
        CommandCase{"TopicUnknownChangesNothing", "VeltorineTopic:Nowhere", "", false, {.shown = "Contents", .reread = false}},
        CommandCase{"TopicReadParameterFile", "VeltorineTopic:readparameterfile", "", false, {.reread = true}},
        // Queries: the whole command, nothing before or after.
        CommandCase{"GetFile", "VeltorineGetFile", kMain, false, {}},
        CommandCase{"GetFileLowerCase", "veltorinegetfile", kMain, false, {}},
        CommandCase{"GetFileWithMore", "VeltorineGetFile2", "", true, {}},
        CommandCase{"GetFileBeforeABlank", "VeltorineGetFile ", "", true, {}},
        CommandCase{"GetTopicOnContents", "VeltorineGetTopic", "Intro", false, {}, selectIntro},
        CommandCase{"GetTopicWithNoRowChosen", "VELTORINEGETTOPIC", "", false, {}, selectNothing},
        CommandCase{"GetTopicOnTheEditPage", "VeltorineGetTopic", "", false, {}, introThenEditPage},
        CommandCase{"GetTopicOnTheGeneralPage", "VeltorineGetTopic", "", false, {}, introThenGeneralPage},
        CommandCase{"GetTopicOnTheIndexPage", "VeltorineGetTopic", "details-id", false, {}, indexKeywordOfDetails},
        CommandCase{"GetTopicOnTheIndexPageWithNoRowChosen", "VeltorineGetTopic", "", false, {}, indexWithoutSelection},
        CommandCase{"GetTopicAfterABlank", " VeltorineGetTopic", "", true, {}, selectIntro},
        // Anything else.
        CommandCase{"Empty", "", "", true, {}},
        CommandCase{"PlainWords", "Help about Veltorine", "", true, {.shown = "Contents"}},
        CommandCase{"PrefixWithoutColon", "VeltorineTopicIntro", "", true, {.shown = "Contents"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The position rule on its own, where the screens are several and not the test's one.
struct ReachCase
{
    const char *name;
    QRect window;
    // May be empty, in which case the position is to come back unchanged.
    std::vector<QRect> screens;
    // The top left corner expected; the rule moves a window and does not resize it.
    QPoint expected;
};

void PrintTo(const ReachCase &c, std::ostream *os) { *os << c.name; }

class ReachablePosition : public ::testing::TestWithParam<ReachCase>
{
};

// Calls the rule directly with made-up screens, so no form or real desktop is involved.
TEST_P(ReachablePosition, KeepsFortyPixelsOnTheNearestScreen)
{
    EXPECT_EQ(ReachableWindowPosition(GetParam().window, GetParam().screens), GetParam().expected);
}

// Two screens side by side with unequal heights: the second covers 1000 to 1500 across and 200 to
// 600 down, so there is empty space above and below it.
const std::vector<QRect> kTwoScreens{QRect(0, 0, 1000, 800), QRect(1000, 200, 500, 400)};

// A window at (1200, 700) lies 100 below the second screen but 200 to the right of the first, so
// it moves up to 600 - 40 = 560. One far to the right stops at 1500 - 40 = 1460. One of height 200
// far above comes down to 200 + 40 - 200 = 40, with 40 pixels in sight. A 20 x 10 window is
// smaller than the 40 pixels, so all of it is kept on the screen, at (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Positions, ReachablePosition,
    ::testing::Values(
        ReachCase{"InsideStays", QRect(10, 20, 300, 200), kTwoScreens, QPoint(10, 20)},
        ReachCase{"OnTheSecondScreenStays", QRect(1400, 500, 300, 200), kTwoScreens, QPoint(1400, 500)},
        // Below the first screen's bottom but beside the second: the second is nearer.
        ReachCase{"BesideTheSecondGoesUpToIt", QRect(1200, 700, 300, 200), kTwoScreens, QPoint(1200, 560)},
        ReachCase{"PastTheRightOfBoth", QRect(5000, 300, 300, 200), kTwoScreens, QPoint(1460, 300)},
        ReachCase{"AboveTheSecondComesDownToIt", QRect(1200, -500, 300, 200), kTwoScreens, QPoint(1200, 40)},
        ReachCase{"SmallWindowKeptWhole", QRect(-50, -50, 20, 10), kTwoScreens, QPoint(0, 0)},
        ReachCase{"WithoutScreensStays", QRect(-9000, 9000, 300, 200), {}, QPoint(-9000, 9000)}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
