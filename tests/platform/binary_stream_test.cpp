#include "platform/binary_stream.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_volume.h"

#include <gtest/gtest.h>

namespace {

using platform::BinaryStream;

// A field of the system's account of the memory mapping that holds `address`
// (/proc/self/smaps); empty where it gives none.
QByteArray mappingField(const void *address, const QByteArray &field)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const auto at = reinterpret_cast<quintptr>(address);
    bool inside = false;
    for (QByteArray line = smaps.readLine(); !line.isEmpty(); line = smaps.readLine()) {
        // A mapping starts with its range, "from-to perms ...", and its fields follow.
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        bool fromOk = false;
        bool toOk = false;
        const quintptr from = dash > 0 && space > dash ? line.left(dash).toULongLong(&fromOk, 16) : 0;
        const quintptr to = fromOk ? line.mid(dash + 1, space - dash - 1).toULongLong(&toOk, 16) : 0;
        if (fromOk && toOk)
            inside = from <= at && at < to;
        else if (inside && line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

class BinaryStreamTest : public ::testing::Test
{
protected:
    // The file holds `data` and is closed.
    void writeFile(const QByteArray &data)
    {
        auto out = BinaryStream::create(m_file);
        ASSERT_TRUE(out);
        ASSERT_TRUE(out->write(data));
        out->close();
    }

    TempVolume m_disk;
    platform::FolderItem m_file = platform::FolderItem::volumes().value(0).child("data.bin");
};

TEST_F(BinaryStreamTest, WriteThenReadBack)
{
    auto out = BinaryStream::create(m_file);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->write(QByteArray("hello\0world", 11)));
    EXPECT_EQ(out->length(), 11);
    EXPECT_EQ(out->position(), 11);
    out->close();

    auto in = BinaryStream::open(m_file, BinaryStream::Mode::Read);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->read(5), QByteArray("hello"));
    in->setPosition(6);
    EXPECT_EQ(in->readAll(), QByteArray("world"));
    EXPECT_TRUE(in->atEnd());
    EXPECT_FALSE(in->write("x")); // a read stream writes nothing
}

// A large read is taken in pieces side by side: the bytes are the file's, in order, from the
// stream's position, and the position moves past them; asking for more than is left gives
// what is left.
TEST_F(BinaryStreamTest, LargeReadsGiveTheFileInOrder)
{
    QByteArray data(17 * 1024 * 1024 + 123, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 7 + i / 4096) & 0xFF);
    ASSERT_NO_FATAL_FAILURE(writeFile(data));

    auto in = BinaryStream::open(m_file, BinaryStream::Mode::Read);
    ASSERT_TRUE(in);
    in->setPosition(5);
    const QByteArray middle = in->read(data.size() - 1000);
    EXPECT_TRUE(middle == data.mid(5, data.size() - 1000));
    EXPECT_EQ(in->position(), 5 + data.size() - 1000);
    EXPECT_EQ(in->read(100), data.mid(5 + data.size() - 1000, 100));

    in->setPosition(0);
    const QByteArray whole = in->read(data.size() + (8 << 20));
    EXPECT_EQ(whole.size(), data.size());
    EXPECT_TRUE(whole == data);
    EXPECT_TRUE(in->atEnd());
}

// A reader may give back the pages of a large read it has consumed while it keeps the rest
// (the document reader does so for the bodies it decoded). Held in large pages, they would
// stay in memory, and the system would fill them again while the program sits idle.
TEST_F(BinaryStreamTest, LargeReadsAreNeverHeldInLargePages)
{
    const QByteArray data(9 << 20, 'v');
    ASSERT_NO_FATAL_FAILURE(writeFile(data));

    auto in = BinaryStream::open(m_file, BinaryStream::Mode::Read);
    ASSERT_TRUE(in);
    const QByteArray bytes = in->read(data.size());
    ASSERT_TRUE(bytes == data);
    const QByteArray eligible = mappingField(bytes.constData() + bytes.size() / 2, "THPeligible");
    if (eligible.isEmpty())
        GTEST_SKIP() << "the system does not say which memory may take large pages";
    EXPECT_EQ(eligible, QByteArray("0"));
}

