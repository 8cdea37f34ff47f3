// A document part with no name of its own reaches the viewer from hosts and the control file.
// An empty one names the open document, as a bare topic ID does; one that is only the
// extension, or a folder, is refused: no hidden ".vtrn" is made in the document's folder.
#include "tests/app/started_viewer.h"

#include "platform/event_channel_peer.h"

#include <functional>
#include <ostream>

namespace {

// NameCase holds a function that takes the fixture, while the fixture takes NameCase as its
// parameter type, so the fixture's name has to be known first.
class EmptyDocumentNameRoads;

struct NameCase
{
    const char *name;
    std::function<void(EmptyDocumentNameRoads &)> take;
    const char *shownTopic; // the topic shown of the open document; empty: the one before
    bool box;               // the viewer says it cannot create that file
};

// GoogleTest finds this by argument lookup and shows the case's name in its output instead of the
// bytes of the struct.
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }

class EmptyDocumentNameRoads : public StartedViewer, public ::testing::WithParamInterface<NameCase>
{
public:
    // The folder of the open document as a path text, ending with its separator.
    QString folderText() const { return pathText(QString()); }

    // Sends one "Help" event with the text as its direct object and runs the deferred opens before
    // returning, so a caller sees their effect as well as the reply.
    platform::SendResult sendAsHost(const char *id, const QString &text)
    {
        // Gives the sender a process id one above the viewer's own, so the event counts as coming
        // from another process. The scope lasts to the end of the function and so covers the
        // deferred opens too.
        const platform::PeerProcessScope host([](qintptr) { return platform::currentProcessId() + 1; });
        const platform::SendResult sent = platform::sendAppEvent(
            VeltorineCreatorCode(),
            {QStringLiteral("Help"), QString::fromLatin1(id), {{platform::kDirectObject, platform::kTextType, text}}, {}});
        deferredOpensRan();
        return sent;
    }
    // Writes the control file with a single line ended by a carriage return, then has the form
    // read and scan it straight away.
    void controlFileLine(const QString &line)
    {
        QFile control(posix(QStringLiteral("VeltorineControlFile")));
        ASSERT_TRUE(control.open(QIODevice::WriteOnly));
        control.write(line.toUtf8() + "\r");
        // Closing flushes the line to the disk; the form opens the file by itself in the next
        // step.
        control.close();
        form().ReadVeltorineControlFile();
        form().ScanVeltorineControlFile();
    }
};

TEST_P(EmptyDocumentNameRoads, NothingIsCreatedAndTheOpenDocumentStays)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(deferredOpensRan());
    const QString document = pathText(QStringLiteral("Veltorine.vtrn"));
    ASSERT_EQ(form().doc().fHelpFileName, document);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    // The folder's entries, the title and the topic are noted before the step under test, as they
    // are what the checks compare with afterwards.
    const QStringList before = appFolderEntries();
    const QString title = form().title();
    const QString topicBefore = form().DoCommand(QStringLiteral("VeltorineGetTopic"));

    GetParam().take(*this);
    // sendAsHost has already run the deferred opens, but controlFileLine has not, so they are run
    // here for every case.
    deferredOpensRan();

    QStringList after = appFolderEntries();
    // The control file case writes this file itself, so it does not count as a file made by the
    // viewer. In the other cases there is nothing to remove.
    after.removeAll(QStringLiteral("VeltorineControlFile"));
    EXPECT_EQ(after, before);
    EXPECT_EQ(form().doc().fHelpFileName, document);
    EXPECT_EQ(form().title(), title);
    const QString shown = QString::fromLatin1(GetParam().shownTopic);
    // With "Start" the page must have moved to that topic; with an empty text it must still show
    // the topic noted before the step.
    EXPECT_EQ(form().DoCommand(QStringLiteral("VeltorineGetTopic")), shown.isEmpty() ? topicBefore : shown);
    // The way in matters: "/Start" sent as a topic request shows no box, while the same text as a
    // control file line shows one.
    EXPECT_EQ(boxes.size(), GetParam().box ? 1 : 0) << boxes.join(u'|').toStdString();
}

// The last argument makes the case's name part of the test's name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Roads, EmptyDocumentNameRoads,
    ::testing::Values(
        NameCase{"TopicRequestWithEmptyDocumentPart",
                 [](EmptyDocumentNameRoads &t) {
                     // Nothing stands before the slash, so the document part is empty and the
                     // topic is "Start".
                     const platform::SendResult sent = t.sendAsHost("TPID", QStringLiteral("/Start"));
                     EXPECT_EQ(sent.status, platform::SendStatus::Replied);
                     EXPECT_TRUE(sent.reply.ok) << sent.reply.text.toStdString();
                 },
                 "Start", false},
        NameCase{"TopicRequestWithASlashPath",
                 [](EmptyDocumentNameRoads &t) {
                     t.sendAsHost("TPID", QStringLiteral("/srv/help/guide.vtrn/Preferences"));
                 },
                 "", false},
        NameCase{"TopicRequestForADocumentOfOnlyTheExtension",
                 [](EmptyDocumentNameRoads &t) {
                     // folderText ends with a separator, so the file name here is the bare
                     // extension.
                     const platform::SendResult sent =
                         t.sendAsHost("TPID", t.folderText() + QStringLiteral(".vtrn/Start"));
                     EXPECT_FALSE(sent.reply.ok) << "the host is told";
                 },
                 "", false},
        NameCase{"TopicRequestForAFolder",
                 [](EmptyDocumentNameRoads &t) {
                     // The text before "/Start" ends with the folder's separator, so it holds a
                     // folder and no file name.
                     const platform::SendResult sent = t.sendAsHost("TPID", t.folderText() + QStringLiteral("/Start"));
                     EXPECT_FALSE(sent.reply.ok) << "the host is told";
                 },
                 "", false},
        NameCase{"DocumentCommand",
                 [](EmptyDocumentNameRoads &t) {
                     // In this command an equals sign, not a slash, parts the document from the
                     // topic, and the refusal is told in a box.
                     t.sendAsHost("CMDS", QStringLiteral("VeltorineFile:") + t.folderText() + QStringLiteral(".vtrn=Start"));
                 },
                 "", true},
        NameCase{"ControlFileLineWithEmptyDocumentPart",
                 [](EmptyDocumentNameRoads &t) { t.controlFileLine(QStringLiteral("/Start")); }, "", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
