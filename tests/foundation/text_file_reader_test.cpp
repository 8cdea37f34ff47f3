/*
 * Checks how GeneralLib::ReadFromDisk turns a colon-separated path into the bytes of a file, and
 * how such paths are resolved. The fixture sets up a temporary volume and the global settings, and
 * its read helper answers any box and adds the text to m_boxes. On success the text is replaced
 * with line breaks converted; on failure it stays as it was and one box names the path. The last
 * test calls the path functions directly.
 */
#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/path_helpers.h"
#include "foundation/text_file_reader.h"
#include "platform/binary_stream.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_volume.h"

#include <gtest/gtest.h>

namespace {

// A volume "Disk" of our own holding the file Disk:Notes.txt.
class ReadFromDiskTest : public ::testing::Test
{
protected:
    // gCR and the options are global, so they are set anew for each test; otherwise the
    // preferences chosen in one would carry over into the next.
    void SetUp() override
    {
        ASSERT_TRUE(m_disk.mkpath("Disk/Folder"));
        ViewConst::gCR = "\r";
        AppString::gAppOptions = AppOptions{};
    }
    void write(const QByteArray &bytes) { m_disk.put("Disk/Notes.txt", bytes); }

    // Reads the path; a box shown on the way is answered and its text kept.
    bool read(const QString &path, QByteArray &text)
    {
        // The answering object must live through the call, or a box would find nobody to press its
        // button.
        AnsweredBoxes boxes;
        const bool ok = GeneralLib::ReadFromDisk(path, text);
        m_boxes << boxes.texts;
        return ok;
    }

