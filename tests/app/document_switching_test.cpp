/*
 * Drives the help window through its ways of changing documents: start-up, opening, links,
 * history, an open-document event and New. A test puts .vtrn files in the fixture's folder, opens
 * the window and switches, then checks the document in memory, the window's controls and the files
 * on disk. Replies go into the shared answers list before the step that brings up a box, and the
 * texts shown are read from texts afterwards. Several tests delete the open document's file first,
 * so that its return or absence tells whether a write took place.
 */
#include "platform/binary_stream.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "topic_documents.h"

#include "foundation/app_string.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <QDir>
#include <QFileInfo>
#include <ostream>

namespace {

// The tests compare the whole message, this lead plus the posix path, so the wording and the two
// spaces after the full stop both count.
const QString kNotFound = QStringLiteral("FILE NOT FOUND.  Unable to locate file: ");

// Also the base of the parameterized fixtures further down that switch documents; those write
// their own A and B and call open() directly instead of openOnA().
class DocumentOpening : public FormFixture
{
protected:
    // The window on A (the sample), with B beside it.
    VeltorineForm &openOnA()
    {
        // Start-up looks for this document before the switch to A; without the copy it would
        // create an empty one.
        copySample(QStringLiteral("Veltorine.vtrn"));
        copySample(QStringLiteral("A.vtrn"));
        copySample(QStringLiteral("B.vtrn"));
        VeltorineForm &form = open();
        // Names go in without an extension; the document's own fHelpFileName then ends in .vtrn,
        // as the later checks expect.
        form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString());
        return form;
    }
};

// Nothing is copied into the folder first, so start-up has to make the default document itself,
// with no topics and without showing a box.
TEST_F(DocumentOpening, MissingDefaultDocumentIsCreatedAtStartUp)
{
    VeltorineForm &form = open();
    EXPECT_TRUE(QFileInfo::exists(posix(QStringLiteral("Veltorine.vtrn"))));
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(doc().fTopicCount, 0);
    EXPECT_EQ(form.PageControl.value(), 0);
    EXPECT_EQ(formControl<platform::ListBox>(form, "StringGrid").listCount(), 50);
    // The 2500 rows are checked only after this call, whereas the 50 rows of StringGrid are
    // expected straight after opening.
    form.general().ensureGrid();
    EXPECT_EQ(formControl<platform::ListBox>(form, "GlobalStringGrid").listCount(), 2500);
    EXPECT_TRUE(formControl<platform::ListBox>(form, "GlobalStringGrid").isColumnEditable(1));
    EXPECT_TRUE(titles.isEmpty()) << titles.join(u'|').toStdString();
}

TEST_F(DocumentOpening, ExistingDefaultDocumentShowsItsContentsTopic)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    EXPECT_GT(doc().fTopicCount, 10);
    EXPECT_FALSE(contentsTitle(form).text().isEmpty());
    EXPECT_EQ(form.title(), QStringLiteral("Veltorine Help"));
    // Reading a document and showing its first topic must not count as an edit.
    EXPECT_FALSE(doc().fModified);
}

