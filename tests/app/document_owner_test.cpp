// The open document's owner without a window: the switching rule of each road, and a
// document that failed to read, whose file is never written over.
#include "app/document_owner.h"
#include "recording_document_owner_host.h"
#include "topic_documents.h"
#include "tests/support/answered_boxes.h"

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "platform/app_folders.h"
#include "platform/deferred_requests.h"
#include "tests/support/wait_for.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>

namespace {

// Gives every test its own temporary folder as the application folder, with an owner working in
// it. The recording host logs what the owner asks of it as short texts in calls, and the tests
// compare that list as a whole, so an extra, missing or reordered call fails them.
class DocumentOwnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // Must come before any use of pathText, which builds its paths from the application
        // folder.
        platform::setApplicationFolder(m_folder.path());
        owner.doc().SetOpeningDefaults(documentHost);
    }
    // The setting outlives the fixture, while the temporary folder is deleted with it, so it is
    // reset for whatever test runs next.
    void TearDown() override { platform::setApplicationFolder(QString()); }

    // The same file has two spellings here: posix is the one for QFile and QFileInfo, pathText the
    // one the owner and the document use. Mixing them up makes a check look at the wrong name.
    QString posix(const QString &name) const { return m_folder.filePath(name); }
    QString pathText(const QString &name) const { return ViewConst::GetApplicationPath() + name; }

    // A document at name (with extension) whose topics say which document they are in.
    void writeTopics(const QString &name, const QString &document)
    {
        // The titles carry the document's name, such as "A one" and "A two", so a test can tell
        // from the first title whose content a file holds. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        ASSERT_TRUE(writeDocument(pathText(name), {{document + QStringLiteral(" one"), {}, {}, QStringLiteral("Contents")},
                                                   {document + QStringLiteral(" two"), {}, {}, {}}}));
    }
    void writeBytes(const QString &name, const QByteArray &bytes)
    {
        QFile file(posix(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray bytesOf(const QString &name) const
    {
        QFile file(posix(name));
        // A file that can't be opened gives a text of its own, so that it is not mistaken for an
        // empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString firstTitleIn(const QString &name) { return firstTitleOf(pathText(name)); }
    void typeTopic(const QString &title) { typeOneTopic(owner.doc(), title); }

    QTemporaryDir m_folder;
    RecordingDocumentOwnerHost host;
    EchoDocumentHost documentHost;
    // Declared after the folder and both hosts, because it is constructed with the hosts; members
    // are destroyed in reverse order, so the owner goes first.
    DocumentOwner owner{host, documentHost};
};

TEST_F(DocumentOwnerTest, ReadsOnlyAnotherDocumentAndShowsAroundTheRead)
{
    writeTopics(QStringLiteral("A.vtrn"), QStringLiteral("A"));
    owner.OpenHelpFile(pathText(QStringLiteral("A")), QStringLiteral("Start"));
    // The name is passed without its extension and reported that way to the host, while the
    // document ends up holding "A.vtrn". "read" at the end of the shown entry marks a show that
    // followed a read.
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("reading ") + pathText(QStringLiteral("A")),
                                       QStringLiteral("shown Start read")}));
    EXPECT_EQ(owner.doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    EXPECT_EQ(owner.doc().fTopicTitle[1], QStringLiteral("A one"));

    host.calls.clear();
    // A title that exists only in memory: a second read of the file would bring "A one" back.
    owner.doc().fTopicTitle[1] = QStringLiteral("Not read again");
    // The lower-case "a" still counts as the open document, so the file is not read again and the
    // entry ends in "topic" instead of "read".
    owner.OpenHelpFile(pathText(QStringLiteral("a")), QStringLiteral("Other"));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("shown Other topic")});
    EXPECT_EQ(owner.doc().fTopicTitle[1], QStringLiteral("Not read again"));
}

TEST_F(DocumentOwnerTest, UnstorablePathIsRefusedBeforeAnythingIsRead)
{
    writeTopics(QStringLiteral("A.vtrn"), QStringLiteral("A"));
    ASSERT_TRUE(owner.switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
    host.calls.clear();
    // A null character inside the path makes it unstorable. The extension is added before the
    // check, which is why the reported path ends in ".vtrn".
    const QString cut = pathText(QStringLiteral("B")) + QChar(u'\0') + QStringLiteral("x");
    // HostFile creates a missing target, as the table of roads below shows, so this refusal comes
    // from the path itself and not from the file being absent. The open document stays A.
    EXPECT_FALSE(owner.switchDocument(DocumentRoad::HostFile, cut, QString()));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("unstorable ") + cut + QStringLiteral(".vtrn")});
    EXPECT_EQ(owner.doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
}

