#pragma once

#include "platform/folder_item.h"

#include <QByteArray>
#include <QFile>
#include <memory>

namespace platform {

// Faults tests can switch on: CI runs as root, so a read-only file does not fail there.
enum class StreamFault : unsigned {
    None = 0,
    Open = 1u << 0,   // every open and create fails
    Read = 1u << 1,   // every read gives nothing
    Write = 1u << 2,  // every write fails
};

class StreamFaultScope
{
public:
    explicit StreamFaultScope(StreamFault faults);
    ~StreamFaultScope();
    StreamFaultScope(const StreamFaultScope &) = delete;
    StreamFaultScope &operator=(const StreamFaultScope &) = delete;

private:
    unsigned m_previous;
};

// A byte stream on one file, positioned from 0.
class BinaryStream
{
public:
    enum class Mode { Read, ReadWrite };

    // None when the item is not an existing regular file (also through links) or cannot be
    // opened in that mode: a FIFO, socket, device or folder is never opened.
    static std::unique_ptr<BinaryStream> open(const FolderItem &item, Mode mode);
    // Creates the file, or empties an existing regular one, for reading and writing; none
    // where anything else is in its place.
    static std::unique_ptr<BinaryStream> create(const FolderItem &item);
    // A new file in the folder that has no name yet, so a process killed while filling it
    // leaves nothing behind; giveName() puts it in the folder. None where the file system
    // cannot make one.
    static std::unique_ptr<BinaryStream> createUnnamed(const FolderItem &folder);
    // Links an unnamed file under a new name in its folder; false when the name exists.
    bool giveName(const QString &posixPath);
    // Flushes and forces the content to the disk.
    bool sync();

    qint64 length() const;
    qint64 position() const;
    void setPosition(qint64 position);
    bool atEnd() const;

    QByteArray read(qint64 count);
    QByteArray readAll();
    bool write(const QByteArray &bytes); // false when not every byte was written
    bool flush();
    void close();

    // Cuts or extends the file, e.g. after writing back less than it held.
    bool setLength(qint64 length);

    bool isReadWrite() const { return m_mode == Mode::ReadWrite; }

private:
    explicit BinaryStream(Mode mode) : m_mode(mode) {}
    // Takes over an open descriptor, closing it when it cannot.
    static std::unique_ptr<BinaryStream> adopt(int fd, Mode mode);
    QFile m_file;
    Mode m_mode;
};

} // namespace platform
