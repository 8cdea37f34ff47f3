// The control file: where it goes, what it holds, how it is replaced and deleted.
#include "probelark_fixture.h"

#include "foundation/line_break.h"
#include "platform/binary_stream.h"
#include "tests/support/file_kinds.h"

#include <QFile>
#include <functional>
#include <ostream>
#include <sys/stat.h>

namespace {

// The file's identity on disk: a file rewritten in place keeps it, a replacement does not.
ino_t inodeOf(const QString &posixPath)
{
    // Gives 0 when the file cannot be examined, so a caller has to rule out 0 before comparing two
    // results.
    struct stat info{};
    return ::stat(QFile::encodeName(posixPath).constData(), &info) == 0 ? info.st_ino : 0;
}

using ControlFileTest = ProbelarkTest;

struct PlaceCase
{
    // Must be unique and fit for a test name, as it is used for one below.
    const char *name;
    const char *application; // "@" stands for the volume root and a "/"
    const char *file; // relative to the volume root
};

void PrintTo(const PlaceCase &c, std::ostream *os) { *os << c.name; }

class ControlFilePlace : public ProbelarkTest, public ::testing::WithParamInterface<PlaceCase>
{
};

// Only the field's text goes in, in MacRoman, without a line end.
TEST_P(ControlFilePlace, GoesIntoTheApplicationsFolder)
{
    // The folder has to be there already: a missing one is not created, as
    // APathThatLeadsNowhereWritesNothing shows.
    ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Disk/Apps")));
    window().CFAppPathEdit.setText(m_volume.rooted(QString::fromLatin1(GetParam().application)));
    // The accented e and the euro sign are each one byte in MacRoman, 8E and DB, but two and three
    // in UTF-8, so a wrong encoding changes the content.
    window().ControlFileDataEdit.setText(QString::fromUtf8("VeltorineFile:Caf\u00e9 \u20ac.vtrn=Intro"));
    window().WriteBtn.push();
    EXPECT_EQ(m_volume.contentOf(QString::fromLatin1(GetParam().file)),
              QByteArray("VeltorineFile:Caf\x8E \xDB.vtrn=Intro"));
    EXPECT_EQ(m_boxes, QStringList());
}

// The last part of the path is dropped and the control file put in the folder that remains:
// "Disk:Apps:VeltorineRT.app" leads to Disk/Apps. The application itself need not exist. A bare
// name has no folder, and the tester's own is used.
INSTANTIATE_TEST_SUITE_P(Cases, ControlFilePlace,
                         ::testing::Values(PlaceCase{"BareName", "VeltorineRT.app", "Disk/Tester/VeltorineControlFile"},
                                           PlaceCase{"FullPath", "Disk:Apps:VeltorineRT.app",
                                                     "Disk/Apps/VeltorineControlFile"},
                                           PlaceCase{"VolumeIgnoringCase", "disk:Apps:Viewer",
                                                     "Disk/Apps/VeltorineControlFile"},
                                           PlaceCase{"ThisPlatformsForm", "@Disk/Apps/VeltorineRT.app",
                                                     "Disk/Apps/VeltorineControlFile"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A viewer in control mode quits when the file is missing: the new content takes the old
// one's place in one step, and nothing else is left in the folder.
TEST_F(ControlFileTest, WritingAgainReplacesTheFileInOneStep)
{
    const QString file = QStringLiteral("Disk/Tester/VeltorineControlFile");
    // Longer than the second text, so that writing over the old bytes without cutting the file
    // would leave a tail.
    window().ControlFileDataEdit.setText(QStringLiteral("VeltorineWindow:Show and a longer command"));
    window().WriteBtn.push();
    const ino_t first = inodeOf(m_volume.posix(file));
    // Rules out the 0 of a failed lookup, which would make the later comparison pass for nothing.
    ASSERT_NE(first, 0u);

    window().ControlFileDataEdit.setText(QStringLiteral("VeltorineTopic:Intro"));
    window().WriteBtn.push();
    EXPECT_EQ(m_volume.contentOf(file), QByteArray("VeltorineTopic:Intro"));
    // A different inode shows that the new content was made as a separate file while the old one
    // still held its place.
    EXPECT_NE(inodeOf(m_volume.posix(file)), first);
    // The listing would also show a temporary file left behind.
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk/Tester")), QStringList{"VeltorineControlFile"});
}

TEST_F(ControlFileTest, AWriteThatFailsKeepsTheOldFileAndSaysSo)
{
    const QString file = QStringLiteral("Disk/Tester/VeltorineControlFile");
    m_volume.put(file, "VeltorineGetFile");
    window().ControlFileDataEdit.setText(QStringLiteral("VeltorineWindow:Quit"));
    {
        // The fault lasts for the push alone, so that the checks after it work on undisturbed
        // files.
        const platform::StreamFaultScope fault(platform::StreamFault::Write);
        window().WriteBtn.push();
    }
    EXPECT_EQ(m_volume.contentOf(file), QByteArray("VeltorineGetFile"));
    EXPECT_EQ(m_boxes, QStringList{"Control File Not Written\r\rVeltorineControlFile"});
}

// Only a regular file the user may write is replaced: a link to a FIFO stays a link, a
// write-protected file keeps its content.
TEST_F(ControlFileTest, AControlFileThatMayNotBeReplacedIsLeftAndTheBoxSaysWhy)
{
    // The expected messages below break their lines with "\r", so the global line break is set to
    // the same.
    ViewConst::gCR = QStringLiteral("\r");
    const QString file = m_volume.posix(QStringLiteral("Disk/Tester/VeltorineControlFile"));
    const struct
    {
        const char *name;
        // Prepares the case when called, not when the table is built, because the folder is
        // cleared before each turn. Returns false if the preparation failed.
        std::function<bool()> make;
        // The message up to the file name, which is added in the comparison.
        QString message;
    } cases[] = {
        {"linked to a FIFO",
         [&] {
             // The link's target is relative, so it is found in the link's own folder.
             return file_kinds::makeFifo(m_volume.posix(QStringLiteral("Disk/Tester/pipe"))) &&
                    file_kinds::makeLink(QStringLiteral("pipe"), file);
         },
         "CANNOT CREATE FILE.\r\rThis file may currently be openned by another application: \r\r"},
        {"write-protected",
         [&] {
             m_volume.put(QStringLiteral("Disk/Tester/VeltorineControlFile"), "VeltorineGetFile");
             return file_kinds::setMode(file, 0444);
         },
         "Write Permission Denied\r\rYour user account does not have write access to this location:\r\r"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left, such as the link that would otherwise occupy the
        // control file's name.
        file_kinds::clear(m_volume.posix(QStringLiteral("Disk/Tester")));
        ASSERT_TRUE(c.make());
        // Taken after the preparation and over the whole disk, so it catches a changed link,
        // content or mode as well as a stray file anywhere on it.
        const QStringList before = file_kinds::snapshot(m_volume.posix(QStringLiteral("Disk")));
        m_boxes.clear();
        window().ControlFileDataEdit.setText(QStringLiteral("VeltorineWindow:Quit"));
        window().WriteBtn.push();
        EXPECT_EQ(m_boxes, QStringList{c.message + QStringLiteral("VeltorineControlFile")});
        EXPECT_EQ(file_kinds::snapshot(m_volume.posix(QStringLiteral("Disk"))), before);
    }
}

// Tries a missing volume, then a missing folder on an existing volume, and finally a delete with
// that second path. All three pass without a box, unlike a write that fails in an existing folder.
TEST_F(ControlFileTest, APathThatLeadsNowhereWritesNothing)
{
    window().CFAppPathEdit.setText(QStringLiteral("NoSuchDisk:Apps:VeltorineRT.app"));
    window().WriteBtn.push();
    window().CFAppPathEdit.setText(QStringLiteral("Disk:Missing:VeltorineRT.app"));
    window().WriteBtn.push();
    window().DeleteBtn.push();
    // Tester alone remains, so the folder Missing was not created on the way to the file.
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk")), QStringList{"Tester"});
    EXPECT_EQ(m_boxes, QStringList());
}

TEST_F(ControlFileTest, DeleteRemovesTheFileAndLeavesTheRest)
{
    m_volume.put(QStringLiteral("Disk/Tester/VeltorineControlFile"), "VeltorineFile:Veltorine.vtrn");
    m_volume.put(QStringLiteral("Disk/Tester/Veltorine.vtrn"), "x");
    window().DeleteBtn.push();
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk/Tester")), QStringList{"Veltorine.vtrn"});
    // The file is already gone; deleting again changes nothing and raises no box.
    window().DeleteBtn.push();
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk/Tester")), QStringList{"Veltorine.vtrn"});
    EXPECT_EQ(m_boxes, QStringList());
}

} // namespace