// --- The switching rule ------------------------------------------------------------------------

struct Road
{
    const char *name;
    DocumentRoad road;
    bool modified;
    // Picks the target: "B", which the test writes beforehand, or "Missing", which has no file.
    bool targetExists;
    bool expectWritten;  // the open document's file is written before the switch
    bool expectSwitched; // the target is open afterwards
};

void PrintTo(const Road &r, std::ostream *os) { *os << r.name; }

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SwitchingRule : public DocumentOwnerTest, public ::testing::WithParamInterface<Road>
{
};

TEST_P(SwitchingRule, WritesCreatesAndReportsAsTheRoadSays)
{
    const Road &r = GetParam();
    writeTopics(QStringLiteral("A.vtrn"), QStringLiteral("A"));
    writeTopics(QStringLiteral("B.vtrn"), QStringLiteral("B"));
    ASSERT_TRUE(owner.switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
    // Written or not shows as the open document's file coming back. A document that nothing
    // changed since it was read is never written: here a change the file keeps is made, marked
    // or not, and the road decides.
    QFile::remove(posix(QStringLiteral("A.vtrn")));
    owner.doc().fShowHints = !owner.doc().fShowHints;
    // Set after the change above, so that an unmarked change is possible too. Rows with modified
    // false and expectWritten true show roads that write without looking at the mark.
    owner.doc().fModified = r.modified;
    host.calls.clear();
    const QString target = r.targetExists ? QStringLiteral("B") : QStringLiteral("Missing");

    EXPECT_EQ(owner.switchDocument(r.road, pathText(target), QStringLiteral("T")), r.expectSwitched);

    EXPECT_EQ(QFileInfo::exists(posix(QStringLiteral("A.vtrn"))), r.expectWritten);
    EXPECT_EQ(owner.doc().fHelpFileName == pathText(target + QStringLiteral(".vtrn")), r.expectSwitched);
    // The missing target may appear on disk only when the road creates it. For NewModified the
    // right side is !false && true, so the file must exist; for LinkMissing it is !false && false,
    // so it must not; with an existing target it is false as well.
    EXPECT_EQ(QFileInfo::exists(posix(QStringLiteral("Missing.vtrn"))), !r.targetExists && r.expectSwitched);
    if (r.expectSwitched) {
        EXPECT_FALSE(owner.doc().fModified);
        // The edited topic is stored before anything is written or read.
        EXPECT_EQ(host.calls, QStringList({QStringLiteral("store"), QStringLiteral("reading ") + pathText(target),
                                           QStringLiteral("shown T read")}));
    } else {
        // A refused switch reports the missing file and does nothing else. There is no "store"
        // entry, so the target is looked for before the edited topic is touched.
        EXPECT_EQ(host.calls, QStringList{QStringLiteral("missing ") + pathText(QStringLiteral("Missing.vtrn"))});
        EXPECT_EQ(owner.doc().fModified, r.modified);
    }
}

// Read by road, the rows give three rules. Open, New, HostFile and ControlFile write the open
// document when it is marked modified; History, ActionTopic, OpenAndGoto and OwnEvent write it
// even unmarked; StartUp and Link leave it unwritten even when marked. A missing target is created
// by StartUp, New, HostFile, ControlFile and OpenAndGoto, and refused by the other roads. A new
// road needs rows here for both questions.
INSTANTIATE_TEST_SUITE_P(
    Roads, SwitchingRule,
    ::testing::Values(Road{"StartUpModifiedMissingCreated", DocumentRoad::StartUp, true, false, false, true},
                      Road{"OpenModified", DocumentRoad::Open, true, true, true, true},
                      Road{"OpenUnchanged", DocumentRoad::Open, false, true, false, true},
                      Road{"OpenMissing", DocumentRoad::Open, true, false, false, false},
                      Road{"NewModified", DocumentRoad::New, true, false, true, true},
                      Road{"ReopenMissing", DocumentRoad::Reopen, true, false, false, false},
                      Road{"HistoryUnchanged", DocumentRoad::History, false, true, true, true},
                      Road{"HistoryMissing", DocumentRoad::History, true, false, false, false},
                      Road{"LinkModified", DocumentRoad::Link, true, true, false, true},
                      Road{"LinkMissing", DocumentRoad::Link, true, false, false, false},
                      Road{"ActionTopicUnchanged", DocumentRoad::ActionTopic, false, true, true, true},
                      Road{"ActionTopicMissing", DocumentRoad::ActionTopic, false, false, false, false},
                      Road{"HostFileUnchanged", DocumentRoad::HostFile, false, true, false, true},
                      Road{"HostFileModified", DocumentRoad::HostFile, true, true, true, true},
                      Road{"HostFileMissingCreated", DocumentRoad::HostFile, false, false, false, true},
                      Road{"ControlFileModified", DocumentRoad::ControlFile, true, true, true, true},
                      Road{"ControlFileMissingCreated", DocumentRoad::ControlFile, false, false, false, true},
                      Road{"OpenAndGotoUnchanged", DocumentRoad::OpenAndGoto, false, true, true, true},
                      Road{"OpenAndGotoMissingCreated", DocumentRoad::OpenAndGoto, false, false, true, true},
                      Road{"OwnEventUnchanged", DocumentRoad::OwnEvent, false, true, true, true},
                      Road{"OwnEventMissing", DocumentRoad::OwnEvent, true, false, false, false}),
    [](const ::testing::TestParamInfo<Road> &info) { return std::string(info.param.name); });

TEST_F(DocumentOwnerTest, NewOnTheOpenDocumentsOwnNameMakesItEmpty)
{
    writeTopics(QStringLiteral("A.vtrn"), QStringLiteral("A"));
    ASSERT_TRUE(owner.switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
    // Without topics to begin with, the zero count below would prove nothing.
    ASSERT_GT(owner.doc().fTopicCount, 0);
    // The target is the document already open, yet this is not taken as "nothing to do", as
    // OpenHelpFile does with the same name. Both the document in memory and its file end up
    // without topics.
    EXPECT_TRUE(owner.createDocument(pathText(QStringLiteral("A.vtrn"))));
    EXPECT_EQ(owner.doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    EXPECT_EQ(owner.doc().fTopicCount, 0);
    EXPECT_EQ(firstTitleIn(QStringLiteral("A.vtrn")), QString());
}

TEST_F(DocumentOwnerTest, ReopenReadsTheFileAgainOrReportsItGone)
{
    writeTopics(QStringLiteral("A.vtrn"), QStringLiteral("A"));
    ASSERT_TRUE(owner.switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
    // The change is marked as modified and still lost: reopen takes the file's content over the
    // one in memory and does not write first.
    owner.doc().fTopicTitle[1] = QStringLiteral("Changed, not written");
    owner.doc().fModified = true;
    EXPECT_TRUE(owner.reopen());
    EXPECT_EQ(owner.doc().fTopicTitle[1], QStringLiteral("A one"));

    QFile::remove(posix(QStringLiteral("A.vtrn")));
    host.calls.clear();
    // With the file gone, reopen reports it and creates nothing, like the ReopenMissing row above.
    EXPECT_FALSE(owner.reopen());
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("missing ") + pathText(QStringLiteral("A.vtrn"))});
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("A.vtrn"))));
}