TEST_F(DocumentOpening, DocumentThatFailsToReadIsReportedAndNotWrittenBack)
{
    QFile bad(posix(QStringLiteral("Veltorine.vtrn")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a help document");
    // Closing flushes the buffered bytes, so the window reads the complete bad content at
    // start-up.
    bad.close();
    answers << QStringLiteral("OK");
    open();
    EXPECT_TRUE(doc().readFailed());
    ASSERT_EQ(texts.size(), 1);
    // Set by hand so that the refusal below comes from the failed read and not from the document
    // counting as unmodified.
    doc().fModified = true;
    EXPECT_FALSE(m_form->owner().writeOpenDocument());
    QFile again(posix(QStringLiteral("Veltorine.vtrn")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // Comparing the bytes shows the unreadable file was left exactly as it was, so a user's
    // damaged document is not overwritten by an empty one.
    EXPECT_EQ(again.readAll(), QByteArray("not a help document"));
}

struct FirstChoice
{
    // Becomes part of the test's name through the generator below, so it must be unique in the
    // suite and hold only characters GoogleTest accepts there, hence no spaces.
    const char *name;
    // In order: the preference names "Last", Last.vtrn is in the folder, and "Index Of.vtrn" is in
    // the folder. The first two vary separately so that a remembered document can be missing.
    bool lastSet, lastExists, indexOfThere;
    // A base name without .vtrn, since ChooseFirstDocument returns its path without the extension.
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace;
// failures then print the case name instead of raw bytes.
void PrintTo(const FirstChoice &c, std::ostream *os) { *os << c.name; }

class FirstDocument : public FormFixture, public ::testing::WithParamInterface<FirstChoice>
{
};

TEST_P(FirstDocument, ChosenFromPreferencesAndTheApplicationFolder)
{
    const FirstChoice &c = GetParam();
    if (c.indexOfThere)
        copySample(QStringLiteral("Index Of.vtrn"));
    if (c.lastExists)
        copySample(QStringLiteral("Last.vtrn"));
    // The window is only constructed, without FormCreate, so the preference can be set before the
    // choice is asked for directly.
    m_form = std::make_unique<VeltorineForm>();
    // The options are shared by the whole program, so each case assigns the name, empty when
    // unset, rather than inherit one from an earlier test.
    AppString::gAppOptions.LastHelpFileName = c.lastSet ? pathText(QStringLiteral("Last")) : QString();
    EXPECT_EQ(m_form->ChooseFirstDocument(), pathText(QString::fromLatin1(c.expected)));
}

// The last two cases differ only in whether Last.vtrn exists. When the remembered file is gone the
// choice falls to Veltorine although "Index Of.vtrn" is there; that file is picked in the case
// where no last name is set.
INSTANTIATE_TEST_SUITE_P(
    Choices, FirstDocument,
    ::testing::Values(FirstChoice{"FirstRun", false, false, false, "Veltorine"},
                      FirstChoice{"IndexOfWhenReopeningOff", false, false, true, "Index Of"},
                      FirstChoice{"LastDocumentReopened", true, true, true, "Last"},
                      FirstChoice{"LastDocumentGoneNeverIndexOf", true, false, true, "Veltorine"}),
    [](const ::testing::TestParamInfo<FirstChoice> &info) { return std::string(info.param.name); });

// The rule of each road is the owner's (document_owner_test.cpp); the window shows its box.
TEST_F(DocumentOpening, MissingDocumentIsReportedInABoxAndNothingChanges)
{
    VeltorineForm &form = openOnA();
    // With A's file gone, its absence at the end shows that the failed switch did not save the
    // open document on the way.
    QFile::remove(posix(QStringLiteral("A.vtrn")));
    doc().fModified = true;
    answers << QStringLiteral("OK");
    EXPECT_FALSE(form.owner().switchDocument(DocumentRoad::Link, pathText(QStringLiteral("Missing")), QString()));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], kNotFound + posix(QStringLiteral("Missing.vtrn")));
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    EXPECT_TRUE(doc().fModified);
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("A.vtrn"))));
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("Missing.vtrn"))));
}

TEST_F(DocumentOpening, ReadOnlyDocumentIsNeverWrittenOnAnyRoad)
{
    VeltorineForm &form = openOnA();
    // Removed so that the final check can tell a write from a file that was simply there already.
    QFile::remove(posix(QStringLiteral("A.vtrn")));
    doc().fReadOnly = true;
    doc().fModified = true;
    form.owner().switchDocument(DocumentRoad::History, pathText(QStringLiteral("B")), QString());
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("A.vtrn"))));
}

