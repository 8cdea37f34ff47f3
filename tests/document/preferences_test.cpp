/*
 * Checks how the preferences record is loaded at start-up and saved, against a file on a temporary
 * volume. Both calls work through globals: the fixture points gOptionName at the file and blanks
 * gAppOptions, then a test fills the record or puts bytes, calls WriteOptions or
 * LoadOptionsAtStartUp, and compares the record, the file or the boxes shown. A load that returns
 * nullopt lets the program go on, while a number is its exit code. Two parameterised suites repeat
 * the load over kinds of special file and over small XML fragments.
 */
#include "document/preferences.h"
#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/option_name.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/file_kinds.h"
#include "tests/support/golden.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_volume.h"
#include "xml/kv_xml.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

namespace {

// One file in two spellings: the colon path goes to the code under test, the slash path to the
// volume's helpers.
const QString kPath = QStringLiteral("Disk:Dellwyn Software:1.0.ini");
const QString kPosix = QStringLiteral("Disk/Dellwyn Software/1.0.ini");

// The preferences file Disk:Dellwyn Software:1.0.ini; every global the file touches is
// brought back by the test main.
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without the
        // folder.
        ASSERT_TRUE(m_volume.mkpath("Disk/Dellwyn Software"));
        ViewConst::gCR = QStringLiteral("\r");
        // Tests can share a process, so values left by an earlier one must not pass for the result
        // of this one's load.
        AppString::gAppOptions = AppOptions{};
        GeneralConst::gOptionName = kPath;
    }

    void putFile(const QByteArray &bytes) { m_volume.put(kPosix, bytes); }
    QByteArray file() const { return m_volume.contentOf(kPosix); }

    static AppOptions firstRun()
    {
        // Filled by SetFirstRunOptions itself, so comparing with this record cannot show what the
        // defaults are; the first test checks them as literals too.
        AppOptions options;
        SetFirstRunOptions(options);
        return options;
    }

    // A record in which no field has its blank or first-run value.
    static AppOptions everyFieldSet()
    {
        AppOptions o;
        o.Version = -17;
        o.CodeLineEndings = "Unix";
        // This also makes the saved file break its lines with CR LF, so the round trip reads that
        // form as well.
        o.XMLLineEndings = "Windows";
        // Angle brackets and the ampersand are markup in XML and have to come back unchanged.
        o.PageSetup = "<page size=\"A4\"/> & margins";
        o.GotoWhat = "topic";
        o.LastHelpFileName = "Disk:Help & Co:Guide";
        o.ReportFolder = "Disk:Reports:";
        o.ReportLineEndings = "Unix";
        // The characters ]]> end a CDATA section, so this value would be cut short if it were put
        // into one as it stands.
        o.ProjectFolder = "Disk:Project ]]> end:";
        o.SearchInName = true;
        o.LineEndingRetention = true;
        o.VerifyDeleteUnusedLinkDefinition = true;
        o.VerifyDeleteUnusedImage = true;
        o.VerifyUnusedAction = true;
        o.VerifyDeleteUnusedAction = true;
        o.VerifyUnusedCondition = true;
        o.VerifyUnusedParameter = true;
        o.VerifyUndefinedParameterReference = true;
        o.VerifyUndefinedActionReference = true;
        o.VerifyUndefinedActionTopic = true;
        o.VerifyUnusedTable = true;
        o.VerifyDeleteUnusedTable = true;
        o.VerifyUndefinedTableReference = true;
        o.CopyCellExcludeAction = true;
        o.CopyCellExcludePicture = true;
        o.CopyCellExcludeText = true;
        return o;
    }

    TempVolume m_volume;
};

TEST_F(PreferencesTest, WithoutAFileTheRecordTakesItsFirstRunValues)
{
    // A stale value shows that the load resets the whole record when there is no file, not just
    // the fields that have a default.
    AppString::gAppOptions.LastHelpFileName = "left over";
    EXPECT_EQ(LoadOptionsAtStartUp(), std::nullopt);
    const AppOptions &o = AppString::gAppOptions;
    EXPECT_EQ(o, firstRun());
    EXPECT_EQ(o.Version, 4);
    EXPECT_EQ(o.CodeLineEndings, "Macintosh");
    EXPECT_EQ(o.XMLLineEndings, "Macintosh");
    EXPECT_EQ(o.ReportLineEndings, "Macintosh");
    EXPECT_TRUE(o.FindWholeWords);
    EXPECT_TRUE(o.AutoDetectLineEndings);
    EXPECT_TRUE(o.VerifyUnusedImage);
    EXPECT_TRUE(o.DuplicateGlobalLinkDefinition);
    EXPECT_FALSE(o.VerifyUnusedAction);
    EXPECT_FALSE(o.VerifyDeleteUnusedLinkDefinition);
    EXPECT_TRUE(o.LastHelpFileName.isEmpty());
    EXPECT_TRUE(o.PageSetup.isEmpty());
    // Start-up writes nothing.
    EXPECT_FALSE(m_volume.exists(kPosix));
}

