/*
 * Drives the window's import from end to end: a help document and a translation file are put on
 * the volume, the button is pressed, and the copy named "Converted " plus the document's name is
 * read back as the viewer reads it. The boxes shown gather in m_messages and the program's end in
 * m_ends. A translation file that cannot be used leaves the window open and makes no copy, while
 * one whose reading stops early still has its earlier entries applied. A successful import ends
 * the program, so a test that needs the window again calls TearDown and SetUp first.
 */
#include "glossmere_fixture.h"
#include "tests/support/special_files.h"
#include "tables/table_rec.h"

#include <QRegularExpression>

namespace {

// Every translation line filled with "<" + source + ">": a translator's work done by script.
QByteArray filledIn(const QByteArray &exported)
{
    QString text = QString::fromUtf8(exported);
    // The lazy middle part takes a source up to the first empty translation line after it. The dot
    // is set to match line breaks because a topic body of two lines is one source.
    // "%%TopicTitle:Details\r%%Translation:\r" becomes
    // "%%TopicTitle:Details\r%%Translation:<Details>\r".
    static const QRegularExpression entry(QStringLiteral("%%(\\w+):(.*?)\r%%Translation:\r"),
                                          QRegularExpression::DotMatchesEverythingOption);
    text.replace(entry, QStringLiteral("%%\\1:\\2\r%%Translation:<\\2>\r"));
    return text.toUtf8();
}

// Puts the same marks around a text as filledIn does, so an expected value follows from the source
// text alone. The two have to change together.
QString filled(const QString &text) { return QLatin1Char('<') + text + QLatin1Char('>'); }

class ImportRoundTrip : public GlossmereTest, public ::testing::WithParamInterface<int>
{
};

// The export supplies the entries, so a text that it left out would come back here without its
// marks and fail its check.
TEST_P(ImportRoundTrip, EveryTranslatedTextIsInItsPlace)
{
    putDocument(QStringLiteral("glossmere/version%1.vtrn").arg(GetParam()));
    // With the default strings off, the translation lines have to come out empty, because filledIn
    // matches no others.
    exportFile(false);
    const QByteArray exported = m_volume.contentOf(QStringLiteral("Disk/Translation.lang"));
    m_volume.put(QStringLiteral("Disk/Translation.lang"), filledIn(exported));

    // The export ended this window's program; the translator starts it again.
    TearDown();
    SetUp();
    // Keeps the end recorded by the export out of the check below, which expects the import's end
    // alone.
    m_ends.clear();
    importFile();
    EXPECT_EQ(m_titles.size(), 1);
    EXPECT_EQ(m_messages.value(0),
              QStringLiteral("Help File Updated\r\rTranslation strings have been applied to help file."));
    EXPECT_EQ(m_ends, QList<int>{0});

    const auto doc = readConverted();
    ASSERT_FALSE(doc->readFailed());
    // Version 1 gives an empty contents title, which filledIn turns into "<" + "" + ">", hence
    // "<>". From version 2 on, the three titles share one string with "$|~" between them.
    const bool hasTitles = GetParam() > 1;
    const QString suffix = QStringLiteral(" v%1").arg(GetParam());
    // A document without window titles takes the first only: there is no field for the others.
    EXPECT_EQ(doc->fCustomTitles, hasTitles ? filled("Contents" + suffix) + "$|~<Index>$|~<Search>" : QStringLiteral("<>"));
    EXPECT_EQ(doc->fGlobalLinksMatchingWord[1], filled("help"));
    EXPECT_EQ(doc->fGlobalLinksTopicTitle[1], filled("Welcome"));
    EXPECT_EQ(doc->fGlobalLinksMatchingWord[2], filled(QStringLiteral("café")));
    EXPECT_EQ(doc->fGlobalLinksTopicTitle[2], filled("Details"));
    EXPECT_EQ(doc->fActionTitle[1], filled("Open Site"));
    EXPECT_EQ(doc->fActionMacOSXEdit1[1], filled("http://example.com/macosx"));
    EXPECT_EQ(doc->fActionMacOSXEdit2[1], filled("Site of MacOSX"));
    EXPECT_EQ(doc->fActionWindowsEdit1[1], filled("http://example.com/windows"));
    EXPECT_EQ(doc->fActionWindowsEdit2[1], filled("Site of Windows"));
    EXPECT_EQ(doc->fActionMacOS9Edit1[1], "http://example.com/macos9"); // not translated
    EXPECT_EQ(doc->fActionMacOSXAction[1], 9);
    // Stops the test here if the table is absent, since the next line dereferences the pointer.
    ASSERT_TRUE(doc->fTable[1]);
    const TableRec &table = *doc->fTable[1];
    EXPECT_EQ(table.fTitle, filled("Prices"));
    EXPECT_EQ(table.fRowColText(1, 1), filled("Item"));
    EXPECT_EQ(table.fRowColText(1, 2), filled("Cost"));
    EXPECT_EQ(table.fRowColText(2, 1), filled("Tea"));
    EXPECT_EQ(table.fRowColText(2, 2), filled("2"));
    EXPECT_EQ(table.fRowColText(2, 3), filled("Hot"));
    EXPECT_EQ(doc->fTopicTitle[1], filled("Welcome"));
    // arg fills in %1 and leaves "%B[world]" as it stands, for that is no place marker. The marks
    // enclose the body as a whole, not each of its two lines.
    EXPECT_EQ(doc->fTopicBody[1].text(),
              filled(QStringLiteral("Hello %B[world] in version %1\rSecond line").arg(GetParam())));
    EXPECT_EQ(doc->fTopicLinksMatchingWord[1][1], filled("details"));
    EXPECT_EQ(doc->fTopicLinksTopicTitle[1][1], filled("Details"));
    EXPECT_EQ(doc->fTopicLinksMatchingWord[1][2], filled("more"));
    EXPECT_EQ(doc->fTopicKeywords[1][1], filled("start"));
    EXPECT_EQ(doc->fTopicKeywords[1][2], filled("hello"));
    EXPECT_EQ(doc->fTopicTitle[2], filled("Details"));
    EXPECT_EQ(doc->fTopicBody[2].text(), filled(QStringLiteral("More text about café")));
    EXPECT_EQ(doc->fTopicKeywords[2][1], filled("more"));
    // Carried unchanged, whatever version the document was; conditions in the form the viewer reads.
    EXPECT_EQ(doc->fTopicCondition[1], "Mac");
    EXPECT_EQ(doc->fTopicCondition[2], "");
    EXPECT_EQ(doc->fTopicID[1], "welcome");
    EXPECT_EQ(doc->fTopicLevel[2], 2);
    EXPECT_EQ(doc->fConditionalName[1], "Mac");
    EXPECT_EQ(doc->fImagePixelString[2].text(), "FF0000FF0000");
    // The stored revision is the version plus 4: version 1 starts at 5 and is expected here at 7.
    EXPECT_EQ(doc->fRevision, GetParam() + 4 + 1 + 1); // one by the tool's read, one by this read
    // The copy reads as version 4 for each of the four parameters, so an older document changes
    // its form on the way through.
    EXPECT_EQ(doc->fOldVersion, 4);
    // The document itself is untouched.
    EXPECT_EQ(m_volume.contentOf(QStringLiteral("Disk/Help.vtrn")),
              readTestData(QStringLiteral("glossmere/version%1.vtrn").arg(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Versions, ImportRoundTrip, ::testing::Values(1, 2, 3, 4),
                         [](const auto &info) { return "Version" + std::to_string(info.param); });

// A file with only the header and these entries, applied to the version 4 document.
QByteArray translationFile(const char *entries) { return QByteArray("Veltorine Language Translation\r\r") + entries; }

struct BadFileCase
{
    const char *name;
    // A null array means that no file is put on the volume. An empty array that is not null would
    // be written as an empty file, which is another case.
    QByteArray translation;
    // Written with "@" for the volume root and a "/", which rooted fills in before the comparison.
    QString message;
};

// GoogleTest finds this overload by the argument's type and prints the case by its name instead of
// dumping its bytes.
void PrintTo(const BadFileCase &c, std::ostream *os) { *os << c.name; }

class BadTranslationFile : public GlossmereTest, public ::testing::WithParamInterface<BadFileCase>
{
};

TEST_P(BadTranslationFile, ShowsItsMessageAndWritesNothing)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    if (!GetParam().translation.isNull())
        m_volume.put(QStringLiteral("Disk/Translation.lang"), GetParam().translation);
    importFile();
    // Comparing the whole list also shows that no second box followed the first.
    EXPECT_EQ(m_messages, QStringList{m_volume.rooted(GetParam().message)});
    EXPECT_FALSE(m_volume.exists(QStringLiteral("Disk/Converted Help.vtrn")));
    EXPECT_TRUE(windowOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTranslationFile,
    ::testing::Values(
        BadFileCase{"LastTranslationNotClosed",
                    translationFile("%%TopicTitle:Welcome\r%%Translation:Bienvenue\r%%---\r"
                                    "%%TopicTitle:Details\r%%Translation:Détails\r"),
                    QStringLiteral("Invalid Translation File\r\rNo \"%%\" follows the translation that starts on "
                                   "line 7. Nothing was written.")},
        BadFileCase{"KeyWithoutTranslationLine", translationFile("\n%%TopicTitle:Welcome\n%%TopicBody:x\n"),
                    QStringLiteral("Invalid Translation File\r\rNo \"%%Translation:\" follows the entry that starts "
                                   "on line 3. Nothing was written.")},
        BadFileCase{"NoHeader", QByteArray("%%TopicTitle:Welcome\r%%Translation:x\r%%---\r"),
                    QStringLiteral("Invalid File Format\r\rThe Translation file must be saved with Unicode-8 encoding "
                                   "and contain the text, Veltorine Language Translation, in the first line.")},
        BadFileCase{"Utf16", QByteArray::fromRawData("V\0e\0l\0", 6) + QByteArray("\0", 1),
                    QStringLiteral("Invalid File Format\r\rThe Translation file must be saved with Unicode-8 encoding "
                                   "and contain the text, Veltorine Language Translation, in the first line.")},
        BadFileCase{"Missing", QByteArray(), QStringLiteral("Translation File Not Found\r\r@Disk/Translation.lang")}),
    [](const auto &info) { return std::string(info.param.name); });

// A translation file that is a FIFO, socket, device or folder is never opened: the import
// stops with the message of a file that cannot be read, and nothing waits for a writer.
class SpecialTranslationFile : public GlossmereTest, public ::testing::WithParamInterface<SpecialFileCase>
{
};

TEST_P(SpecialTranslationFile, IsNotReadAndStopsTheImport)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    const QString path = m_volume.posix(QStringLiteral("Disk/Translation.lang"));
    ASSERT_TRUE(makeSpecialFile(path, GetParam().kind));
    // The watch has to stand before the import starts, or an opening during it would go unnoticed.
    const FifoReaderWatch watch({path});
    importFile();
    EXPECT_EQ(m_messages, QStringList{m_volume.rooted(QStringLiteral("Translation File Not Read\r\r@Disk/Translation.lang"))});
    EXPECT_EQ(watch.opened(), 0) << "the FIFO was opened";
    // The import must not have put an ordinary file in its place either. The message above says
    // "Not Read", while a path with nothing at it gives "Not Found".
    EXPECT_TRUE(isStillSpecial(path, GetParam().kind));
    EXPECT_FALSE(m_volume.exists(QStringLiteral("Disk/Converted Help.vtrn")));
    EXPECT_TRUE(windowOpen());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTranslationFile, ::testing::ValuesIn(kSpecialFileCases), specialFileCaseName);

using ImportTest = GlossmereTest;

TEST_F(ImportTest, FailedWriteKeepsTheOldOutputAndTheWindow)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    m_volume.put(QStringLiteral("Disk/Translation.lang"), translationFile("%%TopicTitle:Welcome\r%%Translation:W\r%%---\r"));
    // An output from an earlier run, with contents that no import could produce, so that any
    // change to it shows.
    m_volume.put(QStringLiteral("Disk/Converted Help.vtrn"), "old");
    {
        // The block limits the write fault to the import. The files above are put on the volume
        // before it begins, and the checks run after it has ended.
        const platform::StreamFaultScope faults(platform::StreamFault::Write);
        importFile();
    }
    EXPECT_EQ(m_messages, QStringList{m_volume.rooted("Help File Not Written\r\r@Disk/Converted Help.vtrn")});
    EXPECT_EQ(m_volume.contentOf(QStringLiteral("Disk/Converted Help.vtrn")), "old");
    // The full listing shows that the failed write left no partial or temporary file beside the
    // old output.
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk")),
              (QStringList{"Converted Help.vtrn", "Help.vtrn", "Translation.lang"}));
    EXPECT_TRUE(windowOpen());
}

// The second topic group names no topic: its entries are dropped, not given to "Welcome".
// The stray "%%" ends the reading; the entry after it is not applied.
TEST_F(ImportTest, UnmatchedGroupsAndAnEarlyStopAreReported)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    m_volume.put(QStringLiteral("Disk/Translation.lang"),
                 translationFile("%%ContentsTitle:Contents\r%%Translation:\r%%---\r"
                                 "%%TopicTitle:Welcome\r%%Translation:Bienvenue\r%%TopicBody:x\r%%Translation:Corps\r"
                                 "%%---\r"
                                 "%%TopicTitle:Nothing like it\r%%Translation:Rien\r%%TopicBody:x\r"
                                 "%%Translation:Not for Welcome\r%%TopicKeyword:k\r%%Translation:Nor this\r%%---\r"
                                 "%%ActionTitle:No such action\r%%Translation:\r%%ActionMacOSXEdit1:x\r"
                                 "%%Translation:Lost\r%%---\r"
                                 "%%TopicTitle:Details\r%%Translation:Détails 100%% sûr\r"
                                 "%%TopicBody:x\r%%Translation:Never read\r%%---\r"));
    importFile();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], QStringLiteral("Help File Updated\r\rTranslation strings have been applied to help file.\r"
                                            "2 entry groups matched no text and were not applied.\r"
                                            "Reading stopped at line 24: a \"%%\" inside a text ends the file. "
                                            "Entries after it were not applied."));
    const auto doc = readConverted();
    EXPECT_EQ(doc->fTopicTitle[1], "Bienvenue");
    EXPECT_EQ(doc->fTopicBody[1].text(), "Corps");
    // The keyword and the body of the unmatched group must not fall to the topic found before it,
    // so "Welcome" keeps "start" and has "Corps" from its own group.
    EXPECT_EQ(doc->fTopicKeywords[1][1], "start");
    // The text before the stray marker is still applied, so the title ends at "100". The body
    // entry after it is never reached, and the old body stays.
    EXPECT_EQ(doc->fTopicTitle[2], QStringLiteral("Détails 100"));
    EXPECT_EQ(doc->fTopicBody[2].text(), QStringLiteral("More text about café"));
    EXPECT_EQ(doc->fActionMacOSXEdit1[1], "http://example.com/macosx");
    // An empty translation leaves a window title as it was.
    EXPECT_EQ(doc->fCustomTitles, "Contents v4$|~Index$|~Search");
}