// --- A document that failed to read -----------------------------------------------------------

// The owner on "Bad.vtrn", which holds no document; its box answered; a topic typed since.
class AfterAFailedRead : public DocumentOwnerTest
{
protected:
    void SetUp() override
    {
        // The base sets the application folder, which writeBytes and pathText below depend on.
        DocumentOwnerTest::SetUp();
        writeBytes(QStringLiteral("Bad.vtrn"), "garbage");
        {
            // Lives only as long as the read, so the box about the failed read is counted here and
            // a test's own AnsweredBoxes starts from none.
            AnsweredBoxes readBox;
            // The switch succeeds although the read fails: the owner is then on "Bad.vtrn" with
            // readFailed() set, and it is that state which the tests below start from.
            ASSERT_TRUE(owner.switchDocument(DocumentRoad::StartUp, pathText(QStringLiteral("Bad")), QString()));
            ASSERT_EQ(readBox.texts.size(), 1);
        }
        ASSERT_TRUE(owner.doc().readFailed());
        typeTopic(QStringLiteral("Typed after the failed read"));
        // Drops the entries of the switch, so the tests compare only their own calls.
        host.calls.clear();
    }

    QString bad() const { return pathText(QStringLiteral("Bad.vtrn")); }
};

TEST_F(AfterAFailedRead, TheWriterRefusesItsFile)
{
    AnsweredBoxes boxes;
    // The refusal is told in one box that names the file, and the garbage bytes are still there
    // afterwards.
    EXPECT_FALSE(owner.writeOpenDocument());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(posix(QStringLiteral("Bad.vtrn")))) << boxes.texts[0].toStdString();
    EXPECT_EQ(bytesOf(QStringLiteral("Bad.vtrn")), QByteArray("garbage"));
}

