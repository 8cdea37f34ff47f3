// A path holding a NUL reaches the viewer by every road a host, the control file or a
// document can take. The system calls would cut it at the NUL and name another file, so it
// is refused before anything is read, created or written, and the box shows it as typed.
#include "tests/app/started_viewer.h"
#include "tests/app/form_control.h"

#include "foundation/strings.h"
#include "platform/event_channel_peer.h"
#include "tests/support/mouse_input.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <functional>
#include <ostream>

namespace {

// Made from a QChar because a string built from a plain C string would end at the NUL and come out
// empty.
const QString kNul = QString(QChar(u'\0'));

// Declared ahead because RoadCase takes the fixture by reference, while the fixture's base class
// needs RoadCase complete.
class UnstorablePathRoads;

struct RoadCase
{
    const char *name;
    // Called once the viewer is up and idle. A failed ASSERT inside it leaves only this function;
    // the checks after it in the test still run.
    std::function<void(UnstorablePathRoads &)> take;
    bool eventFailedBox = false; // the road is an action whose event its receiver refused
};

void PrintTo(const RoadCase &c, std::ostream *os) { *os << c.name; }

class UnstorablePathRoads : public StartedViewer, public ::testing::WithParamInterface<RoadCase>
{
public:
    // "victim.txt", a NUL and ".vtrn": cut at the NUL, the user's file.
    QString cutPosix() const { return posix(QStringLiteral("victim.txt")) + kNul + QStringLiteral(".vtrn"); }
    // The open event and the event action carry the posix form; the topic request, the document
    // command and the history step carry this one.
    QString cutPathText() const { return pathText(QStringLiteral("victim.txt")) + kNul + QStringLiteral(".vtrn"); }