// A file a translator saved with LF or CR LF line ends: the texts reach the document with
// CR between their lines, the break the viewer draws.
TEST_F(ImportTest, LineBreaksOfAnEditorsSaveBecomeTheDocumentsBreaks)
{
    for (const char *lineEnd : {"\n", "\r\n"}) {
        SCOPED_TRACE(qstrlen(lineEnd));
        putDocument(QStringLiteral("glossmere/version4.vtrn"));
        // The body holds an empty line between "Deux" and "Trois", so that a reader that merges
        // neighbouring breaks would be caught.
        QByteArray entries = "%%TopicTitle:Welcome\r%%Translation:Bienvenue\r%%TopicBody:x\r%%Translation:Un\rDeux\r\rTrois\r"
                             "%%---\r";
        // The replacement does not search what it has just inserted, so each CR becomes one
        // "\r\n". The header added below keeps its CRs, which makes the file one of mixed line
        // ends.
        entries.replace("\r", lineEnd);
        m_volume.put(QStringLiteral("Disk/Translation.lang"), translationFile(entries.constData()));
        importFile();
        const auto doc = readConverted();
        EXPECT_EQ(doc->fTopicTitle[1], "Bienvenue");
        EXPECT_EQ(doc->fTopicBody[1].text(), "Un\rDeux\r\rTrois");
        // The import has ended the program, so the second round needs a new window. After the last
        // round SetUp still has to run, because GoogleTest calls TearDown once more when the test
        // is over.
        TearDown();
        SetUp();
    }
}