// The write reports its own failure; the document with the changes stays open on every road
// that writes before it switches.
TEST_F(DocumentOpening, ADocumentWhoseWriteFailsIsNotReplaced)
{
    VeltorineForm &form = openOnA();
    // Topic arrays count from 1, so this is the first topic. A real change goes with the flag
    // because a document that nothing changed is not written at all.
    doc().fTopicTitle[1] += QStringLiteral(" changed");
    doc().fModified = true;
    {
        // The inner braces bound the fault's lifetime, so write failures apply to this switch and
        // not to what follows the block.
        const platform::StreamFaultScope faults(platform::StreamFault::Write);
        answers << QStringLiteral("OK") << QStringLiteral("OK");
        EXPECT_FALSE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("B")), QString()));
    }
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    EXPECT_TRUE(doc().fModified);
    EXPECT_FALSE(texts.isEmpty());
}

TEST_F(DocumentOpening, OpenAndGotoOnTheOpenDocumentOnlyGoesToTheTopic)
{
    VeltorineForm &form = openOnA();
    QFile::remove(posix(QStringLiteral("A.vtrn")));
    // Upper-casing the name checks that the open document is recognised whatever the case. Its
    // file has been deleted, so the call must neither read it nor write it back.
    form.OpenHelpAndOrGotoTopic(doc().fHelpFileName.toUpper());
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("A.vtrn"))));
    // A bare name is completed with the open document's folder; the same base path reads nothing.
    const std::int32_t topics = doc().fTopicCount;
    doc().fShowHints = !doc().fShowHints; // a change: saved first, as the road says
    // The part before the slash names the document and the part after it the topic. The lower-case
    // a.vtrn still means the open A.vtrn, so the pending change is saved, which brings the file
    // back, and the topic count stays as it was.
    form.OpenHelpAndOrGotoTopic(QStringLiteral("a.vtrn/Contents"));
    EXPECT_TRUE(QFileInfo::exists(posix(QStringLiteral("A.vtrn"))));
    EXPECT_EQ(doc().fTopicCount, topics);
}

TEST_F(DocumentOpening, OpenButtonOpensTheChosenDocumentAndKeepsThePage)
{
    VeltorineForm &form = openOnA();
    // Any page other than 0, where the window starts, would show a reset; the switch must leave
    // this one alone.
    form.SetPageControl(3);
    // An answer starting with "path:" stands for the file picked in the dialog.
    answers << QStringLiteral("path:") + posix(QStringLiteral("B.vtrn"));
    form.OpenFileBtnClick();
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("B.vtrn")));
    EXPECT_EQ(form.PageControl.value(), 3);
    EXPECT_TRUE(
        formControl<platform::StaticText>(form, "TopicCountLabel").text().startsWith(QStringLiteral("Topic Count: ")));
}

TEST_F(DocumentOpening, NewOnTheOpenDocumentsOwnNameMakesAnEmptyDocument)
{
    VeltorineForm &form = openOnA();
    // Guards the zero expected below: it means something only if the sample had topics before New.
    ASSERT_GT(doc().fTopicCount, 0);
    answers << QStringLiteral("path:") + posix(QStringLiteral("A.vtrn"));
    form.NewFileBtnClick();
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    EXPECT_EQ(doc().fTopicCount, 0);
    EXPECT_EQ(form.PageControl.value(), 3);
    // The file holds the new document too.
    auto reread = std::make_unique<HelpDocument>();
    reread->fHelpFileName = doc().fHelpFileName;
    reread->ReadHelpFile(form.documentHost());
    EXPECT_EQ(reread->fTopicCount, 0);
}

TEST_F(DocumentOpening, NewAsksBeforeReplacingTheFileItsExtensionReaches)
{
    VeltorineForm &form = openOnA();
    // The chosen B.txt becomes B.vtrn, which exists. The save dialog was given the other name, so
    // New has to ask for itself: texts[0] is the dialog and texts[1] the question.
    answers << QStringLiteral("path:") + posix(QStringLiteral("B.txt")) << QStringLiteral("No");
    form.NewFileBtnClick();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], QStringLiteral("Replace existing file, B.vtrn?"));
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    // The sample is larger than this, so the size shows that answering No left B's content in
    // place.
    EXPECT_GT(QFileInfo(posix(QStringLiteral("B.vtrn"))).size(), 1000);

    answers << QStringLiteral("path:") + posix(QStringLiteral("B.txt")) << QStringLiteral("Yes");
    form.NewFileBtnClick();
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("B.vtrn")));
    EXPECT_EQ(doc().fTopicCount, 0);
}

