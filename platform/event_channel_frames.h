#pragma once

#include <QByteArray>
#include <QtEndian>
#include <optional>

namespace platform::channel_frames {

// On the socket each message goes as its 32-bit big-endian length, then its bytes.
inline QByteArray frame(const QByteArray &message)
{
    char length[4];
    qToBigEndian(quint32(message.size()), length);
    return QByteArray(length, 4) + message;
}

// The length the buffer's next frame announces; none until its four bytes are there.
inline std::optional<quint32> announcedLength(const QByteArray &buffer)
{
    if (buffer.size() < 4)
        return std::nullopt;
    return qFromBigEndian<quint32>(buffer.constData());
}

} // namespace platform::channel_frames