struct EarlyStopCase
{
    const char *name;
    const char *entries;
    // The part of the message that varies: the line number and the cause, up to " ends the file".
    QString note;
};

void PrintTo(const EarlyStopCase &c, std::ostream *os) { *os << c.name; }

class EarlyStop : public GlossmereTest, public ::testing::WithParamInterface<EarlyStopCase>
{
};

// The end message names what stopped the reading, so the translator knows what to mend.
TEST_P(EarlyStop, TheEndMessageNamesTheCause)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    // The "Details" entry after the case's text is well formed. If its title changed, the reading
    // would have gone on past the stop.
    m_volume.put(QStringLiteral("Disk/Translation.lang"),
                 translationFile((QByteArray("%%TopicTitle:Welcome\r%%Translation:Bienvenue\r") + GetParam().entries +
                                  "%%TopicTitle:Details\r%%Translation:Never read\r%%---\r")
                                     .constData()));
    importFile();
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("Help File Updated\r\rTranslation strings have been applied to help "
                                                     "file.\rReading stopped at line ") +
                                      GetParam().note + QStringLiteral(" ends the file. Entries after it were not applied.")});
    const auto doc = readConverted();
    EXPECT_EQ(doc->fTopicTitle[1], "Bienvenue");
    EXPECT_EQ(doc->fTopicTitle[2], "Details");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, EarlyStop,
    ::testing::Values(EarlyStopCase{"SecondSeparator", "%%---\r%%---\r", "6: a second separator \"%%---\""},
                      EarlyStopCase{"UnknownKey", "%%---\r%%TopicNote:n\r%%Translation:m\r%%---\r",
                                    "6: the unknown key \"%%TopicNote:\""},
                      EarlyStopCase{"KeyInOtherLetterCase", "%%---\r%%topicbody:x\r%%Translation:m\r%%---\r",
                                    "6: the unknown key \"%%topicbody:\""},
                      EarlyStopCase{"MarkerInsideAText", "%%TopicBody:x\r%%Translation:Plus 10%% off\r%%---\r",
                                    "6: a \"%%\" inside a text"}),
    [](const auto &info) { return std::string(info.param.name); });