// Quitting does not try the unread file: it asks at once, and Quit leaves the file alone.
TEST_F(AfterAFailedRead, QuitLeavesItsFileAlone)
{
    AnsweredBoxes boxes;
    // The answers are used up in order. Retry leads to the same question again, hence two "cannot
    // save" entries, and Quit then ends it.
    host.cannotSaveAnswers = {DocumentOwnerHost::CannotSaveAnswer::Retry, DocumentOwnerHost::CannotSaveAnswer::Quit};
    // False because nothing was saved; the test after this one gets true by way of Save As.
    EXPECT_FALSE(owner.saveBeforeQuitting());
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("store"), QStringLiteral("cannot save ") + bad(),
                                       QStringLiteral("cannot save ") + bad()}));
    // The question goes through the host, so no message box may appear as well.
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'|').toStdString();
    EXPECT_EQ(bytesOf(QStringLiteral("Bad.vtrn")), QByteArray("garbage"));
}

TEST_F(AfterAFailedRead, SaveAsWhileQuittingKeepsTheChangesElsewhereAndLaterWritesFollow)
{
    const QString kept = pathText(QStringLiteral("Kept.vtrn"));
    // Save As leads on to the file chooser, which answers with chosenFiles. The calls then run in
    // the order store, question, choice, saved.
    host.cannotSaveAnswers = {DocumentOwnerHost::CannotSaveAnswer::SaveAs};
    host.chosenFiles = {kept};
    EXPECT_TRUE(owner.saveBeforeQuitting());
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("store"), QStringLiteral("cannot save ") + bad(),
                                       QStringLiteral("chose ") + kept, QStringLiteral("saved as ") + kept}));
    EXPECT_EQ(firstTitleIn(QStringLiteral("Kept.vtrn")), QStringLiteral("Typed after the failed read"));

    // Save As has moved the document to "Kept.vtrn", so a plain write works again and goes there,
    // while the unread file keeps its bytes.
    typeTopic(QStringLiteral("Typed after Save As"));
    EXPECT_TRUE(owner.writeOpenDocument());
    EXPECT_EQ(firstTitleIn(QStringLiteral("Kept.vtrn")), QStringLiteral("Typed after Save As"));
    EXPECT_EQ(bytesOf(QStringLiteral("Bad.vtrn")), QByteArray("garbage"));
}

// Save As onto the unread file is refused, also under the name it was moved to since.
TEST_F(AfterAFailedRead, SaveAsOntoItsFileIsRefused)
{
    // The second pass works on the file the first one left, renamed to "Moved.vtrn". The document
    // still holds the name "Bad.vtrn", so comparing names would not find the match; the file has
    // to be recognised in another way.
    for (const QString &name : {QStringLiteral("Bad.vtrn"), QStringLiteral("Moved.vtrn")}) {
        SCOPED_TRACE(name.toStdString());
        if (name != QLatin1String("Bad.vtrn")) {
            ASSERT_TRUE(QFile::rename(posix(QStringLiteral("Bad.vtrn")), posix(name)));
        }
        // Made anew in each pass, so the count of one below holds for that pass alone.
        AnsweredBoxes boxes;
        host.calls.clear();
        host.chosenFiles = {pathText(name)};
        EXPECT_FALSE(owner.SaveAsFile());
        // "chose" without a "saved as" after it: the refusal comes after the choice and before the
        // document takes the new name.
        EXPECT_EQ(host.calls, QStringList{QStringLiteral("chose ") + pathText(name)});
        EXPECT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(owner.doc().fHelpFileName, bad());
        EXPECT_EQ(bytesOf(name), QByteArray("garbage"));
    }
}