    TempVolume m_disk;
    QStringList m_boxes;
};

TEST_F(ReadFromDiskTest, LineBreaksFollowThePreferences)
{
    struct Case
    {
        bool detect;
        const char *report;
        QByteArray file, text;
    };
    // With detection on, the first break in the file decides and the reported name is ignored;
    // with it off, the name decides, whatever its case. Windows text turns CR LF into CR and drops
    // a lone LF, so a CR LF b LF c becomes a CR b c. Unix text turns each LF into CR, so a CR LF
    // there becomes two CRs. Anything else is left alone, as are bytes outside ASCII.
    const Case cases[] = {
        {true, "", "a\r\nb\nc", "a\rbc"},
        {true, "", "a\nb\r\nc", "a\rb\r\rc"},
        {true, "", "a\rb\nc", "a\rb\nc"},
        {true, "", "abc", "abc"},
        {true, "Unix", "a\rb\nc", "a\rb\nc"},
        {false, "windows", "a\r\nb\nc", "a\rbc"},
        {false, "UNIX", "a\nb\r\nc", "a\rb\r\rc"},
        {false, "", "a\nb", "a\nb"},
        {false, "Macintosh", "a\nb", "a\nb"},
        {false, "Unix", "caf\xC3\xA9\n\xDB", "caf\xC3\xA9\r\xDB"},
        {true, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        write(c.file);
        AppString::gAppOptions.AutoDetectLineEndings = c.detect;
        AppString::gAppOptions.ReportLineEndings = c.report;
        // The old content must be gone even after reading an empty file.
        QByteArray text = "old";
        EXPECT_TRUE(read("Disk:Notes.txt", text));
        EXPECT_EQ(text, c.text);
    }
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(ReadFromDiskTest, FailuresShowOneBoxAndKeepTheText)
{
    write("content");
    struct Case
    {
        QString path;
        QString box;
    };
    const QString unreadable =
        "UNREADABLE FILE.   This file(s) could not be openned.   It may be in use by another application.\r\r";
    // The first three paths find no file, and the folder is found but cannot be read as one, so
    // the message differs.
    const Case cases[] = {
        {"Disk:Missing.txt", "FILE NOT FOUND.  Unable to locate file: @Disk/Missing.txt"},
        {"", "FILE NOT FOUND.  Unable to locate file: "},
        {"NoSuchVolume:Notes.txt", "FILE NOT FOUND.  Unable to locate file: @NoSuchVolume/Notes.txt"},
        {"Disk:Folder", unreadable + "@Disk/Folder"}, // a folder gives no stream
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The read helper appends to m_boxes, so it is emptied for each case; the comparison then
        // also proves that exactly one box came up.
        m_boxes.clear();
        QByteArray text = "kept";
        EXPECT_FALSE(read(c.path, text));
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(m_boxes, QStringList{m_disk.rooted(c.box)});
        EXPECT_EQ(GeneralConst::gConflictType, -1);
    }

    m_boxes.clear();
    // The file exists this time and only opening it fails. The message shows the path with the
    // letter case the caller used, not the case on disk.
    platform::StreamFaultScope fault(platform::StreamFault::Open);
    QByteArray text = "kept";
    EXPECT_FALSE(read("disk:notes.TXT", text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(m_boxes, QStringList{unreadable + m_disk.posix("disk/notes.TXT")});
}

// A FIFO, socket, device or folder is unreadable: message 10029 with the path, and a FIFO
// is never opened, so nothing waits for a writer.
class SpecialFileFromDisk : public ReadFromDiskTest, public ::testing::WithParamInterface<SpecialFileCase>
{
};

TEST_P(SpecialFileFromDisk, IsUnreadable)
{
    const QString path = m_disk.posix(QStringLiteral("Disk/Odd.txt"));
    ASSERT_TRUE(makeSpecialFile(path, GetParam().kind));
    // The watch has to be set up before the read, or an opening of the FIFO would go uncounted.
    const FifoReaderWatch watch({path});
    QByteArray text = "kept";
    EXPECT_FALSE(read(QStringLiteral("Disk:Odd.txt"), text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(m_boxes, QStringList{QStringLiteral("UNREADABLE FILE.   This file(s) could not be openned.   It may be in "
                                                  "use by another application.\r\r") + path});
    EXPECT_EQ(watch.opened(), 0) << "the FIFO was opened";
}

// Makes one separately named test for each entry of kSpecialFileCases.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileFromDisk, ::testing::ValuesIn(kSpecialFileCases), specialFileCaseName);

TEST_F(ReadFromDiskTest, PathTextsResolveFieldByField)
{
    write("x");
    // Names match whatever their case, but the item carries the name as it is on disk.
    const auto notes = GeneralLib::MyGetFolderItem("DISK:notes.txt");
    EXPECT_TRUE(notes.exists());
    EXPECT_EQ(ViewConst::MyAbsolutePath(notes), "Disk:Notes.txt");
    // A folder's path is written with a colon at the end, though it may be looked up with or
    // without one.
    EXPECT_EQ(ViewConst::MyAbsolutePath(GeneralLib::MyGetFolderItem("Disk:Folder:")), "Disk:Folder:");
    EXPECT_EQ(GeneralLib::MyGetFolderItem("Disk:Folder"), GeneralLib::MyGetFolderItem("Disk:Folder:"));
    // A path whose last field does not exist still gives an item, which can be used to create the
    // file. If a folder on the way is absent, or the path starts with a colon, the item is null.
    EXPECT_FALSE(GeneralLib::MyGetFolderItem("Disk:Folder:New.txt").exists());
    EXPECT_FALSE(GeneralLib::MyGetFolderItem("Disk:Folder:New.txt").isNull());
    EXPECT_TRUE(GeneralLib::MyGetFolderItem("Disk:Missing:New.txt").isNull());
    EXPECT_TRUE(GeneralLib::MyGetFolderItem(":Folder:Notes").isNull());
    EXPECT_TRUE(GeneralLib::MyGetFolderItem(":").isNull());
    EXPECT_TRUE(GeneralLib::MyGetFolderItem("").isNull());
    // One field goes to the platform's own lookup: a volume, else the application folder.
    EXPECT_EQ(GeneralLib::MyGetFolderItem("Disk:").name(), "Disk");
    EXPECT_TRUE(ViewConst::FileExists("Disk"));
    EXPECT_FALSE(ViewConst::FileExists("Elsewhere.txt"));
}

} // namespace
