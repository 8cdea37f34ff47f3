/*
 * Checks how path texts with ':' separators are taken apart, matched to real files and folders,
 * and converted to and from the paths a user types and sees. Pure text functions run against
 * tables of inputs and results. Functions that touch the disk run on a temporary volume root, so
 * "Disk:Folder:" names a folder the test has made and results can be checked through its POSIX
 * path. Error boxes and file choosers are answered by responders, as they would otherwise wait for
 * a user. The preferences tests change the application version first, because the file name is
 * derived from it.
 */
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/path_helpers.h"
#include "platform/app_folders.h"
#include "platform/modal.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/home_scope.h"
#include "tests/support/temp_volume.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(PathTexts, PartsOfAPath)
{
    struct Case
    {
        QString path, filePath, fileName, fileExt;
    };
    // The path part runs up to and including the last ':', the name is the rest, so the two always
    // join to the whole. The extension starts at the last '.' of the name alone: "a.b.c" gives
    // ".c", while the dot in "Disk:My.Folder:File" gives nothing. A final dot is an extension by
    // itself, and ".profile" is extension from start to end.
    const Case cases[] = {
        {"Disk:Folder:File.txt", "Disk:Folder:", "File.txt", ".txt"},
        {"File.txt", "", "File.txt", ".txt"},
        {"Disk:Folder:", "Disk:Folder:", "", ""},
        {"Disk:My.Folder:File", "Disk:My.Folder:", "File", ""},
        {"a.b.c", "", "a.b.c", ".c"},
        {"Disk:File.", "Disk:", "File.", "."},
        {"Disk:.profile", "Disk:", ".profile", ".profile"},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(ViewConst::ExtractFilePath(c.path), c.filePath);
        EXPECT_EQ(ViewConst::ExtractFileName(c.path), c.fileName);
        EXPECT_EQ(ViewConst::ExtractFileExt(c.path), c.fileExt);
    }
}

TEST(PathTexts, ChangeFileExtReplacesOnlyTheFileNamesExtension)
{
    struct Case
    {
        QString path, ext, result;
    };
    // The new extension carries its own dot, and an empty one removes the old. Only the last
    // extension goes: "Disk:Manual.old.txt" is cut to "Disk:Manual.old" before ".vtrn" is added. A
    // name without an extension just gets the new one.
    const Case cases[] = {
        {"Disk:Manual.vtrn", "", "Disk:Manual"},
        {"Disk:My.Folder:Manual", ".vtrn", "Disk:My.Folder:Manual.vtrn"},
        {"Disk:Manual.old.txt", ".vtrn", "Disk:Manual.old.vtrn"},
        {"Disk:.profile", ".x", "Disk:.x"},
        {"Manual", ".ini", "Manual.ini"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ViewConst::ChangeFileExt(c.path, c.ext), c.result) << c.path.toStdString();
}

TEST(PathTexts, DropTrailingPathSeparatorRemovesOneOnly)
{
    for (const auto &[before, after] : std::initializer_list<std::pair<QString, QString>>{
             {"Disk:A::", "Disk:A:"}, {"Disk:A", "Disk:A"}, {":", ""}, {"", ""}}) {
        // The function edits its argument in place, so it works on a copy and the input stays
        // available for the failure message.
        QString path = before;
        ViewConst::DropTrailingPathSeparator(path);
        EXPECT_EQ(path, after) << before.toStdString();
    }
}

TEST(PathTexts, DirectoryPathExtractCountsSeparators)
{
    struct Case
    {
        QString path;
        std::int32_t n;
        QString result;
    };
    // Gives the text before the n-th ':', with the end of the text counting as one more separator.
    // "Disk:A:B" has two, so n = 2 gives "Disk:A", n = 3 the whole text and n = 4 nothing. A
    // trailing ':' is kept when the whole is returned, and zero or negative n gives an empty text.
    const Case cases[] = {
        {"Disk:A:B", 1, "Disk"}, {"Disk:A:B", 2, "Disk:A"}, {"Disk:A:B", 3, "Disk:A:B"},
        {"Disk:A:B", 4, ""},     {"Disk:A:B", 0, ""},       {"Disk:A:B", -1, ""},
        {"Disk:A:", 3, "Disk:A:"}, {"Disk:A:", 4, ""},      {"Disk", 1, "Disk"},
        {"", 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ViewConst::DirectoryPathExtract(c.path, c.n), c.result) << c.path.toStdString() << " " << c.n;
}

// Volumes "Disk" and "Other" of our own; Disk holds Folder (with Notes.txt) and Data.txt.
class FileHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_disk.put("Disk/Folder/Notes.txt", "notes");
        m_disk.put("Disk/Data.txt", "data");
        // The expected box texts of the derived fixtures contain "\r\r", which comes from this
        // value.
        ViewConst::gCR = "\r";
    }
    // GoogleTest builds a new fixture object for each test, so every test starts with fresh
    // volumes whatever an earlier one moved or deleted.
    TempVolume m_disk{QStringList{"Disk", "Other"}};
};

