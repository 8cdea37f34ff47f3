// What each button sends to the viewer or launches, what comes back by event and through the
// clipboard, and a command request that gets no answer.
#include "probelark_fixture.h"

#include "platform/clipboard.h"
#include "platform/timer.h"
#include "tests/support/home_scope.h"
#include "tools/probelark/probelark_app.h"

#include <QLocalServer>
#include <memory>
#include <optional>
#include <ostream>

namespace {

using ChannelsTest = ProbelarkTest;

// A button pressed with some fields set, and what reached the launcher and the viewer.
struct ButtonCase
{
    // Used for the test's name as well, so letters, digits and underscores only, and no
    // duplicates.
    const char *name;
    // The names are those by which find() looks up the edit fields. Fields not listed keep the
    // text the window starts with, which is what the "Default" cases rely on.
    QList<std::pair<const char *, const char *>> fields; // field name, text; "{root}" as in events
    const char *button;
    QStringList launched; // under the volume root
    QStringList events;   // "{root}" stands for the volume root
    // Compared in every case, so a button that sends no command must leave the response field
    // empty.
    const char *response = "";
};

// Lets GoogleTest print the case's name in a failure instead of the bytes of the struct.
void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.name; }

class Buttons : public ProbelarkTest, public ::testing::WithParamInterface<ButtonCase>
{
};

// Fills the fields, pushes one button and compares both outlets, the launcher and the viewer's
// channel, each time. A case that expects only a launch therefore also proves that no event was
// sent, and the other way round.
TEST_P(Buttons, SendOrLaunchWhatTheFieldsSay)
{
    m_volume.put(QStringLiteral("Disk/Apps/Viewer"), "#!/bin/sh\n");
    m_volume.put(QStringLiteral("Disk/Docs/Manual.vtrn"), "x");
    m_volume.put(QStringLiteral("Disk/Docs/My a:b.vtrn"), "x");
    // Has to exist before the button is pushed, as it collects the events that arrive during the
    // push.
    FakeViewer viewer;
    // Dropping the four letters of "Disk" leaves the volume root with its final slash, so
    // "{root}Disk/Docs" needs no slash after the brace.
    const QString root = m_volume.posix(QStringLiteral("Disk")).chopped(4);
    // "~/Manual.vtrn" thus means the manual in Disk/Docs.
    const HomeScope home(root + QStringLiteral("Disk/Docs"));
    for (const auto &[name, text] : GetParam().fields)
        window().find<platform::EditField>(QString::fromLatin1(name))
            ->setText(QString::fromUtf8(text).replace(QStringLiteral("{root}"), root));
    window().find<platform::PushButton>(QString::fromLatin1(GetParam().button))->push();

    QStringList launched;
    for (const QString &path : m_launched)
        launched << QString(path).replace(root, QString());
    EXPECT_EQ(launched, GetParam().launched);
    QStringList events;
    for (const QString &event : viewer.events)
        events << QString(event).replace(root, QStringLiteral("{root}"));
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(window().ResponseEdit.text(), QString::fromUtf8(GetParam().response));
    // Holds for every case: even a help path on a volume that does not exist is passed over
    // without a box.
    EXPECT_EQ(m_boxes, QStringList());
}

const QString kOpenDefault = QStringLiteral("aevt/odoc ---- file {root}Disk/Tester/Veltorine.vtrn");

