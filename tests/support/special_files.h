#pragma once

#include "tests/support/file_kinds.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Paths that name something other than a regular file, as an unusual file system or a
// careless host leaves them where a program expects a file.
enum class SpecialFile {
    Fifo,
    Socket,
    Folder,
    LinkToDevice, // a symbolic link to /dev/null
    LinkToFifo,
};

struct SpecialFileCase
{
    const char *name;
    SpecialFile kind;
};

inline void PrintTo(const SpecialFileCase &c, std::ostream *os) { *os << c.name; }

inline const SpecialFileCase kSpecialFileCases[] = {
    {"Fifo", SpecialFile::Fifo},
    {"Socket", SpecialFile::Socket},
    {"Folder", SpecialFile::Folder},
    {"LinkToDevice", SpecialFile::LinkToDevice},
    {"LinkToFifo", SpecialFile::LinkToFifo},
};

inline std::string specialFileCaseName(const ::testing::TestParamInfo<SpecialFileCase> &info)
{
    return info.param.name;
}

// Puts the special file at `posixPath`, where nothing may be yet; false when it cannot be made.
// A link to a FIFO leads to `posixPath` + ".fifo".
inline bool makeSpecialFile(const QString &posixPath, SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::Fifo:
        return file_kinds::makeFifo(posixPath);
    case SpecialFile::Socket:
        return file_kinds::makeSocket(posixPath);
    case SpecialFile::Folder:
        return ::mkdir(QFile::encodeName(posixPath).constData(), 0700) == 0;
    case SpecialFile::LinkToDevice:
        return file_kinds::makeLink(QStringLiteral("/dev/null"), posixPath);
    case SpecialFile::LinkToFifo:
        return file_kinds::makeFifo(posixPath + QStringLiteral(".fifo")) &&
               file_kinds::makeLink(posixPath + QStringLiteral(".fifo"), posixPath);
    }
    return false;
}

// Whether the path still names what makeSpecialFile put there, and nothing else.
inline bool isStillSpecial(const QString &posixPath, SpecialFile kind)
{
    struct stat info;
    const QByteArray path = QFile::encodeName(posixPath);
    if (::lstat(path.constData(), &info) != 0)
        return false;
    switch (kind) {
    case SpecialFile::Fifo:
        return S_ISFIFO(info.st_mode);
    case SpecialFile::Socket:
        return S_ISSOCK(info.st_mode);
    case SpecialFile::Folder:
        return S_ISDIR(info.st_mode);
    case SpecialFile::LinkToDevice:
    case SpecialFile::LinkToFifo:
        return S_ISLNK(info.st_mode) && ::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode);
    }
    return false;
}

// Notices every reader that opens one of the FIFOs and lets it go: opening a FIFO without a
// writer blocks until one comes, so code that opens it would hang the test. The watch opens
// the FIFO for writing, which succeeds only while a reader has it open, and closes it at
// once, so the reader sees an empty file; `opened()` tells how often that happened, which for
// code that never opens the FIFO is never. Nothing here is timed.
class FifoReaderWatch
{
public:
    // Paths that are not FIFOs (through links) are passed over.
    explicit FifoReaderWatch(const QStringList &paths)
    {
        for (const QString &path : paths) {
            struct stat info;
            if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode))
                m_fifos << path;
        }
        m_thread = std::thread([this] {
            while (!m_stop) {
                for (const QString &fifo : m_fifos) {
                    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        ++m_opened;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~FifoReaderWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    FifoReaderWatch(const FifoReaderWatch &) = delete;
    FifoReaderWatch &operator=(const FifoReaderWatch &) = delete;

    int opened() const { return m_opened; }

private:
    QStringList m_fifos;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_opened = 0;
    std::thread m_thread;
};