TEST_F(FileHelpersTest, PathTextsRoundTripThroughFolderItems)
{
    // A ':' in a file name shows as '/' in the path text, and back.
    m_disk.put("Disk/Folder/Q1: Plans", "x");
    // Made directly on disk with a ':' in its name, since in a path text "A:B" would mean two
    // levels. It is reached as "A/B".
    ASSERT_TRUE(QDir(m_disk.posix("Disk/Folder")).mkdir("A:B"));
    const QString texts[] = {"Disk:", "Disk:Folder:", "Disk:Folder:Notes.txt", "Disk:Folder:Q1/ Plans",
                             "Disk:Folder:A/B:"};
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const platform::FolderItem item = GeneralLib::MyGetFolderItem(text);
        ASSERT_TRUE(item.exists());
        // The way back adds a trailing ':' for folders and none for files, so each text above is
        // written in exactly that form.
        EXPECT_EQ(ViewConst::MyAbsolutePath(item), text);
    }
    EXPECT_EQ(GeneralLib::MyGetFolderItem("Disk:Folder:Q1/ Plans").posixPath(),
              m_disk.posix("Disk/Folder/Q1: Plans"));
    // Letter case is ignored in the lookup, and the item reports the spelling found on disk.
    EXPECT_EQ(GeneralLib::MyGetFolderItem("disk:FOLDER:notes.TXT").posixPath(),
              m_disk.posix("Disk/Folder/Notes.txt"));
}