struct ConditionCase
{
    const char *name;
    int version;
    // Put into the test document in place of its own "Mac" conditions before the import.
    QByteArray storedName, storedCondition; // as the document holds them
    QByteArray writtenName, writtenCondition;
};

void PrintTo(const ConditionCase &c, std::ostream *os) { *os << c.name; }

class ConditionsThroughTheTool : public GlossmereTest, public ::testing::WithParamInterface<ConditionCase>
{
};

// Condition names and topic conditions stored as hex are written back as stored, letter
// case and all; a version 1 or 2 document's conditions are converted as the viewer writes
// them (lower-case digits read as other letters: "4d" is "m").
TEST_P(ConditionsThroughTheTool, AreWrittenAsTheVersionStoresThem)
{
    const ConditionCase &c = GetParam();
    QByteArray document = readTestData(QStringLiteral("glossmere/version%1.vtrn").arg(c.version));
    // From version 3 on a topic's condition is hex like the condition names; before that it is
    // plain text. "Mac" takes two bytes a letter, the low one first: 4D00, 6100, 6300.
    const QByteArray storedTopic = c.version >= 3 ? "<Condition>4D0061006300</Condition>" : "<Condition>Mac</Condition>";
    // A replacement that finds nothing changes nothing and reports nothing. Without this check the
    // case would then run on the unedited document.
    ASSERT_TRUE(document.contains("Title=\"4D0061006300\"") && document.contains(storedTopic));
    document.replace("Title=\"4D0061006300\"", "Title=\"" + c.storedName + "\"");
    document.replace(storedTopic, "<Condition>" + c.storedCondition + "</Condition>");
    m_volume.put(QStringLiteral("Disk/Help.vtrn"), document);
    // A header with no entries is a valid translation file, so the copy is written with no text
    // translated and the conditions alone are under test.
    m_volume.put(QStringLiteral("Disk/Translation.lang"), translationFile(""));
    importFile();
    ASSERT_EQ(m_messages.size(), 1);

    // The raw bytes are compared because reading the copy back would not show the letter case of
    // the hex digits.
    const QByteArray written = m_volume.contentOf(QStringLiteral("Disk/Converted Help.vtrn"));
    EXPECT_TRUE(written.contains("<Condition Title=\"" + c.writtenName + "\" State=\"true\"/>")) << written.constData();
    EXPECT_TRUE(written.contains("<Condition>" + c.writtenCondition + "</Condition>")) << written.constData();
    // The viewer takes the same conditions from the copy as from the document.
    const auto before = readConverted(QStringLiteral("Disk:Help.vtrn"));
    const auto after = readConverted();
    EXPECT_EQ(after->fConditionalName[1], before->fConditionalName[1]);
    EXPECT_EQ(after->fTopicCondition[1], before->fTopicCondition[1]);
}

