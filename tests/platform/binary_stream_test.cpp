#include "platform/binary_stream.h"
#include "tests/support/temp_volume.h"

#include <gtest/gtest.h>

namespace {

using platform::BinaryStream;

class BinaryStreamTest : public ::testing::Test
{
protected:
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
    auto out = BinaryStream::create(m_file);
    ASSERT_TRUE(out);
    ASSERT_TRUE(out->write(data));
    out->close();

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