TEST_F(FileHelpersTest, ExistenceOfFilesAndFolders)
{
    struct Case
    {
        QString path;
        bool file, folder;
    };
    // FileExists is also true for folders, with or without the trailing ':', so telling a file
    // from a folder takes DirectoryExists as well. A path leading through a file, such as
    // "Disk:Data.txt:Inner", is neither.
    const Case cases[] = {
        {"Disk:Folder:Notes.txt", true, false}, {"Disk:Folder", true, true},  {"Disk:Folder:", true, true},
        {"disk:folder", true, true},            {"Disk", true, true},         {"Disk:Missing", false, false},
        {"Nowhere:Folder", false, false},       {"", false, false},           {"Disk:Data.txt:Inner", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(ViewConst::FileExists(c.path), c.file);
        EXPECT_EQ(ViewConst::DirectoryExists(c.path), c.folder);
    }
}

TEST_F(FileHelpersTest, DeleteFileRemovesFilesAndEmptyFoldersOnly)
{
    ViewConst::DeleteFile("Disk:Data.txt");
    EXPECT_FALSE(m_disk.exists("Disk/Data.txt"));
    ViewConst::DeleteFile("Disk:Folder"); // not empty: stays with its content
    EXPECT_EQ(m_disk.contentOf("Disk/Folder/Notes.txt"), "notes");
    // A path on a missing volume does nothing and shows no box; DeleteFile returns no result to
    // check.
    ViewConst::DeleteFile("Nowhere:Data.txt");
    ASSERT_TRUE(QDir(m_disk.posix("Disk")).mkdir("Empty"));
    ViewConst::DeleteFile("Disk:Empty:");
    EXPECT_FALSE(m_disk.exists("Disk/Empty"));
}

TEST_F(FileHelpersTest, RenameFileMovesAndReplaces)
{
    // The target already exists and is replaced: it held "notes" and now holds the "data" of the
    // moved file.
    EXPECT_TRUE(ViewConst::RenameFile("Disk:Data.txt", "Disk:Folder:Notes.txt"));
    EXPECT_EQ(m_disk.contentOf("Disk/Folder/Notes.txt"), "data");
    EXPECT_FALSE(m_disk.exists("Disk/Data.txt"));

    EXPECT_TRUE(ViewConst::RenameFile("Disk:Folder:Notes.txt", "Other:Moved.txt"));
    EXPECT_EQ(m_disk.contentOf("Other/Moved.txt"), "data");

    // A folder moves too, onto an empty folder's place.
    ASSERT_TRUE(QDir(m_disk.posix("Other")).mkdir("Empty"));
    // The trailing ':' of the source makes no difference, and the moved folder takes the target's
    // name instead of landing inside it.
    EXPECT_TRUE(ViewConst::RenameFile("Disk:Folder:", "Other:Empty"));
    EXPECT_TRUE(QFileInfo(m_disk.posix("Other/Empty")).isDir());
    EXPECT_FALSE(m_disk.exists("Disk/Folder"));
}

TEST_F(FileHelpersTest, RenameFileThatCannotMoveKeepsBothFiles)
{
    // A second file in the folder makes a partial move or a lost file show up in the entry lists.
    m_disk.put("Disk/Folder/Inner.txt", "inner");
    struct Case
    {
        QString from, to;
    };
    const Case cases[] = {
        {"Disk:Folder:Notes.txt", "disk:folder:NOTES.TXT"}, // the same path ignoring case
        {"Disk:Missing.txt", "Disk:Folder:Notes.txt"},      // nothing to move
        {"Disk:Data.txt", "Disk:Nowhere:Notes.txt"},        // no place to move to
        {"Disk:Data.txt", "Disk:Folder"},                   // a folder with content is never replaced
        {"Disk:Folder:", "Disk:Folder:Notes.txt"},          // a folder cannot go inside itself
    };
    // The cases share one set of files, as no refused move may change anything. Each pass checks
    // the full state, so the case that did the damage is the one that fails.
    for (const Case &c : cases) {
        SCOPED_TRACE((c.from + " -> " + c.to).toStdString());
        EXPECT_FALSE(ViewConst::RenameFile(c.from, c.to));
        EXPECT_EQ(m_disk.contentOf("Disk/Data.txt"), "data");
        EXPECT_EQ(m_disk.contentOf("Disk/Folder/Notes.txt"), "notes");
        EXPECT_EQ(m_disk.contentOf("Disk/Folder/Inner.txt"), "inner");
        // Whole listings are compared, so a file left behind under a temporary name would fail
        // too.
        EXPECT_EQ(m_disk.entries("Disk/Folder"), (QStringList{"Inner.txt", "Notes.txt"}));
        EXPECT_EQ(m_disk.entries("Disk"), (QStringList{"Data.txt", "Folder"}));
    }
}

// Typed and shown paths against the real root, where they are the paths of this platform.
struct UserPathRow
{
    // Becomes part of the test name, so it must be unique and made of letters and digits.
    const char *name;
    QString typed, pathText, shown;
};

class UserPathsTest : public testing::TestWithParam<UserPathRow>
{};

TEST_P(UserPathsTest, TypedTextGivesThePathTextAndIsShownInThisPlatformsForm)
{
    // Fixes what "~" stands for, so the expected texts do not depend on who runs the test. Nothing
    // needs to exist at these paths.
    const HomeScope home(QStringLiteral("/home/ann"));
    const UserPathRow &row = GetParam();
    EXPECT_EQ(ViewConst::PathFromUser(row.typed), row.pathText);
    // Starts from the table's path text, not from the result above, so the two directions fail
    // independently.
    EXPECT_EQ(ViewConst::UserPath(row.pathText), row.shown);
}

// A typed path with a '/' is tidied and turned into ':' form, and a ':' inside a name becomes '/':
// "/home/ann/a:b.vtrn" gives "home:ann:a/b.vtrn". Texts without a '/', such as "Help.vtrn", "~ann"
// or one already in ':' form, pass unchanged. A trailing '/' survives as a trailing ':' and marks
// a folder.
INSTANTIATE_TEST_SUITE_P(
    PathTexts, UserPathsTest,
    testing::Values(UserPathRow{"Posix", "/home/ann/Help.vtrn", "home:ann:Help.vtrn", "/home/ann/Help.vtrn"},
                    UserPathRow{"ColonForm", "home:ann:Help.vtrn", "home:ann:Help.vtrn", "/home/ann/Help.vtrn"},
                    UserPathRow{"Home", "~/Help.vtrn", "home:ann:Help.vtrn", "/home/ann/Help.vtrn"},
                    UserPathRow{"Folder", "/home/ann/Docs/", "home:ann:Docs:", "/home/ann/Docs/"},
                    UserPathRow{"Blanks", "/home/ann/My Help.vtrn", "home:ann:My Help.vtrn", "/home/ann/My Help.vtrn"},
                    UserPathRow{"ColonInName", "/home/ann/a:b.vtrn", "home:ann:a/b.vtrn", "/home/ann/a:b.vtrn"},
                    UserPathRow{"Untidy", "/home//ann/./x/../Help.vtrn", "home:ann:Help.vtrn", "/home/ann/Help.vtrn"},
                    UserPathRow{"BareName", "Help.vtrn", "Help.vtrn", "Help.vtrn"},
                    UserPathRow{"Empty", "", "", ""},
                    UserPathRow{"TildeWithoutSlash", "~ann", "~ann", "~ann"},
                    UserPathRow{"RootAlone", "/", "/", "/"},
                    // A NUL shows as "\0": the box names the path as typed, not the file it would cut to.
                    UserPathRow{"Nul", QStringLiteral("/home/ann/victim.txt") + QChar(u'\0') + ".vtrn",
                                QStringLiteral("home:ann:victim.txt") + QChar(u'\0') + ".vtrn",
                                "/home/ann/victim.txt\\0.vtrn"},
                    UserPathRow{"NulInABareName", QStringLiteral("a") + QChar(u'\0') + "b",
                                QStringLiteral("a") + QChar(u'\0') + "b", "a\\0b"}),
    [](const testing::TestParamInfo<UserPathRow> &info) { return std::string(info.param.name); });

TEST_F(FileHelpersTest, UserPathsFollowTheVolumeRoot)
{
    m_disk.put("Disk/a:b.vtrn", "x");
    // A real path below the temporary root. The root is dropped from the path text, so the first
    // part is the volume, "Disk".
    const QString typed = m_disk.posix("Disk/a:b.vtrn");
    const QString text = ViewConst::PathFromUser(typed);
    EXPECT_EQ(text, "Disk:a/b.vtrn");
    EXPECT_TRUE(ViewConst::FileExists(text));
    EXPECT_EQ(ViewConst::UserPath(text), typed);
    EXPECT_EQ(ViewConst::UserFileName(text), "a:b.vtrn");
    // Outside the volumes a typed path resolves to nothing and is shown as typed.
    EXPECT_EQ(ViewConst::PathFromUser("/elsewhere/x"), "/elsewhere/x");
    EXPECT_FALSE(ViewConst::FileExists(ViewConst::PathFromUser("/elsewhere/x")));
}

class ForceDirectoriesTest : public FileHelpersTest
{
protected:
    // Runs ForceDirectories, keeping the text of every box it shows.
    QStringList force(const QString &path, bool report)
    {
        // Answers boxes only during this one call. The list is copied out before the object goes,
        // so each call returns just its own texts.
        AnsweredBoxes boxes;
        ViewConst::ForceDirectories(path, report);
        return boxes.texts;
    }
};

TEST_F(ForceDirectoriesTest, MakesEveryMissingFolderFromTheTop)
{
    // A leftover code is planted to show that success resets it to 0.
    GeneralConst::gConflictType = 7;
    // The volume is found despite its lower-case name, and the trailing ':' asks for no further
    // level after Deepest.
    EXPECT_TRUE(force("disk:Folder:New:Deeper:Deepest:", true).isEmpty());
    EXPECT_TRUE(QFileInfo(m_disk.posix("Disk/Folder/New/Deeper/Deepest")).isDir());
    EXPECT_EQ(GeneralConst::gConflictType, 0);
    EXPECT_TRUE(force("Disk:Folder", true).isEmpty()); // already there
    EXPECT_TRUE(force("", true).isEmpty());
}

TEST_F(ForceDirectoriesTest, FailuresAreShownOnlyWhenAskedFor)
{
    struct Case
    {
        QString path;
        QString box;
    };
    // Each text is a catalogue message with the failing place added: the volume name for a missing
    // volume, the platform's path for a file in the way. In "Disk::A" the levels are "Disk", an
    // empty name and "A"; the empty name leaves a gap after "does not exist: ", and the full path
    // follows on its own line.
    const Case cases[] = {
        {"Nowhere:A:B", "VOLUME NOT FOUND.\r\rThis volume does not exist: Nowhere"},
        {"Disk:Data.txt:A", "FILE ALREADY EXISTS.\r\rA file already exists at this path: " + m_disk.posix("Disk/Data.txt")},
        // The empty name of the second level can be no folder at all.
        {"Disk::A", "FOLDER NOT FOUND.\r\rThis folder does not exist: \r\r" + m_disk.posix("Disk//A")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_TRUE(force(c.path, false).isEmpty());
        // Exactly one box: work stops at the first level that fails, although the levels below it
        // are missing too.
        EXPECT_EQ(force(c.path, true), QStringList{c.box});
        // -1 is the code for a ready text, and an error box leaves its code set.
        EXPECT_EQ(GeneralConst::gConflictType, -1);
        // Cleared so that the -1 seen in the next pass must come from that pass.
        GeneralConst::gConflictType = 0;
    }
    EXPECT_EQ(m_disk.entries("Disk"), (QStringList{"Data.txt", "Folder"}));
}

TEST_F(ForceDirectoriesTest, StopsAtAFileInTheWay)
{
    m_disk.put("Disk/Folder/Block", "b");
    // Block is a file, so Deeper is never tried and the box names Block, the level that stopped
    // the work.
    const QStringList boxes = force("Disk:Folder:Block:Deeper", true);
    EXPECT_EQ(boxes, QStringList{"FILE ALREADY EXISTS.\r\rA file already exists at this path: " +
                                 m_disk.posix("Disk/Folder/Block")});
    EXPECT_EQ(m_disk.contentOf("Disk/Folder/Block"), "b");
}

TEST(ApplicationPath, IsTheApplicationFolderWithATrailingSeparator)
{
    const QString path = ViewConst::GetApplicationPath();
    ASSERT_TRUE(path.endsWith(':'));
    // Cleaned so that the two are compared by place and not by how the platform folder happens to
    // be written.
    EXPECT_EQ(GeneralLib::MyGetFolderItem(path).posixPath(), QDir::cleanPath(platform::applicationFolder()));
    EXPECT_TRUE(ViewConst::DirectoryExists(path));
}

// The preferences file lives in the test-mode preferences folder; every test uses a version
// text of its own, so no two runs share a file. The maker's folder stays: tests running at
// the same time may be using it.
class OptionNameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The version belongs to the whole application, so it has to be put back for the tests
        // that follow.
        m_savedVersion = QCoreApplication::applicationVersion();
        // The process id separates test programs running at the same time, and the counter
        // separates tests within one program, giving for example "test-4711-1" and "test-4711-2".
        QCoreApplication::setApplicationVersion(
            QStringLiteral("test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++s_runs));
        m_fileName = QCoreApplication::applicationVersion() + ".ini";
        m_preferences = platform::preferencesFolder();
    }
    void TearDown() override
    {
        // A test may leave the file in either place, or in both after the move test. Removing one
        // that is not there simply returns false.
        QFile::remove(m_preferences + "/Dellwyn Software/" + m_fileName);
        QFile::remove(m_preferences + "/" + m_fileName);
        QCoreApplication::setApplicationVersion(m_savedVersion);
    }

    // Static because each test gets a new fixture object; an ordinary member would start at 0
    // every time and repeat the name.
    static inline int s_runs = 0;
    QString m_savedVersion, m_fileName, m_preferences;
};

TEST_F(OptionNameTest, PlacesTheFileInTheMakersFolder)
{
    ASSERT_FALSE(m_preferences.isEmpty());
    // An ASSERT, so the test ends before GetOptionName can create anything outside the temporary
    // folder.
    ASSERT_TRUE(m_preferences.startsWith(QDir::tempPath())) << "not a test folder: " << m_preferences.toStdString();
    const QString path = ViewConst::GetOptionName();
    const platform::FolderItem folder = platform::FolderItem::fromPosixPath(m_preferences);
    EXPECT_EQ(path, ViewConst::MyAbsolutePath(folder) + "Dellwyn Software:" + m_fileName);
    // Asking for the name is enough to create the folder, so a writer can open the file straight
    // away.
    EXPECT_TRUE(QFileInfo(m_preferences + "/Dellwyn Software").isDir());
    EXPECT_FALSE(ViewConst::FileExists(path)); // the path is given; the file is the writer's
    EXPECT_EQ(GeneralLib::MyGetFolderItem(path).posixPath(), m_preferences + "/Dellwyn Software/" + m_fileName);
}

TEST_F(OptionNameTest, MovesAnOlderFileIntoTheFolder)
{
    {
        // The block closes the file before GetOptionName moves it, so its content is written out
        // by then.
        QFile old(m_preferences + "/" + m_fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("<old/>");
    }
    const QString path = ViewConst::GetOptionName();
    EXPECT_FALSE(QFileInfo::exists(m_preferences + "/" + m_fileName));
    QFile moved(GeneralLib::MyGetFolderItem(path).posixPath());
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "<old/>");

    // A file already in the folder wins; the old one stays where it is.
    {
        QFile old(m_preferences + "/" + m_fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("<older/>");
    }
    // With a file already in place, the call gives the same path and moves nothing, so newer
    // settings are not overwritten by "<older/>".
    EXPECT_EQ(ViewConst::GetOptionName(), path);
    EXPECT_TRUE(QFileInfo::exists(m_preferences + "/" + m_fileName));
}

// Choosers answered as the user would: a POSIX path, or a cancel.
class SelectFileTest : public FileHelpersTest
{
protected:
    // Runs one chooser call and answers it: an empty answer cancels, any other is taken as the
    // chosen POSIX path. The title is read while the chooser is up and stored only if a pointer is
    // given.
    QString select(const std::function<QString()> &call, const QString &answer, QString *title = nullptr)
    {
        platform::ResponderScope responder([&](platform::ModalRun &run) {
            EXPECT_EQ(run.kind(), platform::ModalRun::Kind::ChooseFile);
            if (title)
                *title = run.title();
            if (answer.isEmpty())
                run.cancel();
            else
                run.answer(answer);
        });
        // The responder is still in scope while the call runs. Its lambda holds references to the
        // arguments, which live until this returns.
        return call();
    }
};

TEST_F(SelectFileTest, GivesThePathTextOfTheChosenFile)
{
    // No start folder, an existing one and one that does not exist: the start may not change the
    // result or stop the chooser.
    for (const QString &start : {QString(), QString("Disk:Folder:"), QString("Nowhere:At:All")}) {
        SCOPED_TRACE(start.toStdString());
        QString title;
        const QString notes = m_disk.posix("Disk/Folder/Notes.txt");
        EXPECT_EQ(select([&] { return ViewConst::MySelectFile(start, "text"); }, notes, &title),
                  "Disk:Folder:Notes.txt");
        EXPECT_EQ(title, "Select a file");
        // A cancelled chooser gives an empty text, which callers can tell from any chosen file.
        EXPECT_EQ(select([&] { return ViewConst::MySelectFile(start, "veltorine"); }, QString()), "");
    }
}

TEST_F(SelectFileTest, GivesAnApplicationWithoutTrailingSeparator)
{
    // An application is a folder on disk, and folder texts normally end in ':'. Here the result
    // must be "Disk:Apps:Tool.app" without it.
    ASSERT_TRUE(m_disk.mkpath("Disk/Apps/Tool.app"));
    QString title;
    const QString tool = m_disk.posix("Disk/Apps/Tool.app");
    EXPECT_EQ(select([] { return ViewConst::MySelectApplication("Disk:Apps"); }, tool, &title), "Disk:Apps:Tool.app");
    EXPECT_EQ(title, "Select an Application file");
    // A plain file is accepted as well, even outside the start folder.
    EXPECT_EQ(select([] { return ViewConst::MySelectApplication("Disk:Apps"); }, m_disk.posix("Disk/Data.txt")),
              "Disk:Data.txt");
    EXPECT_EQ(select([] { return ViewConst::MySelectApplication(""); }, QString()), "");
}

} // namespace
