/*
 * Checks ViewConst::WriteToTextFile: the bytes it puts on disk, the question before replacing a
 * file, and what it leaves behind when it cannot write. Each test starts from a temporary volume
 * holding one old report, and the write helper answers the boxes and keeps their texts in
 * m_questions. Failures come in two kinds, a path that leads nowhere, which only returns false,
 * and a file that cannot be written, which also sets gConflictType to -1 and fills gErrorString.
 * In both the disk must look as it did before. Cases that fail reset gConflictType to 0, as it is
 * global.
 */
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/path_helpers.h"
#include "foundation/progress_form.h"
#include "foundation/text_file_writer.h"
#include "platform/binary_stream.h"
#include "platform/folder_item.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/file_kinds.h"
#include "tests/support/temp_volume.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A volume "Disk" of our own holding Disk:Report.txt.
class WriteToTextFileTest : public ::testing::Test
{
protected:
    // Runs before each test, so every test finds the old report again and a CR in gCR, the break
    // used in the texts to be converted.
    void SetUp() override
    {
        ASSERT_TRUE(m_disk.mkpath("Disk/Folder"));
        m_disk.put("Disk/Report.txt", "old report");
        ViewConst::gCR = "\r";
    }

    QByteArray report() const { return m_disk.contentOf("Disk/Report.txt"); }

    // Writes, answering a question with `answer` ("" when none may come) and keeping its text.
    bool write(const QString &text, const QString &path, bool replace, const QString &answer = {})
    {
        // When no question is expected, No is still supplied, so a stray box is closed without
        // replacing anything and then reported by the check below.
        AnsweredBoxes boxes(answer.isEmpty() ? QString("No") : answer);
        const bool written = ViewConst::WriteToTextFile(text, path, "text", "Macintosh", replace);
        m_questions << boxes.texts;
        if (answer.isEmpty()) {
            EXPECT_EQ(boxes.texts, QStringList()) << "unexpected box";
        }
        return written;
    }

    TempVolume m_disk;
    QStringList m_questions;
};

