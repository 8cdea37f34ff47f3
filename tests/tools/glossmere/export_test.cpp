/*
 * Exports the texts of a help document to a translation file through the program's window, and
 * checks what happens when that cannot be done. Most tests put a document on the test volume, run
 * the export and compare the boxes shown, the files left and whether the window is still open. A
 * finished export ends the program; a refused or failed one leaves the window for another try and
 * the files as they were. The last test skips the window and builds the text straight from a
 * model.
 */
#include "glossmere_fixture.h"

#include "tests/support/file_kinds.h"

#include <functional>

namespace {

struct ExportCase
{
    const char *name;
    int version;
    // Passed on to the export, and also selects the expected file: version 3 is compared with
    // version3.lang when false and with version3_defaults.lang when true.
    bool defaultStrings;
};

void PrintTo(const ExportCase &c, std::ostream *os) { *os << c.name; }

class ExportGolden : public GlossmereTest, public ::testing::WithParamInterface<ExportCase>
{
};

TEST_P(ExportGolden, WritesEveryTextOfTheDocument)
{
    const ExportCase c = GetParam();
    putDocument(QStringLiteral("glossmere/version%1.vtrn").arg(c.version));
    exportFile(c.defaultStrings);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'|').toStdString();
    EXPECT_EQ(m_ends, QList<int>{0});
    EXPECT_TRUE(window().isClosed());
    // The bytes are compared as written, so a change in line ends or encoding fails here just like
    // a changed text.
    expectGolden(m_volume.contentOf(QStringLiteral("Disk/Translation.lang")),
                 QStringLiteral("glossmere/version%1%2.lang").arg(c.version).arg(c.defaultStrings ? "_defaults" : ""));
}

INSTANTIATE_TEST_SUITE_P(Versions, ExportGolden,
                         ::testing::Values(ExportCase{"Version1", 1, false}, ExportCase{"Version1Defaults", 1, true},
                                           ExportCase{"Version2", 2, false}, ExportCase{"Version2Defaults", 2, true},
                                           ExportCase{"Version3", 3, false}, ExportCase{"Version3Defaults", 3, true},
                                           ExportCase{"Version4", 4, false}, ExportCase{"Version4Defaults", 4, true}),
                         [](const auto &info) { return std::string(info.param.name); });

using ExportTest = GlossmereTest;

TEST_F(ExportTest, ExistingFileIsReplacedOnlyOnYes)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    m_volume.put(QStringLiteral("Disk/Translation.lang"), "old");

    // Answers the replace question of the first export. Both exports use the same window, so "No"
    // must leave it usable.
    m_answer = QStringLiteral("No");
    exportFile(false);
    EXPECT_EQ(m_titles, QStringList{QStringLiteral("Confirmation")});
    // value(0) gives an empty string if no box was shown, so the check fails cleanly where an
    // index would run past the list.
    EXPECT_EQ(m_messages.value(0), QStringLiteral("Replace existing file, Translation.lang?"));
    EXPECT_EQ(m_volume.contentOf(QStringLiteral("Disk/Translation.lang")), "old");
    EXPECT_TRUE(windowOpen());

    m_answer = QStringLiteral("Yes");
    exportFile(false);
    EXPECT_TRUE(m_volume.contentOf(QStringLiteral("Disk/Translation.lang")).startsWith("Veltorine Language Translation\r\r"));
    // A single end for two exports: the one answered "No" recorded none.
    EXPECT_EQ(m_ends, QList<int>{0});
}

TEST_F(ExportTest, FailedWriteKeepsTheOldFileAndTheWindow)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    m_volume.put(QStringLiteral("Disk/Translation.lang"), "old");
    {
        // The fault lasts only for this block, so the file checks below run without it.
        const platform::StreamFaultScope faults(platform::StreamFault::Write);
        exportFile(false);
    }
    // Stops the test before index 1 is read. The first message is the question about replacing the
    // file, the second the failure.
    ASSERT_EQ(m_messages.size(), 2);
    EXPECT_EQ(m_messages[1], m_volume.rooted("Translation File Not Written\r\r@Disk/Translation.lang"));
    EXPECT_EQ(m_volume.contentOf(QStringLiteral("Disk/Translation.lang")), "old");
    // The exact list shows that the failed write left no partial or helper file in the folder.
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk")), (QStringList{"Help.vtrn", "Translation.lang"}));
    EXPECT_TRUE(windowOpen());
}