TEST_F(PreferencesTest, TheFirstRunRecordIsWrittenAsTheThirtyEightKeysInOrder)
{
    AppString::gAppOptions = firstRun();
    // An ampersand cannot stand bare in XML text, so the golden file also fixes how a value
    // holding one is written.
    AppString::gAppOptions.LastHelpFileName = "Disk:R&D:Help";
    WriteOptions();
    expectGolden(file(), "document/preferences_first_run.ini");
}

TEST_F(PreferencesTest, TheFileBreaksLinesAsXMLLineEndingsSays)
{
    struct Case { QString name; QByteArray lineBreak; };
    // An empty or unknown name falls back to CR, the same as Macintosh.
    for (const Case &c : {Case{"Windows", "\r\n"}, Case{"Unix", "\n"}, Case{"Macintosh", "\r"},
                          Case{"", "\r"}, Case{"Amiga", "\r"}}) {
        AppString::gAppOptions = firstRun();
        AppString::gAppOptions.XMLLineEndings = c.name;
        WriteOptions();
        // The 38 keys and the opening and closing root tags make 40 lines; the break at the start
        // of the file makes 41.
        const QByteArray bytes = file();
        // The store starts a file with a line break; then one per element line.
        EXPECT_EQ(bytes.count(c.lineBreak), 41) << c.name.toStdString();
        // The count alone would miss a wrong break: where CR is expected, 41 CR LF pairs also hold
        // 41 CRs, but taking those out leaves the LFs behind.
        QByteArray rest = bytes;
        rest.replace(c.lineBreak, "");
        EXPECT_FALSE(rest.contains('\r') || rest.contains('\n')) << c.name.toStdString();
    }
}

TEST_F(PreferencesTest, WrittenThenReadGivesTheSameRecord)
{
    for (const AppOptions &written : {everyFieldSet(), firstRun(), AppOptions{}}) {
        AppString::gAppOptions = written;
        WriteOptions();
        // Without a file the load would fall back to the first-run values, and the firstRun()
        // round would pass though nothing had been written.
        ASSERT_NE(file(), "<missing>");
        EXPECT_EQ(LoadOptionsAtStartUp(), std::nullopt);
        EXPECT_EQ(AppString::gAppOptions, written) << file().toStdString();
    }
}

// A save replaces only a regular file this user may write; a link is left as it was.
TEST_F(PreferencesTest, APreferencesFileThatMayNotBeReplacedIsKeptAndTheSaveSaysWhy)
{
    const QString special = m_volume.posix("Disk/special");
    // Each make sets up one obstacle at the preferences path and tells whether it succeeded. The
    // message is only the start of the expected text; the path is appended in the check.
    const struct
    {
        const char *name;
        std::function<bool()> make;
        QString message;
    } cases[] = {
        // A device of the test's own where this user may make one, else a FIFO.
        {"linked to a special file",
         [&] {
             // The FIFO is tried only when the device cannot be made, and the link only once one
             // of them exists.
             return (file_kinds::makeDevice(special) || file_kinds::makeFifo(special)) &&
                    file_kinds::makeLink(special, m_volume.posix(kPosix));
         },
         "CANNOT CREATE FILE.\r\rThis file may currently be openned by another application: \r\r"},
        {"write-protected",
         [&] {
             putFile("<Preferences/>");
             return file_kinds::setMode(m_volume.posix(kPosix), 0444);
         },
         "Write Permission Denied\r\rYour user account does not have write access to this location:\r\r"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. On the first round there is nothing to remove, so
        // the results are ignored; removing a link takes the link and not its target.
        QFile::remove(special);
        QFile::remove(m_volume.posix(kPosix));
        ASSERT_TRUE(c.make());
        // Taken after the obstacle is in place and before the save, so any change the save makes
        // in the folder shows up in the second snapshot.
        const QStringList before = file_kinds::snapshot(m_volume.posix("Disk"));
        AnsweredBoxes boxes;
        AppString::gAppOptions = firstRun();
        WriteOptions();
        // Comparing the whole list also proves that exactly one box was shown.
        EXPECT_EQ(boxes.texts, QStringList{c.message + m_volume.posix(kPosix)});
        EXPECT_EQ(file_kinds::snapshot(m_volume.posix("Disk")), before);
    }
}

TEST_F(PreferencesTest, AFileThatIsNotPreferencesStopsTheProgramWithExitCodeOne)
{
    // Only the root element's name is wrong. The key inside is one a valid file may hold, so
    // FindWholeWords staying false below shows that nothing was taken from it.
    putFile("<Preferences>\r\t<FindWholeWords>true</FindWholeWords>\r</Preferences>\r");
    AnsweredBoxes boxes;
    EXPECT_EQ(LoadOptionsAtStartUp(), std::optional<int>(1));
    // Fatal, because the next check indexes the first text.
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(
        "INVALID PREFERENCES.\r\rThe specified file does not contain valid preferences for this application.  "
        "Click OK to abort the application.\r\r" + m_volume.posix(kPosix)))
        << boxes.texts[0].toStdString();
    EXPECT_EQ(GeneralConst::gConflictType, -1);
    EXPECT_FALSE(AppString::gAppOptions.FindWholeWords);
}

