#include "platform/binary_stream.h"

#include "platform/file_kind.h"
#include "platform/memory.h"
#include "platform/side_by_side.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// A large read goes into memory the process has not touched yet.
constexpr qint64 kPiecesFrom = 1 << 20;

unsigned g_faults = 0;

bool faulty(StreamFault f)
{
    return (g_faults & static_cast<unsigned>(f)) != 0;
}

// Reads `size` bytes from `offset` of the file into `data`, in pieces on a few threads. The
// bytes read without a gap from the start.
qint64 readInPieces(int fd, qint64 offset, char *data, qint64 size)
{
    constexpr qint64 kPieceFrom = 4 << 20;
    constexpr qint64 kPage = 4096;
    const qint64 pieces = piecesFor(size, kPieceFrom, 4);
    const qint64 pieceSize = ((size + pieces - 1) / pieces + kPage - 1) / kPage * kPage;
    std::vector<qint64> got(static_cast<std::size_t>(pieces), 0);
    const auto readPiece = [&](qint64 k) {
        const qint64 from = k * pieceSize;
        const qint64 length = std::clamp<qint64>(size - from, 0, pieceSize);
        qint64 done = 0;
        while (done < length) {
            const ssize_t n = ::pread(fd, data + from + done, static_cast<std::size_t>(length - done), offset + from + done);
            if (n <= 0)
                break;
            done += n;
        }
        got[static_cast<std::size_t>(k)] = done;
    };
    sideBySide(pieces, readPiece);
    qint64 total = 0;
    for (qint64 k = 0; k < pieces; ++k) {
        total += got[static_cast<std::size_t>(k)];
        if (got[static_cast<std::size_t>(k)] < std::min(pieceSize, size - k * pieceSize))
            break;
    }
    return total;
}

// Opens the path only where it names a regular file. The open itself never waits (a FIFO
// put in the file's place after the check would otherwise block until a writer comes), and the
// descriptor is judged again, so a file swapped in between is refused as well.
int openRegular(const QString &posixPath, int flags)
{
    const int fd = ::open(QFile::encodeName(posixPath).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

StreamFaultScope::StreamFaultScope(StreamFault faults) : m_previous(g_faults)
{
    g_faults |= static_cast<unsigned>(faults);
}

StreamFaultScope::~StreamFaultScope() { g_faults = m_previous; }

std::unique_ptr<BinaryStream> BinaryStream::open(const FolderItem &item, Mode mode)
{
    if (item.isNull() || faulty(StreamFault::Open) || fileKind(item.posixPath()) != FileKind::Regular)
        return nullptr;
    const int fd = openRegular(item.posixPath(), mode == Mode::Read ? O_RDONLY : O_RDWR);
    return fd < 0 ? nullptr : adopt(fd, mode);
}

std::unique_ptr<BinaryStream> BinaryStream::create(const FolderItem &item)
{
    if (item.isNull() || faulty(StreamFault::Open) || !isStorablePath(item.posixPath()))
        return nullptr;
    // Only a regular file is emptied: a device or a FIFO in its place is left alone.
    const FileKind kind = fileKind(item.posixPath());
    if (kind != FileKind::Regular && kind != FileKind::Missing)
        return nullptr;
    const int fd = openRegular(item.posixPath(), O_RDWR | O_CREAT | O_TRUNC);
    return fd < 0 ? nullptr : adopt(fd, Mode::ReadWrite);
}

std::unique_ptr<BinaryStream> BinaryStream::adopt(int fd, Mode mode)
{
    std::unique_ptr<BinaryStream> s(new BinaryStream(mode));
    const QIODevice::OpenMode qtMode = mode == Mode::Read ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!s->m_file.open(fd, qtMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return s;
}

std::unique_ptr<BinaryStream> BinaryStream::createUnnamed(const FolderItem &folder)
{
    if (!folder.isFolder() || faulty(StreamFault::Open))
        return nullptr;
    const int fd = ::open(QFile::encodeName(folder.posixPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    return fd < 0 ? nullptr : adopt(fd, Mode::ReadWrite);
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
    if (count < kPiecesFrom)
        return m_file.read(count);
    const qint64 start = m_file.pos();
    QByteArray bytes(std::min(count, m_file.size() - start), Qt::Uninitialized);
    if (bytes.isEmpty())
        return bytes;
    // A reader may give the block's pages back as it consumes them, so small pages only, all
    // supplied at once: where the first touch of fresh memory costs more than the read itself
    // (a virtual machine's page tables), that costs less than a fault on each.
    keepSmallPages(bytes.data(), bytes.size());
    supplyPages(bytes.data(), bytes.size());
    const qint64 got = readInPieces(m_file.handle(), start, bytes.data(), bytes.size());
    m_file.seek(start + got);
    bytes.truncate(got);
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