// "LaunchFromControlFileTab" fills both application fields to show that LaunchBtn1 reads its own,
// and that letter case in a path does not matter. A colon in a file name is written "/" in the
// colon form, so "Disk:Docs:My a/b.vtrn" opens "My a:b.vtrn". Topic and command texts go out as
// typed, even when they look like paths, and an empty command is still sent, while an empty help
// path sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Buttons,
    ::testing::Values(
        // The name the viewer has in the design is its executable beside the tester here.
        ButtonCase{"LaunchDefault", {}, "LaunchBtn", {"Disk/Tester/veltorine"}, {}},
        ButtonCase{"LaunchPath", {{"AppPathEdit", "Disk:Apps:Viewer"}}, "LaunchBtn", {"Disk/Apps/Viewer"}, {}},
        ButtonCase{"LaunchFromControlFileTab",
                   {{"CFAppPathEdit", "disk:apps:viewer"}, {"AppPathEdit", "Disk:Other"}},
                   "LaunchBtn1",
                   {"Disk/Apps/Viewer"},
                   {}},
        ButtonCase{"OpenDefault", {}, "OpenBtn", {}, {kOpenDefault}},
        ButtonCase{"OpenPath",
                   {{"HelpFileEdit", "Disk:Docs:Manual.vtrn"}, {"AppPathEdit", "Disk:Nowhere:App"}},
                   "OpenBtn",
                   {},
                   {"aevt/odoc ---- file {root}Disk/Docs/Manual.vtrn"}},
        ButtonCase{"OpenThisPlatformsForm",
                   {{"HelpFileEdit", "{root}Disk/Docs/Manual.vtrn"}},
                   "OpenBtn",
                   {},
                   {"aevt/odoc ---- file {root}Disk/Docs/Manual.vtrn"}},
        ButtonCase{"OpenFromHome", {{"HelpFileEdit", "~/Manual.vtrn"}}, "OpenBtn", {}, {"aevt/odoc ---- file {root}Disk/Docs/Manual.vtrn"}},
        ButtonCase{"OpenColonInAName",
                   {{"HelpFileEdit", "{root}Disk/Docs/My a:b.vtrn"}},
                   "OpenBtn",
                   {},
                   {"aevt/odoc ---- file {root}Disk/Docs/My a:b.vtrn"}},
        ButtonCase{"OpenColonInANameAsPathText",
                   {{"HelpFileEdit", "Disk:Docs:My a/b.vtrn"}},
                   "OpenBtn",
                   {},
                   {"aevt/odoc ---- file {root}Disk/Docs/My a:b.vtrn"}},
        ButtonCase{"LaunchThisPlatformsForm", {{"AppPathEdit", "{root}Disk/Apps/Viewer"}}, "LaunchBtn", {"Disk/Apps/Viewer"}, {}},
        ButtonCase{"OpenNothing", {{"HelpFileEdit", ""}}, "OpenBtn", {}, {}},
        ButtonCase{"OpenNowhere", {{"HelpFileEdit", "NoSuchDisk:Manual.vtrn"}}, "OpenBtn", {}, {}},
        ButtonCase{"LaunchAndOpen", {}, "LaunchOpenBtn", {"Disk/Tester/veltorine"}, {kOpenDefault}},
        ButtonCase{"LaunchAndOpenNothing", {{"HelpFileEdit", ""}}, "LaunchOpenBtn", {"Disk/Tester/veltorine"}, {}},
        ButtonCase{"TopicDefault", {}, "SendBtn", {}, {"Help/TPID ---- TEXT Contents"}},
        ButtonCase{"TopicAsTyped",
                   {{"TopicIDEdit", "Disk:Docs:Manual.vtrn/Intro Ü"}},
                   "SendBtn",
                   {},
                   {"Help/TPID ---- TEXT Disk:Docs:Manual.vtrn/Intro Ü"}},
        ButtonCase{"Command",
                   {{"RequestEdit", "VeltorineGetTopic"}},
                   "SendCommandBtn",
                   {},
                   {"Help/CMDS ---- TEXT VeltorineGetTopic"},
                   "answer to VeltorineGetTopic"},
        ButtonCase{"EmptyCommand", {}, "SendCommandBtn", {}, {"Help/CMDS ---- TEXT "}, "answer to "}),
    [](const auto &info) { return std::string(info.param.name); });

// The same button with the same fields launches "veltorine" in the "LaunchDefault" case. Once
// VeltorineRT.app exists beside the tester, it takes precedence.
TEST_F(ChannelsTest, AnApplicationOfTheViewersNameIsLaunchedWhereItExists)
{
    ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Disk/Tester/VeltorineRT.app")));
    window().LaunchBtn.push();
    EXPECT_EQ(m_launched, QStringList{besideTester(QStringLiteral("VeltorineRT.app"))});
}

TEST_F(ChannelsTest, AnApplicationThatCannotBeStartedIsReported)
{
    // The launcher refuses from here on, so the boxes come from the failed start.
    m_launchSucceeds = false;
    window().AppPathEdit.setText(QStringLiteral("Disk:Apps:Missing"));
    window().LaunchBtn.push();
    window().AppPathEdit.setText(QStringLiteral("NoSuchDisk:Apps:Viewer"));
    window().LaunchBtn.push();
    // The box shows the path in this platform's form. An unknown volume becomes a folder under the
    // volume root, and its launch is reported like the other.
    EXPECT_EQ(m_boxes, (QStringList{m_volume.rooted("Application Not Launched\r\r@Disk/Apps/Missing"),
                                    m_volume.rooted("Application Not Launched\r\r@NoSuchDisk/Apps/Viewer")}));
}