// --- A document read from a file beyond the model's ranges -----------------------------------

// The owner on "Wide.vtrn", whose conditionals go beyond the model's; a topic typed since.
class AfterAReadBeyondTheRanges : public DocumentOwnerTest
{
protected:
    void SetUp() override
    {
        DocumentOwnerTest::SetUp();
        writeBytes(QStringLiteral("Wide.vtrn"), kWide);
        {
            AnsweredBoxes readBox;
            ASSERT_TRUE(owner.switchDocument(DocumentRoad::StartUp, pathText(QStringLiteral("Wide")), QString()));
            // The read itself already tells what was left out, in exactly this text, and only
            // once.
            ASSERT_EQ(readBox.texts, QStringList{leftOut(QStringLiteral("Wide.vtrn"))});
        }
        // This read counts as successful, unlike the one in AfterAFailedRead. The file is
        // therefore protected by what was left out of it, and a check of readFailed() alone would
        // let it be overwritten.
        ASSERT_FALSE(owner.doc().readFailed());
        typeTopic(QStringLiteral("Typed after the read"));
        host.calls.clear();
    }

    // The whole text is compared, so a change to the wording, the paragraph breaks or the way
    // counts are given has to be made here too.
    QString leftOut(const QString &name) const
    {
        return QStringLiteral("BEYOND RANGES.  This file holds more than a help document can: what did not fit was "
                              "left out, and the file is not written over.\r\r") +
               posix(name) + QStringLiteral("\r\rConditionals: 45 in the file, 40 kept");
    }

    // The Count attribute alone goes beyond the range: it says 45 where 40 are kept, and no
    // conditional is listed. The single topic is within the limits, so the rest reads normally.
    static constexpr const char *kWide = "<Veltorine><General><Version>4</Version><Conditionals Count=\"45\"/>"
                                         "</General><Topics Count=\"1\"><Topic><ID>Contents</ID></Topic></Topics>"
                                         "</Veltorine>";
};

// Save, Save As onto it (also moved), quitting and going to another document all leave the
// file as it was; Save says why.
TEST_F(AfterAReadBeyondTheRanges, NoRoadWritesOverItsFile)
{
    {
        AnsweredBoxes boxes;
        EXPECT_FALSE(owner.writeOpenDocument());
        // Save gives the same text as the read did, followed by the way out.
        EXPECT_EQ(boxes.texts, QStringList{leftOut(QStringLiteral("Wide.vtrn")) +
                                           QStringLiteral("\r\rUse Save As to keep your changes in another file.")});
    }
    // As with the failed read, the file is known again under another name, so Save As onto it is
    // refused there too.
    ASSERT_TRUE(QFile::rename(posix(QStringLiteral("Wide.vtrn")), posix(QStringLiteral("Moved.vtrn"))));
    {
        AnsweredBoxes boxes;
        host.chosenFiles = {pathText(QStringLiteral("Moved.vtrn"))};
        EXPECT_FALSE(owner.SaveAsFile());
        EXPECT_EQ(boxes.texts.size(), 1);
    }
    // Moved back, so that quitting and switching below meet the file under the name the document
    // holds.
    ASSERT_TRUE(QFile::rename(posix(QStringLiteral("Moved.vtrn")), posix(QStringLiteral("Wide.vtrn"))));
    {
        AnsweredBoxes boxes;
        host.cannotSaveAnswers = {DocumentOwnerHost::CannotSaveAnswer::Quit};
        EXPECT_FALSE(owner.saveBeforeQuitting());
        // Quitting asks through the host and shows no box of its own.
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'|').toStdString();
    }
    writeTopics(QStringLiteral("A.vtrn"), QStringLiteral("A"));
    {
        AnsweredBoxes boxes;
        // "A.vtrn" exists, so the target is not the reason. Open has to write the changed document
        // first, that write is refused, and the switch is given up so that the changes are not
        // lost.
        EXPECT_FALSE(owner.switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
        EXPECT_EQ(boxes.texts.size(), 1);
    }
    // Checked once at the end, for all four attempts together.
    EXPECT_EQ(bytesOf(QStringLiteral("Wide.vtrn")), QByteArray(kWide));
}