TEST_F(BinaryStreamTest, ReadWriteStreamCanShrinkItsFile)
{
    BinaryStream::create(m_file)->write("0123456789");
    auto rw = BinaryStream::open(m_file, BinaryStream::Mode::ReadWrite);
    ASSERT_TRUE(rw);
    EXPECT_EQ(rw->readAll(), QByteArray("0123456789"));
    rw->setPosition(0);
    EXPECT_TRUE(rw->write("abc"));
    EXPECT_TRUE(rw->setLength(3));
    rw->close();
    EXPECT_EQ(BinaryStream::open(m_file, BinaryStream::Mode::Read)->readAll(), QByteArray("abc"));
}

TEST_F(BinaryStreamTest, OpenFailures)
{
    EXPECT_FALSE(BinaryStream::open(m_file, BinaryStream::Mode::Read)); // does not exist yet
    EXPECT_FALSE(BinaryStream::open(m_file.parent(), BinaryStream::Mode::Read)); // a folder
    EXPECT_FALSE(BinaryStream::open({}, BinaryStream::Mode::Read));
    EXPECT_FALSE(BinaryStream::create(m_file.parent()));
}

TEST_F(BinaryStreamTest, ALinkToARegularFileIsThatFile)
{
    ASSERT_TRUE(BinaryStream::create(m_file)->write("data"));
    const platform::FolderItem link = m_file.parent().child("link.bin");
    ASSERT_TRUE(QFile::link(m_file.posixPath(), link.posixPath()));
    auto rw = BinaryStream::open(link, BinaryStream::Mode::ReadWrite);
    ASSERT_TRUE(rw);
    EXPECT_EQ(rw->readAll(), QByteArray("data"));
    rw->close();
    ASSERT_TRUE(BinaryStream::create(link));
    EXPECT_EQ(BinaryStream::open(m_file, BinaryStream::Mode::Read)->readAll(), QByteArray());
}

// A FIFO, socket, device or folder is neither opened nor emptied: opening a FIFO would wait
// for a writer that never comes, and emptying a device is not a save.
class SpecialFileStream : public BinaryStreamTest, public ::testing::WithParamInterface<SpecialFileCase>
{
};

TEST_P(SpecialFileStream, IsNeverOpenedNorCreated)
{
    const QString path = m_disk.posix(QStringLiteral("Disk/odd"));
    ASSERT_TRUE(makeSpecialFile(path, GetParam().kind));
    const platform::FolderItem item = platform::FolderItem::fromPosixPath(path);
    const FifoReaderWatch watch({path});
    EXPECT_FALSE(BinaryStream::open(item, BinaryStream::Mode::Read));
    EXPECT_FALSE(BinaryStream::open(item, BinaryStream::Mode::ReadWrite));
    EXPECT_FALSE(BinaryStream::create(item));
    EXPECT_EQ(watch.opened(), 0) << "a FIFO was opened";
    EXPECT_TRUE(isStillSpecial(path, GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileStream, ::testing::ValuesIn(kSpecialFileCases), specialFileCaseName);

TEST_F(BinaryStreamTest, FaultSwitchesFailEachStep)
{
    ASSERT_TRUE(BinaryStream::create(m_file)->write("data"));
    {
        platform::StreamFaultScope faults(platform::StreamFault::Open);
        EXPECT_FALSE(BinaryStream::open(m_file, BinaryStream::Mode::Read));
        EXPECT_FALSE(BinaryStream::create(m_file));
    }
    auto rw = BinaryStream::open(m_file, BinaryStream::Mode::ReadWrite);
    ASSERT_TRUE(rw);
    {
        platform::StreamFaultScope faults(platform::StreamFault::Write);
        EXPECT_FALSE(rw->write("more"));
        EXPECT_FALSE(rw->flush());
    }
    {
        platform::StreamFaultScope faults(platform::StreamFault::Read);
        EXPECT_TRUE(rw->readAll().isEmpty());
    }
    rw->setPosition(0);
    EXPECT_EQ(rw->readAll(), QByteArray("data"));
}

} // namespace