TEST_F(DocumentOpening, NewWithoutExtensionChangeAsksNothingMore)
{
    VeltorineForm &form = openOnA();
    // Notes.txt turns into Notes.vtrn, but no such file exists, so there is nothing to ask about
    // replacing.
    answers << QStringLiteral("path:") + posix(QStringLiteral("Notes.txt"));
    form.NewFileBtnClick();
    EXPECT_EQ(texts.size(), 1); // the save dialog only
    EXPECT_TRUE(QFileInfo::exists(posix(QStringLiteral("Notes.vtrn"))));
}

// --- What a switch leaves on view ------------------------------------------------------------

// Writes a document of the topics at the application folder's name, each body naming the
// document and the topic, so a body shown says which document it came from.
void writeTopics(const QString &pathText, const QString &document, const std::vector<TestTopic> &topics,
                 bool readOnly = false)
{
    // A failed ASSERT returns from this helper only; the calling test carries on, with the failure
    // recorded. The callback sets bodies and the read-only flag before the file is written: topic
    // "Start" of document "B" gets the body "B: Start".
    ASSERT_TRUE(writeDocument(pathText, topics, [&](HelpDocument &doc) {
        for (std::int32_t i = 1; i <= doc.fTopicCount; ++i)
            doc.fTopicBody[i] = document + QStringLiteral(": ") + doc.fTopicTitle[i];
        doc.fReadOnly = readOnly;
    }));
}

void writeBytes(const QString &posixPath, const QByteArray &bytes)
{
    // The file closes when the function returns, so the bytes are on disk before a window reads
    // them.
    QFile file(posixPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct ShownCase
{
    const char *name;
    // The size also serves as the expected topic, tree and outline count, so an unreadable B, with
    // an empty list, is expected to show 0.
    std::vector<TestTopic> topics; // of B; none with `unreadable`
    bool unreadable;
    const char *title; // shown on the Contents page afterwards
};

void PrintTo(const ShownCase &c, std::ostream *os) { *os << c.name; }

// A shows "Welcome" (its "Contents" topic) on the Contents page and "Guide" on the Index page.
class ShownAfterASwitch : public DocumentOpening, public ::testing::WithParamInterface<ShownCase>
{
};

TEST_P(ShownAfterASwitch, OnlyTheNewDocumentIsOnView)
{
    const ShownCase &c = GetParam();
    copySample(QStringLiteral("Veltorine.vtrn"));
    writeTopics(pathText(QStringLiteral("A.vtrn")), QStringLiteral("A"),
                {{QStringLiteral("Welcome"), {}, {}, QStringLiteral("Contents")},
                 {QStringLiteral("Guide"), {}, {}, {}}});
    if (c.unreadable)
        writeBytes(posix(QStringLiteral("B.vtrn")), "not a help document");
    else
        writeTopics(pathText(QStringLiteral("B.vtrn")), QStringLiteral("B"), c.topics);
    VeltorineForm &form = open();
    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
    // Puts Guide on the Index page while Contents keeps Welcome, so both pages hold something of A
    // that the switch has to clear.
    form.navigation().ShowContentsTopic(QStringLiteral("Guide"), false);
    ASSERT_EQ(contentsTitle(form).text(), QStringLiteral("Welcome"));
    ASSERT_EQ(indexTitle(form).text(), QStringLiteral("Guide"));
    // Used by the unreadable case, whose read is reported in a box; the other cases leave it in
    // the list.
    answers << QStringLiteral("OK");

    // Required to succeed for the unreadable B too: a failed read still makes B the open document,
    // with no topics.
    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("B")), QString()));

    const QString title = QString::fromUtf8(c.title);
    EXPECT_EQ(contentsTitle(form).text(), title);
    // The title cannot tell the documents apart when both have a Welcome topic; the body can,
    // being "B: Welcome" rather than "A: Welcome".
    EXPECT_EQ(form.contents().fContentsTopicView->fTopicStr,
              title.isEmpty() ? QString() : QStringLiteral("B: ") + title);
    EXPECT_EQ(indexTitle(form).text(), QString());
    EXPECT_FALSE(form.index().fIndexTopicView->fTopicStr.contains(QLatin1String("A: ")));
    EXPECT_EQ(form.title(), QStringLiteral("B Help"));
    EXPECT_EQ(formControl<platform::StaticText>(form, "FileLabel").text(),
              QStringLiteral("File: ") + posix(QStringLiteral("B.vtrn")));
    EXPECT_EQ(formControl<platform::StaticText>(form, "TopicCountLabel").text(),
              QStringLiteral("Topic Count: %1").arg(c.topics.size()));
    EXPECT_EQ(form.contents().fContentsTreeView->fCount, std::int32_t(c.topics.size()));
    // The outline is listed on its first need, off its page.
    form.edit().ensureOutline();
    EXPECT_EQ(form.edit().fTopicTreeView->fCount, std::int32_t(c.topics.size()));
}

