/*
 * Stores help documents on the fixture's test volume with WriteHelpFile and checks the bytes, the
 * revision number, the copies in Disk/Revisions and the message boxes. fillEveryElement builds the
 * sample whose stored form is every_element.vtrn; several tests read that text, patch it as bytes
 * and compare. Below the 32-bit limit, reading raises fRevision by one, and a viewer's write that
 * keeps revisions raises it once the old value is stored. A document equal to its file is not
 * written again, so a test that needs a real write changes something or picks another name.
 */
#include "document_fixture.h"
#include "foundation/hex_unicode.h"
#include "foundation/pixel_string.h"
#include "platform/binary_stream.h"
#include "tables/table_rec.h"
#include "tests/support/file_kinds.h"

#include <functional>
#include <sys/stat.h>
#include <utime.h>

namespace {

// A small document that uses every element of the format.
void fillEveryElement(HelpDocument &d)
{
    // Links, pictures, conditions, topics, actions and tables are numbered from 1, the custom tags
    // further down from 0. The counts are separate fields and must be set along with the cells.
    d.fGlobalLinkCount = 2;
    d.fGlobalLinksMatchingWord[1] = "help";
    d.fGlobalLinksTopicTitle[1] = "Contents";
    d.fGlobalLinksMatchingWord[2] = QString::fromUtf8("caf\xC3\xA9");
    d.fGlobalLinksTopicTitle[2] = "[Other.vtrn]Menu";

    QImage red(2, 1, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    d.fImageCount = 3;
    for (const std::int32_t slot : {1, 3}) {
        d.fImageX[slot] = 2;
        d.fImageY[slot] = 1;
        // The pixel string is the form that goes into the file. A document that was read has the
        // string first and gets its decoded image later.
        d.fImagePixelString[slot] = ViewConst::PictureToPixelString(red);
        d.fImage[slot] = red;
    }
    // Slot 3 alone is marked for loading. After a read this separates the two pictures: picture(1)
    // decodes on request, picture(3) stays null.
    d.fImageLoading[3] = true;

    d.fConditionalCount = 1;
    d.fConditionalName[1] = "Beta";
    d.fConditionalState[1] = true;

    d.fTopicCount = 2;
    d.fTopicTitle[1] = "Contents";
    d.fTopicID[1] = "Contents";
    d.fTopicLevel[1] = 1;
    d.fTopicExpanded[1] = true;
    // The body mixes link markup, a CR line break, the three-byte euro sign and an emoji above
    // U+FFFF. QString holds that last character as two UTF-16 units, which must be written as one
    // character.
    d.fTopicBody[1] = QString::fromUtf8("Welcome to %@[help].\rSecond line \xE2\x82\xAC \xF0\x9F\x98\x80");
    d.fTopicLinksMatchingWord[1][1] = "help";
    d.fTopicLinksTopicTitle[1][1] = "Menu";
    d.fTopicKeywords[1][1] = "start";
    d.fTopicKeywords[1][2] = "Start";
    d.fTopicTitle[2] = "Menu";
    d.fTopicID[2] = "A&B<C";
    d.fTopicLevel[2] = 2;
    d.fTopicCondition[2] = "MacOSX & Beta";

    d.fActionCount = 1;
    d.fActionTitle[1] = "Open site";
    d.fActionMacOSXAction[1] = 9;
    d.fActionMacOSXEdit1[1] = "https://example.org/?a=1&b=2";
    d.fActionWindowsAction[1] = 2;
    d.fActionWindowsEdit1[1] = "Hello|World";

    d.fTableCount = 1;
    d.fTable[1] = std::make_unique<TableRec>();
    d.fTable[1]->Init(1, 1, 1, 4);
    d.fTable[1]->fRowColText(1, 1) = "Cell";

    d.fCustomTagTagName[0] = "Header";
    d.fCustomTagTagName[1] = "Warning";
    d.fCustomTagColor[1] = "Red";
    d.fCustomTagBold[1] = true;
    d.fControlBarBtns[4] = false;

    d.fPreCompiledIndexWindows = true;
    d.fIndexWindows = "start<|>Contents$|~";
    // Off here, so a plain write makes no Revisions folder and stores the number without counting
    // up. Tests that want copies must set the flag after this call, not before it.
    d.fSaveRevisions = false;
}

// The setting is matched without regard to case: UNIX and windows here, Unix and Windows in other
// tests. An empty setting gives CR.
TEST_F(DocumentTest, NewDocumentInEachLineEnding)
{
    struct Case { const char *name; const char *golden; };
    for (const Case c : {Case{"", "new_document_cr.vtrn"}, Case{"UNIX", "new_document_lf.vtrn"},
                         Case{"windows", "new_document_crlf.vtrn"}}) {
        AppString::gAppOptions.XMLLineEndings = c.name;
        // A file holding the same document in other line ends is left as it is.
        QFile::remove(m_volume.posix("Disk/Help.vtrn"));
        m_doc->WriteHelpFile(m_host);
        expectGolden(fileOf(), QString("document/") + c.golden);
    }
}

TEST_F(DocumentTest, EveryElementDocument)
{
    fillEveryElement(*m_doc);
    m_doc->WriteHelpFile(m_host);
    expectGolden(fileOf(), "document/every_element.vtrn");
}

TEST_F(DocumentTest, ReadThenWrittenGivesTheSameBytesButTheRevision)
{
    m_volume.put("Disk/Help.vtrn", readTestData("document/every_element.vtrn"));
    auto doc = readDocument("Disk:Help.vtrn");
    ASSERT_FALSE(doc->readFailed());
    EXPECT_EQ(doc->fRevision, 2);
    // Over its own file the write would change only the revision, and leaves it be
    // (UnchangedDocumentWrite below); elsewhere it writes the same bytes.
    doc->fHelpFileName = "Disk:Copy.vtrn";
    doc->WriteHelpFile(m_host);
    QByteArray expected = readTestData("document/every_element.vtrn");
    expected.replace("<Revision>1</Revision>", "<Revision>2</Revision>");
    EXPECT_EQ(fileOf("Disk/Copy.vtrn"), expected);
    // Both pictures were left to the loader; the one not marked decodes when first drawn.
    EXPECT_TRUE(doc->fImage[1].isNull());
    EXPECT_FALSE(doc->picture(1).isNull());
    EXPECT_TRUE(doc->picture(3).isNull());
    EXPECT_EQ(m_host.pictureLoaderStarts, 1);
}

// The tools' form: the same document without the viewer's state, whatever the preferences
// say: no list widths or pre-compiled indexes, CR line ends, no revision copy; nothing is
// shown, a failure is only the result.
TEST_F(DocumentTest, ToolFormWritesThePlainDocument)
{
    m_volume.put("Disk/Help.vtrn", readTestData("document/every_element.vtrn"));
    auto doc = std::make_unique<HelpDocument>();
    doc->fHelpFileName = "Disk:Help.vtrn";
    doc->ReadHelpFile(m_host, HelpDocument::FileForm::Tool);
    ASSERT_FALSE(doc->readFailed());
    EXPECT_TRUE(doc->fImage[1].isNull()); // pictures stay pixel strings
    EXPECT_EQ(m_host.pictureLoaderStarts, 0);

    // These three settings would each change a viewer's write: LF line ends, a copy of the old
    // file and a Linux index. The tool form ignores them, although the SaveRevisions flag itself
    // is still stored as true.
    AppString::gAppOptions.XMLLineEndings = "Unix";
    doc->fSaveRevisions = true;
    doc->fPreCompiledIndexLinux = true;
    doc->fHelpFileName = "Disk:Out.vtrn";
    EXPECT_TRUE(doc->WriteHelpFile(m_host, HelpDocument::FileForm::Tool));
    const QByteArray written = fileOf("Disk/Out.vtrn");
    QByteArray expected = readTestData("document/every_element.vtrn");
    expected.replace("<Revision>1</Revision>", "<Revision>2</Revision>");
    expected.replace("<SaveRevisions>false", "<SaveRevisions>true");
    for (const char *element : {"ContentsListWidth", "IndexListWidth", "TopicListWidth"}) {
        // Cuts one whole line, from its tab through the CR that ends it. With start at 100 and the
        // CR at 140 the length is 140 + 1 - 100 = 41, so bytes 100 to 140 go. This relies on the
        // golden file having CR line ends.
        const qsizetype start = expected.indexOf(QByteArray("\t<") + element);
        expected.remove(start, expected.indexOf('\r', start) + 1 - start);
    }
    expected.truncate(expected.indexOf("<PreCompiledIndex"));
    expected += "</Veltorine>\r";
    EXPECT_EQ(written, expected);
    // The flag is on, yet the tool form does not count up after writing.
    EXPECT_EQ(doc->fRevision, 2);
    EXPECT_FALSE(m_volume.exists("Disk/Revisions"));

    doc->fTopicTitle[2] = "Changed";
    {
        const platform::StreamFaultScope faults(platform::StreamFault::Write);
        EXPECT_FALSE(doc->WriteHelpFile(m_host, HelpDocument::FileForm::Tool));
    }
    // The second failure is a path that cannot be written at all. Both come back as false, and
    // Out.vtrn still holds the first write, without the changed title.
    doc->fHelpFileName = "Nowhere:Out.vtrn";
    EXPECT_FALSE(doc->WriteHelpFile(m_host, HelpDocument::FileForm::Tool));
    EXPECT_EQ(fileOf("Disk/Out.vtrn"), expected);
}

// ---- A write that would change nothing but the revision ----

// The file as the disk knows it: a rewrite, even of the same bytes, gives another node or
// another modification time.
struct FileState
{
    QByteArray bytes;
    ino_t node = 0;
    timespec modified{};
    // Seconds and nanoseconds both count, since two writes within one second share tv_sec. The
    // node shows a new file renamed over the old one even if the bytes agree.
    bool operator==(const FileState &o) const
    {
        return bytes == o.bytes && node == o.node && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

// One row tells how the file was stored and what would make a new write fail. The name also
// becomes part of the GoogleTest name, so it is kept to letters and digits.
struct UnchangedCase
{
    const char *name;
    bool saveRevisions;
    // The number in the file; the document that is read has one more. At 99 the pending number is
    // 100, so the new text would be one byte longer than the stored one and the comparison cannot
    // rest on equal length.
    std::int32_t storedRevision;
    const char *storedLineEndings; // the writer's own: CR
    // What stands in the way of a write; the write is never tried, so nothing is said.
    enum class Obstacle { None, WriteFault, WriteProtected } obstacle;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would print the row as raw bytes.
void PrintTo(const UnchangedCase &c, std::ostream *os) { *os << c.name; }

class UnchangedDocumentWrite : public DocumentTest, public ::testing::WithParamInterface<UnchangedCase>
{
protected:
    // The document every element makes, stored at the row's revision and read back, the file
    // dated in the past so that a rewrite shows.
    std::unique_ptr<HelpDocument> readStored()
    {
        fillEveryElement(*m_doc);
        m_doc->fSaveRevisions = GetParam().saveRevisions;
        m_doc->fRevision = GetParam().storedRevision;
        AppString::gAppOptions.XMLLineEndings = QString::fromLatin1(GetParam().storedLineEndings);
        EXPECT_TRUE(m_doc->WriteHelpFile(m_host));
        // The preference holds for the storing write only. With it cleared the write under test
        // would use CR, so the LF and CRLF rows check that line ends alone do not cause a rewrite.
        AppString::gAppOptions.XMLLineEndings.clear();
        // A write that keeps revisions makes this folder even when there is nothing to copy. It is
        // removed so that its absence later proves that the second write made none.
        QDir(m_volume.posix("Disk/Revisions")).removeRecursively();
        // The date has to be set after the last write, which would reset it, and before state() is
        // taken.
        const utimbuf past{946684800, 946684800};
        EXPECT_EQ(::utime(QFile::encodeName(m_volume.posix("Disk/Help.vtrn")).constData(), &past), 0);
        auto doc = readDocument("Disk:Help.vtrn");
        EXPECT_FALSE(doc->readFailed());
        return doc;
    }
    FileState state() const
    {
        FileState s;
        s.bytes = fileOf();
        struct stat info;
        if (::stat(QFile::encodeName(m_volume.posix("Disk/Help.vtrn")).constData(), &info) == 0) {
            s.node = info.st_ino;
            s.modified = info.st_mtim;
        }
        return s;
    }
};

TEST_P(UnchangedDocumentWrite, LeavesTheFileItsRevisionAndItsCopiesAndSaysNothing)
{
    const UnchangedCase &c = GetParam();
    auto doc = readStored();
    const FileState before = state();
    const std::int32_t revision = doc->fRevision;
    if (c.obstacle == UnchangedCase::Obstacle::WriteProtected) {
        ASSERT_TRUE(file_kinds::setMode(m_volume.posix("Disk/Help.vtrn"), 0444));
    }
    AnsweredBoxes boxes;
    {
        const platform::StreamFaultScope faults(c.obstacle == UnchangedCase::Obstacle::WriteFault
                                                    ? platform::StreamFault::Write
                                                    : platform::StreamFault::None);
        // True even in the fault and write-protected rows, because the document is found equal to
        // the file before a write is tried. A document stored as 1 was read as 2 and stays at 2.
        EXPECT_TRUE(doc->WriteHelpFile(m_host));
    }
    EXPECT_TRUE(state() == before);
    EXPECT_EQ(doc->fRevision, revision);
    EXPECT_FALSE(m_volume.exists("Disk/Revisions"));
    EXPECT_EQ(boxes.texts, QStringList());
    EXPECT_EQ(m_volume.entries("Disk"), QStringList{"Help.vtrn"});
}

INSTANTIATE_TEST_SUITE_P(
    Documents, UnchangedDocumentWrite,
    ::testing::Values(UnchangedCase{"RevisionsKept", true, 1, "", UnchangedCase::Obstacle::None},
                      UnchangedCase{"RevisionsOff", false, 1, "", UnchangedCase::Obstacle::None},
                      UnchangedCase{"RevisionNumberGrowsALonger", true, 99, "", UnchangedCase::Obstacle::None},
                      UnchangedCase{"StoredWithLF", true, 1, "Unix", UnchangedCase::Obstacle::None},
                      UnchangedCase{"StoredWithCRLF", true, 1, "Windows", UnchangedCase::Obstacle::None},
                      UnchangedCase{"FileThatCannotBeWritten", true, 1, "", UnchangedCase::Obstacle::WriteFault},
                      UnchangedCase{"WriteProtectedFile", false, 1, "", UnchangedCase::Obstacle::WriteProtected}),
    [](const ::testing::TestParamInfo<UnchangedCase> &info) { return std::string(info.param.name); });

// Any other difference is written, with the revision copy and the next number.
TEST_F(DocumentTest, AChangeOfTheDocumentIsWrittenWithTheNextRevision)
{
    fillEveryElement(*m_doc);
    m_doc->fSaveRevisions = true;
    m_doc->fRevision = 9;
    ASSERT_TRUE(m_doc->WriteHelpFile(m_host));
    const QByteArray stored = fileOf();
    auto doc = readDocument("Disk:Help.vtrn");
    ASSERT_EQ(doc->fRevision, 10);
    doc->fTopicKeywords[2][1] = "new";
    AnsweredBoxes boxes;
    EXPECT_TRUE(doc->WriteHelpFile(m_host));
    EXPECT_TRUE(fileOf().contains("<Revision>10</Revision>"));
    EXPECT_TRUE(fileOf().contains("<Keywords Count=\"1\">"));
    // The copy bears the number of the file that replaces it: the text that says revision 9 goes
    // to Help.vtrn#10, the new file says 10, and the document moves on to 11.
    EXPECT_EQ(fileOf("Disk/Revisions/Help.vtrn#10"), stored);
    EXPECT_EQ(doc->fRevision, 11);
    EXPECT_EQ(boxes.texts, QStringList());

    // A file that differs only in the revision's place but not as a number is no match.
    m_volume.put("Disk/Help.vtrn", QByteArray(fileOf()).replace("<Revision>10<", "<Revision>1x<"));
    auto again = readDocument("Disk:Help.vtrn");
    const QByteArray odd = fileOf();
    EXPECT_TRUE(again->WriteHelpFile(m_host));
    EXPECT_NE(fileOf(), odd);
}

// A document far longer than the pieces its print is hashed in: a road that leaves it writes
// it only when something changed since it was read, wherever in the stored text that is; the
// revision number a write counts up is no change.
constexpr std::int32_t kLongTopics = 300;

struct LeavingCase
{
    const char *name;
    // An empty function stands for no change. The test looks for it first, because calling an
    // empty std::function throws std::bad_function_call.
    std::function<void(HelpDocument &)> change;
};

void PrintTo(const LeavingCase &c, std::ostream *os) { *os << c.name; }

class LeavingALongDocument : public DocumentTest, public ::testing::WithParamInterface<LeavingCase>
{
protected:
    std::unique_ptr<HelpDocument> readLong()
    {
        fillEveryElement(*m_doc);
        m_doc->fTopicCount = kLongTopics;
        for (std::int32_t i = 3; i <= kLongTopics; ++i) {
            m_doc->fTopicTitle[i] = QStringLiteral("Topic %1").arg(i);
            m_doc->fTopicBody[i] = QStringLiteral("Text of topic %1. ").arg(i).repeated(40);
            m_doc->fTopicKeywords[i][1] = QStringLiteral("word %1").arg(i);
        }
        EXPECT_TRUE(m_doc->WriteHelpFile(m_host));
        // The bound is 655360 bytes. It guards the purpose of the test: with fewer topics or
        // shorter bodies the text could fit in a few pieces, and a change in the middle would no
        // longer be far from both ends.
        EXPECT_GT(fileOf().size(), 10 * 64 * 1024); // ten of the writer's pieces and more
        auto doc = readDocument("Disk:Help.vtrn");
        // Takes the document just read as the stored state. It must come before any change, or the
        // change would count as already stored.
        doc->noteStored(m_host);
        return doc;
    }

    bool leave(HelpDocument &doc)
    {
        return doc.WriteHelpFile(m_host, HelpDocument::FileForm::Viewer, HelpDocument::Failure::Reported,
                                 HelpDocument::Unchanged::Skipped);
    }
};

TEST_P(LeavingALongDocument, WritesOnlyAChange)
{
    auto doc = readLong();
    const QByteArray stored = fileOf();
    if (!GetParam().change) {
        ASSERT_TRUE(leave(*doc));
        EXPECT_EQ(fileOf(), stored);
        return;
    }
    GetParam().change(*doc);
    ASSERT_TRUE(leave(*doc));
    ASSERT_NE(fileOf(), stored);
    const QByteArray written = fileOf();
    // The write is what the next road compares with: leaving again writes nothing.
    m_volume.put("Disk/Help.vtrn", stored);
    // The disk now holds the older text on purpose. A second write would bring the changed text
    // back, so finding the older one shows that leaving compares with the last write and not with
    // the file.
    ASSERT_TRUE(leave(*doc));
    EXPECT_EQ(fileOf(), stored);
    EXPECT_NE(written, stored);
}

// The rows spread the changes over different elements and over the first, middle and last topics,
// so that they fall far apart in the print. Some keep its length, such as Contents to Contentz, so
// size alone cannot reveal them.
INSTANTIATE_TEST_SUITE_P(
    Changes, LeavingALongDocument,
    ::testing::Values(
        LeavingCase{"Nothing", {}},
        LeavingCase{"GlobalLink", [](HelpDocument &d) { d.fGlobalLinksMatchingWord[1] = QStringLiteral("helps"); }},
        LeavingCase{"FirstTopicTitle", [](HelpDocument &d) { d.fTopicTitle[1] = QStringLiteral("Contentz"); }},
        LeavingCase{"MiddleTopicBody",
                    [](HelpDocument &d) { d.fTopicBody[150] = d.fTopicBody[150].text() + QStringLiteral("x"); }},
        LeavingCase{"LastTopicKeyword",
                    [](HelpDocument &d) { d.fTopicKeywords[kLongTopics][2] = QStringLiteral("more"); }},
        LeavingCase{"OneByteOfAPicture",
                    [](HelpDocument &d) {
                        QString pixels = d.fImagePixelString[3].text();
                        // Swaps the last digit so that it always differs and the length stays the
                        // same: a closing 0 becomes 1, anything else becomes 0. The string must
                        // not be empty, which is why the row uses slot 3 and not the unfilled slot
                        // 2.
                        pixels[pixels.size() - 1] = pixels.back() == u'0' ? u'1' : u'0';
                        d.fImagePixelString[3] = pixels;
                    }},
        LeavingCase{"Table", [](HelpDocument &d) { d.fTable[1]->fRowColText(1, 1) = QStringLiteral("Celt"); }},
        LeavingCase{"LastControlBarTool", [](HelpDocument &d) { d.fControlBarBtns[HelpDocument::ControlBarTools] = false; }},
        LeavingCase{"IndexSwitch", [](HelpDocument &d) { d.fPreCompiledIndexLinux = true; }}),
    [](const ::testing::TestParamInfo<LeavingCase> &info) { return std::string(info.param.name); });

TEST_F(DocumentTest, CountsStopAtTheFirstEmptyCell)
{
    m_doc->fTopicCount = 1;
    m_doc->fTopicTitle[1] = "T";
    m_doc->fTopicKeywords[1][1] = "a";
    m_doc->fTopicKeywords[1][2] = "b";
    // Cell 3 is empty, so the count ends at 2 although cell 4 holds a word. The fifty links below
    // have no gap and are counted in full.
    m_doc->fTopicKeywords[1][4] = "after the end";
    for (int j = 1; j <= 50; ++j)
        m_doc->fTopicLinksMatchingWord[1][j] = QString("w%1").arg(j);
    m_doc->WriteHelpFile(m_host);
    const QByteArray file = fileOf();
    EXPECT_TRUE(file.contains("<Keywords Count=\"2\">"));
    EXPECT_TRUE(file.contains("<TopicLinks Count=\"50\">"));
    EXPECT_EQ(file.count("<TopicLink>"), 50);
}

TEST_F(DocumentTest, RevisionCopiesKeepEveryPreviousFile)
{
    m_doc->fSaveRevisions = true;
    m_doc->fRevision = 5;
    m_doc->WriteHelpFile(m_host); // the first save: nothing to copy yet
    EXPECT_TRUE(m_volume.exists("Disk/Revisions"));
    EXPECT_EQ(m_volume.entries("Disk/Revisions"), QStringList());
    EXPECT_EQ(m_doc->fRevision, 6);
    const QByteArray first = fileOf();
    EXPECT_TRUE(first.contains("<Revision>5</Revision>"));

    // Without a change the second save would be left out and no copy made.
    m_doc->fTopicCount = 1;
    m_doc->fTopicTitle[1] = "Added";
    m_doc->WriteHelpFile(m_host);
    EXPECT_EQ(m_volume.entries("Disk/Revisions"), QStringList{"Help.vtrn#6"});
    EXPECT_EQ(fileOf("Disk/Revisions/Help.vtrn#6"), first);
    EXPECT_TRUE(fileOf().contains("<Revision>6</Revision>"));
    EXPECT_EQ(m_doc->fRevision, 7);

    // Read back, the numbering goes on where it stopped.
    EXPECT_EQ(readDocument("Disk:Help.vtrn")->fRevision, 7);
}

TEST_F(DocumentTest, WithoutRevisionCopiesTheRevisionStays)
{
    m_doc->fRevision = 5;
    m_doc->WriteHelpFile(m_host);
    m_doc->WriteHelpFile(m_host);
    EXPECT_EQ(m_doc->fRevision, 5);
    EXPECT_FALSE(m_volume.exists("Disk/Revisions"));
}

TEST_F(DocumentTest, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    m_doc->WriteHelpFile(m_host);
    const QByteArray old = fileOf();
    // The document has to differ from the file, or the write would be left out and the fault never
    // met.
    m_doc->fTopicCount = 1;
    m_doc->fTopicTitle[1] = "Lost?";
    AnsweredBoxes boxes;
    {
        platform::StreamFaultScope fault(platform::StreamFault::Write);
        m_doc->WriteHelpFile(m_host);
    }
    EXPECT_EQ(fileOf(), old);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.titles[0], "Error Message");
    EXPECT_EQ(boxes.texts[0], "CANNOT CREATE FILE.\r\rThis file may currently be openned by another application: \r\r" +
                                  m_volume.posix("Disk/Help.vtrn"));
    EXPECT_EQ(m_volume.entries("Disk"), QStringList{"Help.vtrn"});

    // A document in a folder that does not exist cannot be written either.
    m_doc->fHelpFileName = "Disk:Missing:Help.vtrn";
    m_doc->WriteHelpFile(m_host);
    EXPECT_EQ(boxes.texts.size(), 2);
}

TEST_F(DocumentTest, CharactersMacRomanLacksInPlainFieldsAreReported)
{
    // MacRoman has no code for this Chinese character. The file is still written, with a question
    // mark in its place, and the box reports the loss.
    m_doc->fMacintoshFont = QString::fromUtf8("Font \xE4\xB8\xAD");
    AnsweredBoxes boxes;
    m_doc->WriteHelpFile(m_host);
    EXPECT_TRUE(fileOf().contains("<MacintoshFont>Font ?</MacintoshFont>"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains("\"?\""));
}

} // namespace

namespace {

TEST_F(DocumentTest, TablesKeepTheirNumbersWhenASlotHasNoRecord)
{
    // Slots 1 and 2 have no record at all. If the writer left them out, the table in slot 3 would
    // come back in slot 1, so an entry has to hold each place. After reading, slot 1 is a record
    // without a title.
    m_doc->fTableCount = 3;
    m_doc->fTable[3] = std::make_unique<TableRec>();
    m_doc->fTable[3]->Init(3, 1, 1, 4);
    m_doc->WriteHelpFile(m_host);
    const auto doc = readDocument("Disk:Help.vtrn");
    EXPECT_EQ(doc->fTableCount, 3);
    ASSERT_TRUE(doc->fTable[3]);
    EXPECT_EQ(doc->fTable[3]->fTitle, "Untitled Table 3");
    ASSERT_TRUE(doc->fTable[1]);
    EXPECT_EQ(doc->fTable[1]->fTitle, "");
}

} // namespace

namespace {

TEST_F(DocumentTest, AnUnreadableDocumentIsSavedOnlyElsewhere)
{
    // Two control bytes and twenty characters make 22; the length of 23 takes in the literal's
    // closing zero byte as well.
    const QByteArray garbage("\x01\x02 not a help document", 23);
    m_volume.put("Disk/Help.vtrn", garbage);
    AnsweredBoxes boxes;
    auto doc = readDocument("Disk:Help.vtrn");
    ASSERT_TRUE(doc->readFailed());
    const QString refusal = "UNREADABLE FILE.   This file(s) could not be openned.   It may be in use by another "
                            "application.\r\r%1\r\rUse Save As to keep your changes in another file.";

    // Its own file, by the name it was read under or another name for the same file.
    for (const QString &path : {QStringLiteral("Disk:Help.vtrn"), QStringLiteral("Disk:HELP.vtrn")}) {
        SCOPED_TRACE(path.toStdString());
        boxes.texts.clear();
        doc->fHelpFileName = path;
        doc->WriteHelpFile(m_host);
        EXPECT_EQ(boxes.texts, QStringList{refusal.arg(m_volume.posix(QString(path).replace(u':', u'/')))});
        EXPECT_EQ(GeneralConst::gConflictType, -1);
        EXPECT_EQ(fileOf(), garbage);
    }

    // Save As loses nothing; the file it came from stays refused afterwards.
    boxes.texts.clear();
    doc->fHelpFileName = "Disk:Copy.vtrn";
    doc->WriteHelpFile(m_host);
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_FALSE(readDocument("Disk:Copy.vtrn")->readFailed());
    // Saving elsewhere does not lift the refusal. It stays tied to the file that could not be
    // read, whose bytes must survive.
    doc->fHelpFileName = "Disk:Help.vtrn";
    doc->WriteHelpFile(m_host);
    EXPECT_EQ(boxes.texts, QStringList{refusal.arg(m_volume.posix("Disk/Help.vtrn"))});
    EXPECT_EQ(fileOf(), garbage);
}

TEST_F(DocumentTest, ExtremeStoredNumbersReadAndWriteBackUnchanged)
{
    QByteArray stored = readTestData("document/every_element.vtrn");
    const struct { QByteArray from, to; } edits[] = {
        {"<Revision>1</Revision>", "<Revision>2147483647</Revision>"},
        {"<ContentsListWidth>200</ContentsListWidth>", "<ContentsListWidth>-2147483648</ContentsListWidth>"},
        {"<IndexListWidth>200</IndexListWidth>", "<IndexListWidth>2147483647</IndexListWidth>"},
    };
    for (const auto &e : edits) {
        // QByteArray::replace does nothing when the text is absent, so this check keeps the test
        // from going on with unedited input.
        ASSERT_TRUE(stored.contains(e.from)) << e.from.constData();
        stored.replace(e.from, e.to);
    }
    m_volume.put("Disk/Help.vtrn", stored);
    auto doc = readDocument("Disk:Help.vtrn");
    ASSERT_FALSE(doc->readFailed());
    // This is the largest std::int32_t. Adding one would be a signed overflow, which is undefined,
    // so reading stops at the limit.
    EXPECT_EQ(doc->fRevision, 2147483647);
    // With copies on, the write would count up too, and the number must stay at the limit there as
    // well. The flag is also the change that makes this write happen.
    doc->fSaveRevisions = true;
    doc->WriteHelpFile(m_host);
    QByteArray expected = stored;
    expected.replace("<SaveRevisions>false</SaveRevisions>", "<SaveRevisions>true</SaveRevisions>");
    EXPECT_EQ(fileOf(), expected);
    EXPECT_EQ(doc->fRevision, 2147483647);
}

} // namespace