TEST_F(ChannelsTest, CommandWithoutAViewerShowsTimeout)
{
    // Old text that the timeout must replace; otherwise a button that did nothing could go
    // unnoticed.
    window().ResponseEdit.setText(QStringLiteral("earlier"));
    window().SendCommandBtn.push();
    EXPECT_EQ(window().ResponseEdit.text(), "Timeout");
}

TEST_F(ChannelsTest, CommandThatGetsNoAnswerInTimeShowsTimeout)
{
    // A viewer that takes the request and never answers.
    QLocalServer silent;
    // Listening on the viewer's channel lets the connection succeed, so the command has to give up
    // waiting for a reply rather than fail to connect.
    ASSERT_TRUE(silent.listen(platform::eventChannelPath(QStringLiteral("vtrn"))));
    // Sets the limit this test waits out; it has to be set before the push.
    window().setCommandTimeout(200);
    window().RequestEdit.setText(QStringLiteral("VeltorineGetFile"));
    window().SendCommandBtn.push();
    EXPECT_EQ(window().ResponseEdit.text(), "Timeout");
}

// Traces the boundary of the wait on a clock set to 1000. Three turns of 5 ticks bring it to 1015,
// exactly 15 after the launch, which must not be enough; the single further tick to 1016 is.
TEST_F(ChannelsTest, LaunchAndOpenWaitsMoreThanFifteenTicksWithEventsRunning)
{
    platform::ClockScope clock(1000);
    FakeViewer viewer;
    QList<std::int32_t> ticksAtEvents;
    viewer.onEvent = [&] { ticksAtEvents << platform::tickCount(); };
    // Timers run during the wait: one takes the clock to 15 ticks past the launch, where the
    // wait must go on, and another one tick further a while later.
    platform::Timer mover(1);
    // Its longer delay keeps the clock at 1015 for a while, so that a wait ending one tick too
    // soon sends its event there and is caught.
    platform::Timer last(50);
    int turns = 0;
    // Runs only if the wait lets events through. A wait that blocked them would never see the
    // clock move.
    mover.onAction = [&] {
        clock.advance(5);
        if (++turns == 3) {
            // Stops the repeating timer before the last one starts, so nothing but the final tick
            // moves the clock past 1015.
            mover.setMode(platform::Timer::Mode::Off);
            last.setMode(platform::Timer::Mode::Single);
        }
    };
    last.onAction = [&] { clock.advance(1); };
    mover.setMode(platform::Timer::Mode::Multiple);

    window().LaunchOpenBtn.push();
    EXPECT_EQ(m_launched.size(), 1);
    EXPECT_EQ(turns, 3);
    // One event, sent at 1016. An entry of 1015 would mean that the wait ended at 15 ticks instead
    // of after them.
    EXPECT_EQ(ticksAtEvents, QList<std::int32_t>{1016});
}

// A viewer that starts listening only later gets the open once it does; one that never
// listens is waited for ten seconds, and the open is then lost without a word.
TEST_F(ChannelsTest, LaunchAndOpenWaitsUntilTheViewerListensTenSecondsAtMost)
{
    struct Case
    {
        const char *name;
        // No value means that the viewer never starts to listen.
        std::optional<std::int32_t> listensAfter; // ticks after the launch
        // For "NeverListens" 616 is the 16 ticks of the wait tested above plus 600, ten seconds at
        // 60 ticks each.
        std::int32_t openedAfter;                 // at least
    };
    for (const Case &c : {Case{"ListensLater", 200, 200}, Case{"NeverListens", std::nullopt, 616}}) {
        SCOPED_TRACE(c.name);
        platform::ClockScope clock(1000);
        // The fixture's list outlives a turn of the loop; without this the second case would count
        // two launches.
        m_launched.clear();
        // Empty until the timer below creates the viewer, which is the moment its channel opens.
        // It stays empty for "NeverListens".
        std::unique_ptr<FakeViewer> viewer;
        QList<std::int32_t> ticksAtEvents;
        // Launched now, the viewer listens once the clock has moved far enough.
        platform::Timer starts(1);
        starts.onAction = [&] {
            // The timer repeats, so the check for an existing viewer keeps later turns from
            // replacing the one that is listening.
            if (c.listensAfter && !viewer && platform::tickCount() >= 1000 + *c.listensAfter) {
                viewer = std::make_unique<FakeViewer>();
                viewer->onEvent = [&] { ticksAtEvents << platform::tickCount(); };
            }
        };
        starts.setMode(platform::Timer::Mode::Multiple);

        window().LaunchOpenBtn.push();
        EXPECT_EQ(m_launched.size(), 1);
        // The push returns only when the waiting is over, so the clock read here tells how long it
        // took at least.
        EXPECT_GE(platform::tickCount(), 1000 + c.openedAfter);
        // With a viewer from tick 1200 on, the open must arrive once, between 1200 and 1599,
        // before the ten seconds are up.
        if (c.listensAfter) {
            ASSERT_EQ(ticksAtEvents.size(), 1);
            EXPECT_GE(ticksAtEvents.first(), 1000 + c.openedAfter);
            EXPECT_LT(ticksAtEvents.first(), 1000 + 600);
        }
        EXPECT_EQ(m_boxes, QStringList());
    }
}