// Versions 3 and 4 give back the stored digits, even where the name and the condition differ in
// case. In "Version2Converted" the stored "4d" reads as "m", which is written as 6D, so the name
// becomes "6D0061006300", while the plain "Mac" of the topic becomes "4D0061006300".
INSTANTIATE_TEST_SUITE_P(
    Versions, ConditionsThroughTheTool,
    ::testing::Values(
        ConditionCase{"Version4LowerCaseHex", 4, "4d0061006300", "4d0061006300", "4d0061006300", "4d0061006300"},
        ConditionCase{"Version4MixedCaseHex", 4, "4D0061006300", "4d0061006300", "4D0061006300", "4d0061006300"},
        ConditionCase{"Version3LowerCaseHex", 3, "4d0061006300", "4d0061006300", "4d0061006300", "4d0061006300"},
        ConditionCase{"Version2Converted", 2, "4d0061006300", "Mac", "6D0061006300", "4D0061006300"},
        ConditionCase{"Version1Converted", 1, "4D0061006300", "Mac", "4D0061006300", "4D0061006300"}),
    [](const auto &info) { return std::string(info.param.name); });

// Repeated titles go to their records in file order, and a translation equal to a later
// record's title takes nothing from it.
TEST_F(ImportTest, TitlesFindTheirOwnRecords)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    // "WELCOME" finds "Welcome", so titles match whatever their letter case. The first group turns
    // record 1 into "Details"; the second group, which looks for "Details", must still reach
    // record 2. A search from the top through the changed titles would stop at record 1 and give
    // it the body "B" as well.
    m_volume.put(QStringLiteral("Disk/Translation.lang"),
                 translationFile("%%TopicTitle:WELCOME\r%%Translation:Details\r%%---\r"
                                 "%%TopicTitle:Details\r%%Translation:Welcome\r%%TopicBody:\r%%Translation:B\r%%---\r"));
    importFile();
    const auto doc = readConverted();
    EXPECT_EQ(doc->fTopicTitle[1], "Details");
    EXPECT_EQ(doc->fTopicTitle[2], "Welcome");
    // The body's source in the file is empty and the entry is applied all the same: the title
    // picks the topic, and the sources of the entries under it are not compared.
    EXPECT_EQ(doc->fTopicBody[2].text(), "B");
    EXPECT_EQ(doc->fTopicBody[1].text(), "Hello %B[world] in version 4\rSecond line");
}