    // Sent as a host program would: another process of this user.
    platform::SendResult sendAsHost(const platform::AppEvent &event)
    {
        // Sender and receiver are really one process here, so the peer is reported as the next
        // process id to differ from the viewer's own. The scope lasts until the function returns,
        // which covers the deferred opens too.
        const platform::PeerProcessScope host([](qintptr) { return platform::currentProcessId() + 1; });
        const platform::SendResult sent = platform::sendAppEvent(VeltorineCreatorCode(), event);
        deferredOpensRan();
        return sent;
    }
    static platform::AppEvent help(const char *id, const QString &text)
    {
        // One direct object of text type is the whole content; the id, "TPID" or "CMDS", decides
        // how the text is read.
        return {QStringLiteral("Help"), QString::fromLatin1(id), {{platform::kDirectObject, platform::kTextType, text}}, {}};
    }
    void setAction(std::int32_t kind, const QString &e1, const QString &e2 = {}, const QString &e3 = {},
                   const QString &e4 = {})
    {
        // Slot 2 is overwritten and the count set to match, so DoAction(2, 0, 0) reaches it. Edits
        // the caller leaves out become empty, and only the Mac fields are set.
        HelpDocument &d = form().doc();
        d.fActionCount = 2;
        d.fActionTitle[2] = QStringLiteral("Crafted");
        d.fActionMacOSXAction[2] = kind;
        d.fActionMacOSXEdit1[2] = e1;
        d.fActionMacOSXEdit2[2] = e2;
        d.fActionMacOSXEdit3[2] = e3;
        d.fActionMacOSXEdit4[2] = e4;
    }
};

TEST_P(UnstorablePathRoads, RefusesThePathBeforeAnyFileIsTouched)
{
    // The viewer must have settled with its own document open and no box shown, so that a box seen
    // later can be put down to the road.
    ASSERT_TRUE(start());
    ASSERT_TRUE(deferredOpensRan());
    ASSERT_EQ(form().doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    // Listed after the start, so that files the start itself makes do not count as a change.
    const QStringList before = appFolderEntries();

    GetParam().take(*this);
    deferredOpensRan();

    EXPECT_EQ(victimBytes(), kVictimBytes);
    QStringList after = appFolderEntries();
    // The control file road writes this file itself, so it is taken out of the later list before
    // the two are compared.
    after.removeAll(QStringLiteral("VeltorineControlFile"));
    EXPECT_EQ(after, before);
    EXPECT_EQ(form().doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
    // The literal gives a backslash and a zero, two visible characters in place of the one NUL, so
    // the box ends in "victim.txt\0.vtrn" and not in "victim.txt".
    const QString shown = posix(QStringLiteral("victim.txt")) + QStringLiteral("\\0.vtrn");
    QStringList expected{Strings::MyGetString(346) + QChar(13) + QChar(13) + shown};
    if (GetParam().eventFailedBox)
        expected << QStringLiteral("Apple Event Failed.");
    // Both lists are sorted, so the order of two boxes does not matter, but a missing, extra or
    // repeated box still fails.
    QStringList seen = boxes;
    seen.sort();
    expected.sort();
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, UnstorablePathRoads,
    ::testing::Values(
        RoadCase{"OpenDocumentEvent",
                 [](UnstorablePathRoads &t) {
                     const platform::SendResult sent = t.sendAsHost(platform::openDocumentEvent(t.cutPosix()));
                     ASSERT_EQ(sent.status, platform::SendStatus::Replied);
                     EXPECT_FALSE(sent.reply.ok) << "the host is told";
                     EXPECT_TRUE(sent.reply.text.contains(QStringLiteral("victim.txt\\0.vtrn")))
                         << sent.reply.text.toStdString();
                 }},
        RoadCase{"TopicRequest",
                 [](UnstorablePathRoads &t) { t.sendAsHost(t.help("TPID", t.cutPathText() + QStringLiteral("/Start"))); }},
        RoadCase{"DocumentCommand",
                 [](UnstorablePathRoads &t) {
                     t.sendAsHost(t.help("CMDS", QStringLiteral("VeltorineFile:") + t.cutPathText() + QStringLiteral("=Start")));
                 }},
        RoadCase{"ControlFileLine",
                 [](UnstorablePathRoads &t) {
                     QFile control(t.posix(QStringLiteral("VeltorineControlFile")));
                     ASSERT_TRUE(control.open(QIODevice::WriteOnly));
                     // The NUL is appended as a one-byte array, since a char literal string would
                     // stop at it. The line has no ".vtrn", yet the expected box does, so the
                     // reading side has to add the extension.
                     control.write(t.pathText(QStringLiteral("victim.txt")).toLatin1() + QByteArray(1, '\0') + "/Start\r");
                     control.close();
                     t.form().ReadVeltorineControlFile();
                     t.form().ScanVeltorineControlFile();
                 }},
        RoadCase{"TopicAction",
                 [](UnstorablePathRoads &t) {
                     // Only a file name stands in the brackets; the box is expected to show it
                     // with the application folder in front.
                     t.setAction(ActionKind::Topic, QStringLiteral("[victim.txt") + kNul + QStringLiteral(".vtrn]Start"));
                     t.form().viewHost().DoAction(2, 0, 0);
                 }},
        RoadCase{"EventActionToTheViewerItself",
                 [](UnstorablePathRoads &t) {
                     // The event is addressed to the viewer's own creator code, so the viewer both
                     // sends and refuses it. That gives two boxes: one for the path and one for
                     // the failed event.
                     t.setAction(ActionKind::AppleEvent, QStringLiteral("aevt"), QStringLiteral("odoc"), VeltorineCreatorCode(),
                                 t.cutPosix());
                     t.form().viewHost().DoAction(2, 0, 0);
                 },
                 true},
        RoadCase{"Link",
                 [](UnstorablePathRoads &t) {
                     VeltorineForm &form = t.form();
                     HelpDocument &d = form.doc();
                     d.fTopicBody[1] = QStringLiteral("Go %@[elsewhere] now.");
                     d.fGlobalLinkCount = 1;
                     d.fGlobalLinksMatchingWord[1] = QStringLiteral("elsewhere");
                     d.fGlobalLinksTopicTitle[1] = QStringLiteral("[victim.txt") + kNul + QStringLiteral(".vtrn]Start");
                     form.documentHost().LoadGlobalTopicLinks(d);
                     // The body was changed directly in the document, so the page is emptied and
                     // the topic selected again to show the new text.
                     form.navigation().EmptyContentsTopic();
                     form.contents().fContentsTreeView->SelectByTitle(QStringLiteral("Contents"));
                     TTopicView &view = *form.contents().fContentsTopicView;
                     // The link rectangles read below are filled by the layout, so it has to be
                     // complete before the click point is worked out.
                     view.completeLayout();
                     ASSERT_EQ(view.fLinkCount, 1);
                     // The middle of the link's first rectangle: edges at 40 and 90 would give x =
                     // 65.
                     clickAt(formControl<platform::Canvas>(form, "ContentsTopicImage").widget(),
                             QPoint((view.fLinksR1Left[1] + view.fLinksR1Right[1]) / 2,
                                    (view.fLinksR1Top[1] + view.fLinksR1Bottom[1]) / 2));
                 }},
        RoadCase{"HistoryStep",
                 [](UnstorablePathRoads &t) {
                     VeltorineForm &form = t.form();
                     THistoryRec &history = form.navigation().fContentsHistory;
                     // The current step is 2, the open document, so Back goes to step 1, which
                     // holds the cut path. Page 0 is brought up first so that the click acts on
                     // this history.
                     history.fCount = 2;
                     history.fFileName[1] = t.cutPathText();
                     history.fTopics[1] = QStringLiteral("Start");
                     history.fFileName[2] = form.doc().fHelpFileName;
                     history.fTopics[2] = QStringLiteral("Contents");
                     history.fSelectedID = 2;
                     form.SetPageControl(0);
                     form.navigation().BackBtnClick();
                 }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