// A topic marked "Contents" wins even when it is second, as Start does after Intro; without one
// the first topic is shown. An empty title means no topic is on view.
INSTANTIATE_TEST_SUITE_P(
    Documents, ShownAfterASwitch,
    ::testing::Values(
        ShownCase{"ItsContentsTopic",
                  {{QStringLiteral("Intro"), {}, {}, {}}, {QStringLiteral("Start"), {}, {}, QStringLiteral("Contents")}},
                  false,
                  "Start"},
        ShownCase{"FirstTopicWithoutAContentsTopic",
                  {{QStringLiteral("Intro"), {}, {}, {}}, {QStringLiteral("Welcome"), {}, {}, {}}},
                  false,
                  "Intro"},
        ShownCase{"ItsOwnTopicOfTheTitleShownBefore", {{QStringLiteral("Welcome"), {}, {}, {}}}, false, "Welcome"},
        ShownCase{"NoTopics", {}, false, ""},
        ShownCase{"FailedRead", {}, true, ""}),
    [](const ::testing::TestParamInfo<ShownCase> &info) { return std::string(info.param.name); });

// --- An unchanged document whose write fails -------------------------------------------------

enum class WritingRoad { Link, History, OpenDocumentEvent };

struct UnwritableCase
{
    const char *name;
    WritingRoad road;
    // Decides the outcome: true means A must stay open with its change and a box appears, false
    // means B replaces it silently.
    bool modified;
};

void PrintTo(const UnwritableCase &c, std::ostream *os) { *os << c.name; }

// The window on A in the folder "Shut", reached from B: the history holds B, then A. The
// folder then becomes a plain file, so no file can be written in it.
class UnwritableDocument : public DocumentOpening, public ::testing::WithParamInterface<UnwritableCase>
{
};