// Entries that address no cell of the model are dropped.
TEST_F(ImportTest, EntriesBeyondTheModelAreDropped)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    // The table title has an empty translation, so it picks the table for the cells that follow
    // and keeps its own text. The "Details" title below does the same for its keywords and links.
    QByteArray entries = "%%TableCell:before any table\r%%Translation:dropped\r%%---\r"
                         "%%TableTitle:Prices\r%%Translation:\r";
    for (int i = 0; i < 1100; ++i)
        entries += "%%TableCell:x\r%%Translation:c" + QByteArray::number(i) + "\r";
    entries += "%%---\r%%TopicTitle:Details\r%%Translation:\r";
    for (int i = 0; i < 60; ++i)
        entries += "%%TopicKeyword:k\r%%Translation:k" + QByteArray::number(i) + "\r%%TopicMatchingWord:m\r%%Translation:m\r"
                   "%%TopicTopicTitle:t\r%%Translation:t\r";
    entries += "%%---\r";
    m_volume.put(QStringLiteral("Disk/Translation.lang"), translationFile(entries.constData()));
    importFile();
    ASSERT_EQ(m_messages.size(), 1);
    // Compares the start alone, because notes about entries that were not applied may follow.
    EXPECT_TRUE(m_messages[0].startsWith("Help File Updated")) << m_messages[0].toStdString();
    const auto doc = readConverted();
    ASSERT_TRUE(doc->fTable[1]);
    EXPECT_EQ(doc->fTable[1]->fRowColText(1, 1), "c0");
    // At least five cells come before (2, 3), whether counted by rows or by columns, yet it takes
    // the fifth text, c4. So the import passes over a cell on the way, and texts are not dealt out
    // by grid position alone.
    EXPECT_EQ(doc->fTable[1]->fRowColText(2, 3), "c4");
    // Keyword slots count from 1: k0 goes to slot 1 and k49 to slot 50. The ten keywords after it
    // must not overwrite that slot.
    EXPECT_EQ(doc->fTopicKeywords[2][50], "k49");
    EXPECT_EQ(doc->fTopicLinksMatchingWord[2][50], "m");
}

