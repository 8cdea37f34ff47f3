#include "platform/binary_stream.h"

#include "platform/memory.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// A large read goes into memory the process has not touched yet (see supplyPages).
constexpr qint64 kSupplyPagesFrom = 1 << 20;

unsigned g_faults = 0;

bool faulty(StreamFault f)
{
    return (g_faults & static_cast<unsigned>(f)) != 0;
}
} // namespace

StreamFaultScope::StreamFaultScope(StreamFault faults) : m_previous(g_faults)
{
    g_faults |= static_cast<unsigned>(faults);
}

StreamFaultScope::~StreamFaultScope() { g_faults = m_previous; }

BinaryStream::BinaryStream(const QString &posixPath, Mode mode) : m_file(posixPath), m_mode(mode) {}

std::unique_ptr<BinaryStream> BinaryStream::open(const FolderItem &item, Mode mode)
{
    if (item.isNull() || !item.exists() || item.isFolder() || faulty(StreamFault::Open))
        return nullptr;
    std::unique_ptr<BinaryStream> s(new BinaryStream(item.posixPath(), mode));
    const QIODevice::OpenMode qtMode = mode == Mode::Read ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!s->m_file.open(qtMode))
        return nullptr;
    return s;
}

std::unique_ptr<BinaryStream> BinaryStream::create(const FolderItem &item)
{
    if (item.isNull() || item.isFolder() || faulty(StreamFault::Open))
        return nullptr;
    std::unique_ptr<BinaryStream> s(new BinaryStream(item.posixPath(), Mode::ReadWrite));
    if (!s->m_file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return nullptr;
    return s;
}

std::unique_ptr<BinaryStream> BinaryStream::createUnnamed(const FolderItem &folder)
{
    if (!folder.isFolder() || faulty(StreamFault::Open))
        return nullptr;
    const int fd = ::open(QFile::encodeName(folder.posixPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    std::unique_ptr<BinaryStream> s(new BinaryStream(Mode::ReadWrite));
    if (!s->m_file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return s;
}

bool BinaryStream::giveName(const QString &posixPath)
{
    if (!m_file.isOpen() || !m_file.flush())
        return false;
    // Through the process's own view of the descriptor: linking a descriptor directly
    // needs a privilege that an ordinary user lacks.
    const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(m_file.handle());
    return ::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, QFile::encodeName(posixPath).constData(),
                    AT_SYMLINK_FOLLOW) == 0;
}

bool BinaryStream::sync()
{
    return m_mode == Mode::ReadWrite && !faulty(StreamFault::Write) && m_file.flush() && ::fsync(m_file.handle()) == 0;
}

qint64 BinaryStream::length() const { return m_file.size(); }
qint64 BinaryStream::position() const { return m_file.pos(); }
void BinaryStream::setPosition(qint64 position) { m_file.seek(position); }
bool BinaryStream::atEnd() const { return m_file.atEnd(); }

QByteArray BinaryStream::read(qint64 count)
{
    if (faulty(StreamFault::Read) || count <= 0)
        return {};
    if (count < kSupplyPagesFrom)
        return m_file.read(count);
    QByteArray bytes(std::min(count, m_file.size() - m_file.pos()), Qt::Uninitialized);
    if (bytes.isEmpty())
        return bytes;
    supplyPages(bytes.data(), bytes.size());
    const qint64 got = m_file.read(bytes.data(), bytes.size());
    bytes.truncate(std::max<qint64>(got, 0));
    return bytes;
}

QByteArray BinaryStream::readAll()
{
    if (faulty(StreamFault::Read))
        return {};
    return m_file.readAll();
}

bool BinaryStream::write(const QByteArray &bytes)
{
    if (m_mode != Mode::ReadWrite || faulty(StreamFault::Write))
        return false;
    return m_file.write(bytes) == bytes.size();
}

bool BinaryStream::flush()
{
    return m_mode == Mode::ReadWrite && !faulty(StreamFault::Write) && m_file.flush();
}

bool BinaryStream::setLength(qint64 length)
{
    return m_mode == Mode::ReadWrite && !faulty(StreamFault::Write) && m_file.resize(length);
}

void BinaryStream::close() { m_file.close(); }

} // namespace platform