TEST_F(WriteToTextFileTest, ConvertsLineBreaksAsNamed)
{
    struct Case
    {
        const char *lineEnding;
        QByteArray bytes;
    };
    // The texts come in with CR as the break. The names Windows and Unix count in any letter case,
    // and every other name in the table, the empty one included, leaves CR as it is.
    const Case cases[] = {
        {"Windows", "a\r\nb\r\n"}, {"windows", "a\r\nb\r\n"},    {"Unix", "a\nb\n"},
        {"UNIX", "a\nb\n"},        {"Macintosh", "a\rb\r"},       {"", "a\rb\r"},
        {"Other", "a\rb\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lineEnding);
        // The function is called directly because the write helper has a fixed line ending. The
        // QString form replaces an existing file here, and the QByteArray form below creates its
        // file in the first round.
        EXPECT_TRUE(ViewConst::WriteToTextFile(QString("a\rb\r"), "Disk:Report.txt", "text", c.lineEnding, true));
        EXPECT_EQ(report(), c.bytes);
        EXPECT_TRUE(ViewConst::WriteToTextFile(QByteArray("a\rb\r"), "Disk:Folder:New.txt", "text", c.lineEnding, true));
    }
    // A text goes as its UTF-8 bytes, a byte text as it stands.
    EXPECT_TRUE(ViewConst::WriteToTextFile(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "Disk:Report.txt", "text", "Unix", true));
    EXPECT_EQ(report(), "caf\xC3\xA9 \xE2\x82\xAC");
    // A lone 0xDB is not valid UTF-8, so it would not survive a detour through QString. Only the
    // line break may change in a byte text.
    EXPECT_TRUE(ViewConst::WriteToTextFile(QByteArray("\xDB\r"), "Disk:Report.txt", "text", "Windows", true));
    EXPECT_EQ(report(), "\xDB\r\n");
    EXPECT_EQ(GeneralConst::gConflictType, 0);
    EXPECT_EQ(m_disk.entries("Disk"), (QStringList{"Folder", "Report.txt"})); // nothing left beside it
}

TEST_F(WriteToTextFileTest, AsksBeforeReplacingAnExistingFile)
{
    EXPECT_FALSE(write("new", "Disk:Report.txt", false, "No"));
    EXPECT_EQ(report(), "old report");
    EXPECT_EQ(m_questions, QStringList{"Replace existing file, Report.txt?"});

    // The path differs from the name on disk in case only, and must still replace the same file.
    EXPECT_TRUE(write("new", "disk:REPORT.TXT", false, "Yes"));
    EXPECT_EQ(report(), "new");

    // The two earlier questions are cleared away so that the check below sees only this write. A
    // new file needs no permission even with replace off.
    m_questions.clear();
    EXPECT_TRUE(write("fresh", "Disk:Folder:Fresh.txt", false));
    EXPECT_TRUE(m_questions.isEmpty());
}

TEST_F(WriteToTextFileTest, APathToNowhereWritesNothingAndReportsNothing)
{
    // An unknown volume, a folder that does not exist, a file used as a folder, and no path at
    // all. None gives a place to write to, and that counts as nothing done rather than as a failed
    // write.
    for (const QString path : {"Nowhere:Report.txt", "Disk:Missing:Report.txt", "Disk:Report.txt:Inner", ""}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(write("new", path, true));
        EXPECT_EQ(GeneralConst::gConflictType, 0);
    }
    EXPECT_EQ(report(), "old report");
}

TEST_F(WriteToTextFileTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    // 304 characters is more than the 255 bytes that common file systems allow for a name, so the
    // system itself refuses it.
    const QString longName = QString(300, 'n') + ".txt";
    struct Case
    {
        const char *what;
        QString path;
        platform::StreamFault fault;
    };
    // The first two cases force the stream to fail on a good path; the other two use a path the
    // system cannot write to, with no forced fault.
    const Case cases[] = {
        {"creating fails", "Disk:Report.txt", platform::StreamFault::Open},
        {"writing fails", "Disk:Report.txt", platform::StreamFault::Write},
        {"a folder is in the way", "Disk:Folder", platform::StreamFault::None},
        {"the name is too long", "Disk:" + longName, platform::StreamFault::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A progress window is put up so that the test can see the failure take it down:
        // gProgressForm must be null afterwards.
        AppConst::gProgressForm =
            std::make_unique<platform::Window>(platform::Window::Frame::PlainBox, "Progress", 140, 70);
        bool written = true;
        {
            // The block ends the forced fault before the disk is examined, so the checks that
            // follow are not affected by it.
            platform::StreamFaultScope fault(c.fault);
            written = write("new", c.path, true);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(report(), "old report");
        // The listing shows that no half-written or temporary file stays beside the report, also
        // when the failure comes during writing.
        EXPECT_EQ(m_disk.entries("Disk"), (QStringList{"Folder", "Report.txt"}));
        EXPECT_EQ(GeneralConst::gConflictType, -1);
        // The path is copied before the colons are replaced, since QString::replace changes the
        // string it is called on.
        EXPECT_EQ(GeneralConst::gErrorString,
                  "CANNOT CREATE FILE.\r\rThis file may currently be openned by another application: \r\r" +
                      m_disk.posix(QString(c.path).replace(u':', u'/')));
        EXPECT_EQ(AppConst::gProgressForm, nullptr);
        GeneralConst::gConflictType = 0;
    }
}

TEST_F(WriteToTextFileTest, ALockedFileIsWrittenAndStaysLocked)
{
    // Read permission for all and write permission for nobody, which is what locked means here.
    const QFile::Permissions locked = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(m_disk.posix("Disk/Report.txt"), locked));
    EXPECT_TRUE(write("new", "Disk:Report.txt", true));
    EXPECT_EQ(report(), "new");
    const QFile::Permissions after = QFile::permissions(m_disk.posix("Disk/Report.txt"));
    // The new content is in place, so the lock was no obstacle, but the owner must not have gained
    // write permission from it. The next check makes sure that no read permission was lost either.
    EXPECT_FALSE(after & QFile::WriteOwner);
    EXPECT_TRUE((after & locked) == locked);
    QFile::setPermissions(m_disk.posix("Disk/Report.txt"), locked | QFile::WriteOwner);
}

TEST_F(WriteToTextFileTest, AFileReachedThroughALinkIsWrittenInItsPlace)
{
    ASSERT_TRUE(QFile::link(m_disk.posix("Disk/Report.txt"), m_disk.posix("Disk/Folder/Link.txt")));
    EXPECT_TRUE(write("through the link", "Disk:Folder:Link.txt", true));
    // The text must land in the file the link points to, and the link must still be a link;
    // putting a new file in the link's place would fail both checks.
    EXPECT_EQ(report(), "through the link");
    EXPECT_TRUE(QFileInfo(m_disk.posix("Disk/Folder/Link.txt")).isSymLink());
}

TEST_F(WriteToTextFileTest, AFileItMayNotReplaceIsLeftAsItWasAndReported)
{
    const QString cannotCreate = "CANNOT CREATE FILE.\r\rThis file may currently be openned by another application: \r\r";
    const QString denied = "Write Permission Denied\r\rYour user account does not have write access to this location:\r\r";
    struct Case
    {
        const char *what;
        QString path;
        // Sets up the obstacle only when its case comes up, and returns false if that did not
        // work.
        std::function<bool()> make;
        QString message;
        bool superuserOnly = false; // only a superuser can give a file away
    };
    // Each path leads to something that exists but must not be replaced. The path with a NUL is
    // built through QChar so that the NUL stays inside it; cut off there, it would name the
    // existing report, which has to remain untouched.
    const Case cases[] = {
        {"a FIFO", "Disk:Folder:pipe.txt", [this] { return file_kinds::makeFifo(m_disk.posix("Disk/Folder/pipe.txt")); },
         cannotCreate, false},
        {"a locked FIFO", "Disk:Folder:pipe.txt",
         [this] {
             // Mode 0444 makes the FIFO look like the locked file that may be written in another
             // test. The kind of file must decide, not the permissions.
             return file_kinds::makeFifo(m_disk.posix("Disk/Folder/pipe.txt")) &&
                    file_kinds::setMode(m_disk.posix("Disk/Folder/pipe.txt"), 0444);
         },
         cannotCreate, false},
        {"a link to a socket", "Disk:Folder:Link.txt",
         [this] {
             // The link target is relative to the link's own folder, where the socket lies.
             return file_kinds::makeSocket(m_disk.posix("Disk/Folder/socket")) &&
                    file_kinds::makeLink("socket", m_disk.posix("Disk/Folder/Link.txt"));
         },
         cannotCreate, false},
        {"a path with a NUL", "Disk:Report.txt" + QString(QChar(u'\0')) + ".txt", [] { return true; }, cannotCreate, false},
        {"another user's file", "Disk:Folder:Theirs.txt",
         [this] {
             m_disk.put("Disk/Folder/Theirs.txt", "theirs");
             return file_kinds::giveToAnotherUser(m_disk.posix("Disk/Folder/Theirs.txt"));
         },
         denied, true},
        {"another user's locked file", "Disk:Folder:Theirs.txt",
         [this] {
             m_disk.put("Disk/Folder/Theirs.txt", "theirs");
             return file_kinds::setMode(m_disk.posix("Disk/Folder/Theirs.txt"), 0444) &&
                    file_kinds::giveToAnotherUser(m_disk.posix("Disk/Folder/Theirs.txt"));
         },
         denied, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases use the same file name, so the folder is emptied before each one is set
        // up.
        file_kinds::clear(m_disk.posix("Disk/Folder"));
        // Skipped before make is called, because giving a file away would fail for an ordinary
        // user and the assertion would end the whole test.
        if (c.superuserOnly && !file_kinds::isSuperuser())
            continue;
        ASSERT_TRUE(c.make());
        // Taken after the obstacle is in place and compared after the attempt, so both a changed
        // obstacle and a leftover file would show.
        const QStringList before = file_kinds::snapshot(m_disk.posix("Disk"));
        EXPECT_FALSE(write("new", c.path, true));
        EXPECT_EQ(GeneralConst::gConflictType, -1);
        EXPECT_EQ(GeneralConst::gErrorString, c.message + ViewConst::UserPath(c.path));
        EXPECT_EQ(file_kinds::snapshot(m_disk.posix("Disk")), before);
        GeneralConst::gConflictType = 0;
    }
}

} // namespace