TEST_F(ChannelsTest, ClipboardPollShowsTheClipboardInBothFields)
{
    Probelark &w = window();
    platform::setClipboardText(QStringLiteral("VeltorineGetFile answer"));
    // Fires the poll by hand, so the test does not depend on the timer's interval.
    w.Timer1.fire();
    EXPECT_EQ(w.ClipboardEdit.text(), "VeltorineGetFile answer");
    EXPECT_EQ(w.CFClipboardEdit.text(), "VeltorineGetFile answer");

    // A change of letter case alone does not count; an edit of one field is undone.
    platform::setClipboardText(QStringLiteral("VELTORINEGETFILE ANSWER"));
    // Each field is compared with the clipboard on its own. ClipboardEdit differs only in case and
    // keeps its old text; this one differs altogether and takes the capitals.
    w.CFClipboardEdit.setText(QStringLiteral("typed over"));
    w.Timer1.fire();
    EXPECT_EQ(w.ClipboardEdit.text(), "VeltorineGetFile answer");
    EXPECT_EQ(w.CFClipboardEdit.text(), "VELTORINEGETFILE ANSWER");

    // The viewer's empty answer empties them.
    platform::setClipboardText(QString());
    w.Timer1.fire();
    EXPECT_EQ(w.ClipboardEdit.text(), "");
    EXPECT_EQ(w.CFClipboardEdit.text(), "");
}

struct IncomingCase
{
    const char *name;
    // Signatures and parameter keys are four characters long; the text is looked for under "----".
    platform::AppEvent event;
    // The three parts in fixed order, separated by "\r" and with none after the last.
    const char *memo;
};

void PrintTo(const IncomingCase &c, std::ostream *os) { *os << c.name; }

class IncomingEvents : public ProbelarkTest, public ::testing::WithParamInterface<IncomingCase>
{
};

// The viewer's event action reaches the tester over its channel, whatever the tab.
TEST_P(IncomingEvents, ReplaceTheMemoWithTheEventsThreeParts)
{
    ProbelarkApp app;
    // The window whose memo the events arriving on the channel are written to.
    app.setWindow(&window());
    ASSERT_TRUE(app.serveEvents(ProbelarkApp::TesterSignature())) << app.channelError().toStdString();
    // Four lines, one more than an event fills, so that text left over from an incomplete
    // replacement would show.
    window().Memo.setText(QStringLiteral("an earlier event\rwith more lines\rthan\rthree"));
    window().TabPanel1.setValue(4);

    // Goes through the real channel, not a direct call. The literal "abcd" also pins the signature
    // under which the tester must be reachable.
    const platform::SendResult sent = platform::sendAppEvent(QStringLiteral("abcd"), GetParam().event);
    // The sender gets a reply, though an empty one, so the event counts as answered.
    EXPECT_EQ(sent.status, platform::SendStatus::Replied);
    EXPECT_EQ(sent.reply.text, QString());
    EXPECT_EQ(window().Memo.text(), QString::fromUtf8(GetParam().memo));
    EXPECT_EQ(window().TabPanel1.value(), 4);
}

// In "OtherParametersIgnored" the unrelated parameter comes first: taking the first text instead
// of the one under "----" would show "no". An event without that parameter still gets its "String
// = " line.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncomingEvents,
    ::testing::Values(
        IncomingCase{"Text",
                     {"abcd", "efgh", {{"----", "TEXT", "hello"}}, {}},
                     "Event Class = abcd\rEvent ID = efgh\rString = hello"},
        IncomingCase{"NoDirectObject", {"Help", "TPID", {}, {}}, "Event Class = Help\rEvent ID = TPID\rString = "},
        IncomingCase{"OtherParametersIgnored",
                     {"ABCD", "wxyz", {{"pram", "TEXT", "no"}, {"----", "TEXT", "Grüße"}}, {}},
                     "Event Class = ABCD\rEvent ID = wxyz\rString = Grüße"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