TEST_F(AfterAReadBeyondTheRanges, SaveAsToAnotherFileKeepsWhatFits)
{
    // The new file gets what was kept in memory along with the typed topic. From then on the
    // document belongs to it and plain writes go there, as after a failed read.
    host.chosenFiles = {pathText(QStringLiteral("Kept.vtrn"))};
    EXPECT_TRUE(owner.SaveAsFile());
    EXPECT_EQ(firstTitleIn(QStringLiteral("Kept.vtrn")), QStringLiteral("Typed after the read"));
    typeTopic(QStringLiteral("Typed after Save As"));
    EXPECT_TRUE(owner.writeOpenDocument());
    EXPECT_EQ(firstTitleIn(QStringLiteral("Kept.vtrn")), QStringLiteral("Typed after Save As"));
    EXPECT_EQ(bytesOf(QStringLiteral("Wide.vtrn")), QByteArray(kWide));
}

// A document just read and shown: the change a key makes, or a road queued after the show,
// is written on leaving; a document nothing changed is left to what another program wrote
// there.
enum class FirstTurn { Nothing, KeyThatChangesIt, RoadQueuedAfterTheShow };

struct FirstTurnCase
{
    const char *name;
    FirstTurn what;
};

void PrintTo(const FirstTurnCase &c, std::ostream *os) { *os << c.name; }

// A window whose key changes the document.
class ChangingWindow : public QWidget
{
public:
    // Has to be set before a key arrives: keyPressEvent calls it without a check, and calling an
    // empty std::function throws.
    std::function<void()> onKey;

protected:
    void keyPressEvent(QKeyEvent *) override { onKey(); }
};

class DocumentJustShown : public DocumentOwnerTest, public ::testing::WithParamInterface<FirstTurnCase>
{
};

TEST_P(DocumentJustShown, AChangeInItsFirstTurnIsWrittenAndNoneWritesNothing)
{
    writeTopics(QStringLiteral("A.vtrn"), QStringLiteral("A"));
    ASSERT_TRUE(owner.switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
    const QString typed = QStringLiteral("Typed in the first turn");
    ChangingWindow window;
    // Captures by reference, which holds because the window and the typed text live until the end
    // of the test.
    window.onKey = [&] { typeTopic(typed); };
    switch (GetParam().what) {
    case FirstTurn::Nothing:
        break;
    case FirstTurn::KeyThatChangesIt: {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        // sendEvent delivers at once, so the change is made before the call returns and before any
        // request still queued by the show has run.
        QCoreApplication::sendEvent(&window, &key);
        break;
    }
    case FirstTurn::RoadQueuedAfterTheShow:
        // Only queued here; the change is made when the wait below lets the queue run.
        platform::runWhenFree([&] { typeTopic(typed); });
        break;
    }
    // Needed in all three cases: it lets what the show queued finish, and in the last one it also
    // makes the change. Without it the document would be judged before its first turn was over.
    ASSERT_TRUE(waitFor([] { return platform::deferredRequestCount() == 0; }));
    // Another program's document in the file now: what leaving writes over it shows.
    writeTopics(QStringLiteral("Theirs.vtrn"), QStringLiteral("Theirs"));
    // QFile::rename does not replace an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(posix(QStringLiteral("A.vtrn"))));
    ASSERT_TRUE(QFile::rename(posix(QStringLiteral("Theirs.vtrn")), posix(QStringLiteral("A.vtrn"))));

    // True also when there was nothing to write; only the file tells the cases apart.
    EXPECT_TRUE(owner.writeBeforeReplacing());
    // With Nothing, the file must still begin with "Theirs one", since an unchanged document may
    // not overwrite another program's work. In the other two cases the typed title must be there,
    // which shows that the change was noticed although it came right after the read.
    EXPECT_EQ(firstTitleIn(QStringLiteral("A.vtrn")),
              GetParam().what == FirstTurn::Nothing ? QStringLiteral("Theirs one") : typed);
}

INSTANTIATE_TEST_SUITE_P(Turns, DocumentJustShown,
                         ::testing::Values(FirstTurnCase{"Nothing", FirstTurn::Nothing},
                                           FirstTurnCase{"KeyThatChangesIt", FirstTurn::KeyThatChangesIt},
                                           FirstTurnCase{"RoadQueuedAfterTheShow", FirstTurn::RoadQueuedAfterTheShow}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