// Only a regular file the user may write is replaced; the window stays for another try.
TEST_F(ExportTest, ATranslationFileThatMayNotBeReplacedIsLeftAndTheBoxSaysWhy)
{
    const QString file = m_volume.posix(QStringLiteral("Disk/Translation.lang"));
    const struct
    {
        const char *name;
        // Each case prepares the path in its own way and returns whether that worked, so a file
        // that could not be made stops the test instead of passing for a refusal.
        std::function<bool()> make;
        QString message;
    } cases[] = {
        {"a FIFO", [&] { return file_kinds::makeFifo(file); },
         "CANNOT CREATE FILE.\r\rThis file may currently be openned by another application: \r\r"},
        {"write-protected",
         [&] {
             m_volume.put(QStringLiteral("Disk/Translation.lang"), "old");
             // 0444 leaves reading to everyone and writing to no one, so the old file exists but
             // may not be replaced.
             return file_kinds::setMode(file, 0444);
         },
         "Write Permission Denied\r\rYour user account does not have write access to this location:\r\r"},
    };
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    for (const auto &c : cases) {
        // Names the case in any failure of this round, since all rounds share the same checks.
        SCOPED_TRACE(c.name);
        ::unlink(file_kinds::native(file).constData());
        ASSERT_TRUE(c.make());
        // Taken after the file is made, so the comparison below covers only what the export does.
        const QStringList before = file_kinds::snapshot(m_volume.posix(QStringLiteral("Disk")));
        m_messages.clear();
        exportFile(false);
        // Only the last box is compared, so a question shown before it does not matter. Without
        // any box the index is -1, for which value() gives an empty string, and the check fails.
        // `file` is already a full path, so the text needs no rooted().
        EXPECT_EQ(m_messages.value(m_messages.size() - 1), c.message + file);
        EXPECT_EQ(file_kinds::snapshot(m_volume.posix(QStringLiteral("Disk"))), before);
        EXPECT_TRUE(windowOpen());
    }
}

TEST_F(ExportTest, PathThatNamesNoPlaceIsReported)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"));
    // No volume called Nowhere is set up, so the document is read normally and only the writing
    // fails.
    run(window().ExportBtn, QStringLiteral("Disk:Help.vtrn"), QStringLiteral("Nowhere:Folder:Translation.lang"));
    EXPECT_EQ(m_messages, QStringList{m_volume.rooted("Translation File Not Written\r\r@Nowhere/Folder/Translation.lang")});
    EXPECT_TRUE(windowOpen());
}

// Neither the translation nor the document written back could hold what did not fit.
TEST_F(ExportTest, ADocumentBeyondTheModelsRangesIsRefusedByExportAndImport)
{
    // Neither list holds an item: the stated counts, 45 against 40 and 1005 against 1000, are
    // enough to go past the ranges.
    m_volume.put(QStringLiteral("Disk/Help.vtrn"), "<Veltorine><General><Version>4</Version><Conditionals Count=\"45\"/>"
                                                   "</General><Actions Count=\"1005\"/></Veltorine>");
    // Has the header line a translation file begins with, so the import has a file to read and the
    // refusal comes from the document.
    m_volume.put(QStringLiteral("Disk/Import.lang"), "Veltorine Language Translation\r\r");
    const QStringList before = file_kinds::snapshot(m_volume.posix(QStringLiteral("Disk")));
    const QByteArray document = m_volume.contentOf(QStringLiteral("Disk/Help.vtrn"));
    run(window().ExportBtn);
    run(window().ImportBtn, QStringLiteral("Disk:Help.vtrn"), QStringLiteral("Disk:Import.lang"));
    const QString refusal = m_volume.rooted(
        "Help File Beyond Ranges\r\rBEYOND RANGES.  This file holds more than a help document can: what did not fit "
        "was left out, and the file is not written over.\r\r@Disk/Help.vtrn\r\r"
        "Conditionals: 45 in the file, 40 kept\rActions: 1,005 in the file, 1,000 kept");
    // Export and import must refuse in the same words, one box each.
    EXPECT_EQ(m_messages, QStringList(2, refusal));
    EXPECT_EQ(file_kinds::snapshot(m_volume.posix(QStringLiteral("Disk"))), before);
    EXPECT_EQ(m_volume.contentOf(QStringLiteral("Disk/Help.vtrn")), document);
    EXPECT_TRUE(windowOpen());
}