// Each read starts from a fresh model: the picture of the document picked first does not
// reach the converted copy of another.
TEST_F(ImportTest, NothingOfAnEarlierDocumentLeaksIntoTheOutput)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    // A document with nothing in it but an empty topic list, so anything else found in its copy
    // must come from the document read before.
    m_volume.put(QStringLiteral("Disk/Bare.vtrn"), "<Veltorine><Topics Count=\"0\"/></Veltorine>");
    m_volume.put(QStringLiteral("Disk/Translation.lang"), translationFile(""));
    {
        // Answers the file chooser with the path of the first document. The block ends this
        // responder before the import shows its own box.
        const platform::ResponderScope chooser([this](platform::ModalRun &run) { run.answer(m_volume.posix("Disk/Help.vtrn")); });
        window().SelectHelpBtn.push();
    }
    // Choosing a file reads it at once. Without this check, the count of 0 below would pass even
    // if no picture had ever been loaded.
    EXPECT_EQ(window().document().GetImageCount(), 1);
    importFile(QStringLiteral("Disk:Bare.vtrn"));
    const auto doc = readConverted(QStringLiteral("Disk:Converted Bare.vtrn"));
    EXPECT_FALSE(doc->readFailed());
    EXPECT_EQ(doc->GetImageCount(), 0);
    EXPECT_EQ(doc->fGlobalLinkCount, 0);
    EXPECT_EQ(doc->fRevision, 1);
}

} // namespace
