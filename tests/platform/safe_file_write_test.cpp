#include "platform/binary_stream.h"
#include "platform/safe_file_write.h"
#include "tests/support/temp_volume.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class SafeFileWrite : public ::testing::Test
{
protected:
    QByteArray content() const { return m_disk.contentOf("Disk/doc.txt"); }
    QStringList entries() const { return m_disk.entries("Disk"); }

    TempVolume m_disk;
    platform::FolderItem m_item = platform::FolderItem::volumes().value(0).child("doc.txt");
};

TEST_F(SafeFileWrite, ReplacesTheWholeContentAndKeepsTheModeBits)
{
    ASSERT_EQ(platform::writeFileReplacing(m_item, "old content"), platform::SafeWriteResult::Written);
    ASSERT_EQ(::chmod(QFile::encodeName(m_item.posixPath()).constData(), 0444), 0);
    EXPECT_EQ(platform::writeFileReplacing(m_item, "new"), platform::SafeWriteResult::Written);
    EXPECT_EQ(content(), "new");
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(m_item.posixPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u); // a locked file stays locked, even for root
    EXPECT_EQ(entries(), QStringList{"doc.txt"});
}

TEST_F(SafeFileWrite, AFailedWriteLeavesTheOldFileAndNoLeftovers)
{
    ASSERT_EQ(platform::writeFileReplacing(m_item, "old content"), platform::SafeWriteResult::Written);
    {
        platform::StreamFaultScope fault(platform::StreamFault::Write);
        EXPECT_EQ(platform::writeFileReplacing(m_item, "new"), platform::SafeWriteResult::NotWritten);
    }
    {
        platform::StreamFaultScope fault(platform::StreamFault::Open);
        EXPECT_EQ(platform::writeFileReplacing(m_item, "new"), platform::SafeWriteResult::NotCreated);
    }
    EXPECT_EQ(content(), "old content");
    EXPECT_EQ(entries(), QStringList{"doc.txt"});
    // A path through a regular file has no folder to write in.
    EXPECT_EQ(platform::writeFileReplacing(platform::FolderItem::fromPosixPath(m_item.posixPath() + "/x"), "x"),
              platform::SafeWriteResult::NotCreated);
}

TEST_F(SafeFileWrite, ASaveKilledMidwayLeavesNothingBehind)
{
    ASSERT_EQ(platform::writeFileReplacing(m_item, "old content"), platform::SafeWriteResult::Written);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The file size limit kills the saving process in the middle of its write, as a crash
    // or a power cut would.
    const auto saveBeyondTheSizeLimit = [this] {
        struct rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        platform::writeFileReplacing(m_item, QByteArray(1024 * 1024, 'x'));
        std::_Exit(0);
    };
    EXPECT_EXIT(saveBeyondTheSizeLimit(), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(content(), "old content");
    // Where the file system makes unnamed files, nothing is left at all; elsewhere the next
    // save of the file clears what the killed one left.
    if (platform::BinaryStream::createUnnamed(m_item.parent())) {
        EXPECT_EQ(entries(), QStringList{"doc.txt"});
    }
    ASSERT_EQ(platform::writeFileReplacing(m_item, "next"), platform::SafeWriteResult::Written);
    EXPECT_EQ(entries(), QStringList{"doc.txt"});
}

TEST_F(SafeFileWrite, TheNextSaveRemovesTheTemporariesOfDeadSavesOnly)
{
    // A process that has ended, and one that runs (this one).
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const QString deadPid = QString::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    const QString live = ".doc.txt.vel-" + QString::number(QCoreApplication::applicationPid()) + "-live";
    const QString dead = ".doc.txt.vel-" + deadPid + "-dead";
    const QString otherDocument = ".other.txt.vel-" + deadPid + "-dead";
    for (const QString &name : {live, dead, otherDocument})
        m_disk.put("Disk/" + name, "partial");
    ASSERT_EQ(platform::writeFileReplacing(m_item, "new"), platform::SafeWriteResult::Written);
    EXPECT_EQ(entries(), (QStringList{live, otherDocument, "doc.txt"}));
}

} // namespace