TEST_F(ExportTest, MissingOrUnreadableDocumentStopsWithItsPath)
{
    run(window().ExportBtn, QStringLiteral("Disk:Missing.vtrn"));
    m_volume.put(QStringLiteral("Disk/Notes.vtrn"), "not a help document");
    run(window().ExportBtn, QStringLiteral("Disk:Notes.vtrn"));
    // The two faults are told apart: no file at that path is "Not Found", a file that is no help
    // document is "Not Read".
    EXPECT_EQ(m_messages, (QStringList{m_volume.rooted("Help File Not Found\r\r@Disk/Missing.vtrn"),
                                       m_volume.rooted("Help File Not Read\r\r@Disk/Notes.vtrn")}));
    EXPECT_FALSE(m_volume.exists(QStringLiteral("Disk/Translation.lang")));
    EXPECT_TRUE(windowOpen());
}

// Links and keywords end at the first empty cell; every action and table up to its count is
// written, however empty.
TEST_F(ExportTest, CellsStopAtTheFirstEmptyOne)
{
    const auto model = std::make_unique<HelpDocument>();
    HelpDocument &doc = *model;
    // Topics and their cells are counted from 1 here, so topic 1 is the only one.
    doc.fTopicCount = 1;
    doc.fTopicTitle[1] = QStringLiteral("T");
    doc.fTopicKeywords[1][1] = QStringLiteral("one");
    doc.fTopicKeywords[1][2] = QStringLiteral("two");
    // Cell 3 stays empty, so the keywords end after "two" and "four" must not appear in the text.
    doc.fTopicKeywords[1][4] = QStringLiteral("four");
    // Cell 1 is empty, so this topic's links end before they start and no link line is expected.
    doc.fTopicLinksMatchingWord[1][2] = QStringLiteral("behind an empty cell");
    // The action is left without texts, yet its title and all eight edit lines are expected, each
    // with an empty value.
    doc.fActionCount = 1;
    doc.fCustomTitles = QStringLiteral("C");
    const QString text = TranslationFileText(doc, false);
    EXPECT_EQ(text, QStringLiteral("Veltorine Language Translation\r\r"
                                   "%%ContentsTitle:C\r%%Translation:\r%%IndexTitle:\r%%Translation:\r"
                                   "%%TypeSearchTextTitle:\r%%Translation:\r%%---\r"
                                   "%%ActionTitle:\r%%Translation:\r"
                                   "%%ActionMacOSXEdit1:\r%%Translation:\r%%ActionMacOSXEdit2:\r%%Translation:\r"
                                   "%%ActionMacOSXEdit3:\r%%Translation:\r%%ActionMacOSXEdit4:\r%%Translation:\r"
                                   "%%ActionWindowsEdit1:\r%%Translation:\r%%ActionWindowsEdit2:\r%%Translation:\r"
                                   "%%ActionWindowsEdit3:\r%%Translation:\r%%ActionWindowsEdit4:\r%%Translation:\r"
                                   "%%---\r"
                                   "%%TopicTitle:T\r%%Translation:\r%%TopicBody:\r%%Translation:\r"
                                   "%%TopicKeyword:one\r%%Translation:\r%%TopicKeyword:two\r%%Translation:\r%%---\r"));
}

} // namespace
