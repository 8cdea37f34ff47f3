#pragma once

// A host as a plain program writes one: a socket of its own on a channel, requests written
// as they are, replies read whenever they come.
#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class RawHost
{
public:
    RawHost() = default;
    RawHost(const RawHost &) = delete;
    RawHost &operator=(const RawHost &) = delete;
    ~RawHost()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    // False when the channel takes no connection; a full queue holds it back for at most
    // `timeoutMs`.
    bool connectTo(const QString &path, int timeoutMs = 5000)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0)
            return false;
        const timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        ::setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        return ::connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }

    // A server that has refused the connection may have closed it already: what it answered
    // is read all the same.
    void send(const QByteArray &bytes)
    {
        [[maybe_unused]] const ssize_t sent = ::send(m_socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    }
    void send(const platform::AppEvent &event) { send(platform::channel_frames::frame(platform::encodeEvent(event))); }

    // The reply once it has come whole, waiting at most `timeoutMs` for it; none when the
    // connection closed or the time ran out first. Asked again, the same reply.
    std::optional<platform::EventReply> reply(int timeoutMs = 0)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        char chunk[4096];
        while (!m_reply && m_socket >= 0) {
            const std::optional<quint32> length = platform::channel_frames::announcedLength(m_buffer);
            if (length && m_buffer.size() >= 4 + qsizetype(*length)) {
                m_reply = platform::decodeReply(QByteArrayView(m_buffer).sliced(4, *length));
                break;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd ready{m_socket, POLLIN, 0};
            if (::poll(&ready, 1, int(std::max<long long>(left, 0))) <= 0)
                break;
            const ssize_t got = ::recv(m_socket, chunk, sizeof chunk, MSG_DONTWAIT);
            if (got <= 0)
                break;
            m_buffer.append(chunk, got);
        }
        return m_reply;
    }

private:
    int m_socket = -1;
    QByteArray m_buffer;
    std::optional<platform::EventReply> m_reply;
};