TEST_P(UnwritableDocument, IsReplacedUnlessChanged)
{
    const UnwritableCase &c = GetParam();
    copySample(QStringLiteral("Veltorine.vtrn"));
    writeTopics(pathText(QStringLiteral("B.vtrn")), QStringLiteral("B"),
                {{QStringLiteral("Start"), {}, {}, QStringLiteral("Contents")}});
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("Shut")));
    copySample(QStringLiteral("Shut/A.vtrn"));
    VeltorineForm &form = open();
    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("B")), QString()));
    // pathText names put a colon between folder and document where posix names use a slash, so
    // Shut:A opens Shut/A.vtrn. Opening it after B is what makes Back lead to B.
    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("Shut:A")), QString()));
    ASSERT_EQ(form.PageControl.value(), 0);
    ASSERT_TRUE(QDir(posix(QStringLiteral("Shut"))).removeRecursively());
    writeBytes(posix(QStringLiteral("Shut")), "a file where the folder was");
    // A modified document is changed too: one that nothing changed is not written at all.
    if (c.modified)
        doc().fShowHints = !doc().fShowHints;
    // Assigned in both cases, so the result does not depend on what the earlier switches left in
    // the flag.
    doc().fModified = c.modified;
    // Kept before the road is taken, since a successful switch replaces the document's name.
    const QString a = doc().fHelpFileName;
    answers << QStringLiteral("OK");

    switch (c.road) {
    case WritingRoad::Link: {
        // A link to another document is its name in square brackets, here without the extension.
        QString target = QStringLiteral("[") + pathText(QStringLiteral("B")) + QStringLiteral("]");
        form.contents().fContentsTopicView->LoadExternalFile(target);
        break;
    }
    case WritingRoad::History:
        form.navigation().BackBtnClick();
        break;
    case WritingRoad::OpenDocumentEvent:
        form.OpenHelpAndOrGotoTopic(pathText(QStringLiteral("B.vtrn")));
        break;
    }

    if (c.modified) {
        EXPECT_EQ(doc().fHelpFileName, a);
        EXPECT_TRUE(doc().fModified);
        ASSERT_EQ(texts.size(), 1);
        // Only the end of the message is fixed: it must name the file that could not be written,
        // whatever the wording before it.
        EXPECT_TRUE(texts[0].endsWith(posix(QStringLiteral("Shut/A.vtrn")))) << texts[0].toStdString();
    } else {
        EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("B.vtrn")));
        // An unchanged document has nothing to lose, so the unwritable folder must not even bring
        // up a box.
        EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, UnwritableDocument,
    ::testing::Values(UnwritableCase{"LinkUnchanged", WritingRoad::Link, false},
                      UnwritableCase{"LinkModified", WritingRoad::Link, true},
                      UnwritableCase{"HistoryUnchanged", WritingRoad::History, false},
                      UnwritableCase{"HistoryModified", WritingRoad::History, true},
                      UnwritableCase{"OpenDocumentEventUnchanged", WritingRoad::OpenDocumentEvent, false},
                      UnwritableCase{"OpenDocumentEventModified", WritingRoad::OpenDocumentEvent, true}),
    [](const ::testing::TestParamInfo<UnwritableCase> &info) { return std::string(info.param.name); });

// --- The Edit button after every read --------------------------------------------------------

struct ReadCase
{
    const char *name;
    QByteArray bytes; // of B; empty: written read-write
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class EditButtonAfterARead : public DocumentOpening, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(EditButtonAfterARead, FollowsTheDocumentJustRead)
{
    const ReadCase &c = GetParam();
    copySample(QStringLiteral("Veltorine.vtrn"));
    // Opened first so that the Edit button is hidden; the read of B then has to bring it back
    // rather than merely leave it visible.
    writeTopics(pathText(QStringLiteral("ReadOnly.vtrn")), QStringLiteral("R"), {{QStringLiteral("Intro"), {}, {}, {}}},
                true);
    if (c.bytes.isEmpty())
        writeTopics(pathText(QStringLiteral("B.vtrn")), QStringLiteral("B"), {{QStringLiteral("Intro"), {}, {}, {}}});
    else
        writeBytes(posix(QStringLiteral("B.vtrn")), c.bytes);
    VeltorineForm &form = open();
    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("ReadOnly")), QString()));
    ASSERT_FALSE(form.EditBtn.isVisible());
    answers << QStringLiteral("OK");

    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("B")), QString()));

    // The flag must not carry over from the read-only document, even when B says nothing about it
    // or cannot be read.
    EXPECT_FALSE(doc().fReadOnly);
    EXPECT_TRUE(form.EditBtn.isVisible());
    EXPECT_TRUE(formControl<platform::PushButton>(form, "SaveFileBtn").isEnabled());
}

// The three ways B can fail to be read-only: written as read-write, well-formed but without the
// element, and not readable as a document at all.
INSTANTIATE_TEST_SUITE_P(
    Documents, EditButtonAfterARead,
    ::testing::Values(ReadCase{"ReadWrite", {}},
                      ReadCase{"NoReadOnlyElement",
                               "<Veltorine>\r<General>\r\t<Version>4</Version>\r</General>\r</Veltorine>\r"},
                      ReadCase{"FailedRead", "not a help document"}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

} // namespace