TEST_F(PreferencesTest, AnEmptyFileLeavesTheBlankRecordAndShowsNothing)
{
    // An empty file is not treated as a missing one: the record stays blank, with FindWholeWords
    // false, where a missing file would give true.
    putFile("");
    EXPECT_EQ(LoadOptionsAtStartUp(), std::nullopt);
    EXPECT_EQ(AppString::gAppOptions, AppOptions{});
}

// A preferences file that is a FIFO, socket, device or folder is not opened: the start goes
// on with the blank record, as for a file that cannot be read, and nothing waits for a writer.
class SpecialPreferencesFile : public PreferencesTest, public ::testing::WithParamInterface<SpecialFileCase>
{
};

TEST_P(SpecialPreferencesFile, IsNotOpened)
{
    const QString path = m_volume.posix(kPosix);
    ASSERT_TRUE(makeSpecialFile(path, GetParam().kind));
    // Set up before the load, so that an opening made by the load is counted.
    const FifoReaderWatch watch({path});
    AnsweredBoxes boxes;
    EXPECT_EQ(LoadOptionsAtStartUp(), std::nullopt);
    // Blank and not first-run values: a special file in the way does not count as a missing file.
    EXPECT_EQ(AppString::gAppOptions, AppOptions{});
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'|').toStdString();
    EXPECT_EQ(watch.opened(), 0) << "the FIFO was opened";
    EXPECT_TRUE(isStillSpecial(path, GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialPreferencesFile, ::testing::ValuesIn(kSpecialFileCases), specialFileCaseName);

struct ReadCase
{
    const char *name;
    const char *children;  // inside the preferences element
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing; the record is built only when the test runs.
    AppOptions (*expected)();
};

// Test names, not bytes, in failure reports.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class PreferencesReadTest : public PreferencesTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(PreferencesReadTest, ReadsOnlyWhatTheFileNames)
{
    // Wraps the fragment in the root element the loader accepts. Keys the fragment leaves out must
    // stay blank and are not filled with first-run values.
    putFile(QByteArray("<VeltorinePreferences>\r") + GetParam().children + "\r</VeltorinePreferences>\r");
    EXPECT_EQ(LoadOptionsAtStartUp(), std::nullopt);
    EXPECT_EQ(AppString::gAppOptions, GetParam().expected());
}

AppOptions findWholeWords()
{
    AppOptions o;
    o.FindWholeWords = true;
    return o;
}

AppOptions blank() { return AppOptions{}; }

const ReadCase kReadCases[] = {
    {"CapitalTrueLeavesEveryOtherFieldBlank", "<FindWholeWords>TRUE</FindWholeWords>", findWholeWords},
    {"KeyNamesIgnoreLetterCase", "<findwholewords>true</findwholewords>", findWholeWords},
    {"OneAndYesAreFalse", "<FindWholeWords>1</FindWholeWords><SearchInName>yes</SearchInName>", blank},
    {"AVersionThatIsNoNumberIsZero", "<Version>four</Version>", blank},
    {"AVersionReadsItsLeadingNumber",
     "<Version> 12abc</Version>",
     [] {
         AppOptions o;
         // The leading space is skipped and reading stops at the first character that is no digit,
         // so " 12abc" gives 12.
         o.Version = 12;
         return o;
     }},
    {"UnknownKeysAreSkipped", "<Colour>red</Colour><FindWholeWords>true</FindWholeWords>", findWholeWords},
    {"TheLastOfTwoKeysWins",
     "<LastHelpFileName>Disk:One</LastHelpFileName><LastHelpFileName>Disk:Two</LastHelpFileName>",
     [] {
         AppOptions o;
         o.LastHelpFileName = "Disk:Two";
         return o;
     }},
    {"DeeperElementsAreIgnored", "<Group><FindWholeWords>true</FindWholeWords></Group>", blank},
    {"CDataKeepsItsContentWithoutMarkers",
     "<ProjectFolder><![CDATA[Disk:R&D <new>:]]></ProjectFolder>",
     [] {
         AppOptions o;
         // Inside CDATA, & and < are ordinary characters, so the value needs no unescaping.
         o.ProjectFolder = "Disk:R&D <new>:";
         return o;
     }},
    {"CRLFBetweenElementsReadsAlike",
     "\r\n\t<XMLLineEndings>Windows</XMLLineEndings>\r\n\t<Version>4</Version>\r\n",
     [] {
         AppOptions o;
         o.XMLLineEndings = "Windows";
         o.Version = 4;
         return o;
     }},
};

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// unique, so a new case needs a name that fits.
INSTANTIATE_TEST_SUITE_P(Keys, PreferencesReadTest, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

} // namespace
