// The sending end of the event channel. It waits in a local event loop that a timer always
// ends, so neither a vanished peer nor a silent one can hang the sender.
#include "platform/event_channel.h"
#include "platform/deferred_requests.h"
#include "platform/event_channel_frames.h"
#include "platform/event_sender.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

enum class Wait { Connected, Reply };

// Runs the exchange on the socket; the result tells how far it got.
SendResult exchange(const QString &creatorCode, const QByteArray &message, Wait until, int timeoutMs)
{
    SendResult result{SendStatus::NotRunning, {}};
    const QString path = eventChannelPath(creatorCode);
    if (path.isEmpty() || !QCoreApplication::instance())
        return result;

    // A request deferred meanwhile does not run inside this wait.
    const ReplyWaitHold hold;
    QLocalSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QByteArray buffer;
    bool connected = false;
    // A peer with no room answers and closes at once, maybe before the event is written: the
    // toolkit, failing to write, then drops the connection with the answer unread. A
    // descriptor of its own on the connection keeps that answer for reading.
    int kept = -1;

    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::connected, &loop, [&] {
        connected = true;
        if (until == Wait::Connected) {
            loop.quit();
            return;
        }
        kept = ::fcntl(int(socket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        // Out at once: the event is queued on the connection before the server can take it,
        // so a server with no room for it can only answer, never close on an event half sent.
        socket.write(channel_frames::frame(message));
        socket.flush();
    });
    // True once the buffer holds a whole reply, or one that cannot be taken.
    const auto replyComplete = [&] {
        const std::optional<quint32> length = channel_frames::announcedLength(buffer);
        if (!length)
            return false;
        if (*length > quint32(kMaxEventMessageBytes))
            return true;
        if (buffer.size() < 4 + qsizetype(*length))
            return false;
        if (std::optional<EventReply> reply = decodeReply(QByteArrayView(buffer).sliced(4, *length)))
            result = {SendStatus::Replied, *reply};
        return true;
    };
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        buffer += socket.readAll();
        if (replyComplete())
            loop.quit();
    });

    timer.start(timeoutMs);
    socket.connectToServer(path);
    // Connecting may succeed or fail at once, before a loop could see it.
    const bool done = socket.state() == QLocalSocket::UnconnectedState || (until == Wait::Connected && connected);
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A reply that came with the closing of the connection: what the toolkit still holds,
    // then what it never read.
    if (until == Wait::Reply && result.status != SendStatus::Replied && connected) {
        // A toolkit socket that has given up is closed beneath the open local socket.
        if (socket.bytesAvailable() > 0)
            buffer += socket.readAll();
        char chunk[4096];
        ssize_t got = 0;
        while (!replyComplete() && kept >= 0 && buffer.size() < 4 + kMaxEventMessageBytes &&
               (got = ::recv(kept, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
            buffer.append(chunk, qsizetype(got));
    }
    if (kept >= 0)
        ::close(kept);

    if (result.status == SendStatus::Replied)
        return result;
    if (connected)
        result.status = until == Wait::Connected ? SendStatus::Replied : SendStatus::NoReply;
    // Left unanswered, a server still waiting at the other end sees the connection close.
    socket.abort();
    return result;
}

} // namespace

SendResult sendAppEvent(const QString &creatorCode, const AppEvent &event, int timeoutMs)
{
    if (const AppEventSender &sender = detail::replacedAppEventSender())
        return sender(creatorCode, event, timeoutMs);
    const QByteArray message = encodeEvent(event);
    if (message.isEmpty())
        return {SendStatus::NotSent, {}};
    return exchange(creatorCode, message, Wait::Reply, timeoutMs);
}

bool isProgramRunning(const QString &creatorCode, int timeoutMs)
{
    return exchange(creatorCode, {}, Wait::Connected, timeoutMs).status == SendStatus::Replied;
}

AppEvent openDocumentEvent(const QString &posixPath)
{
    return AppEvent{QStringLiteral("aevt"), QStringLiteral("odoc"), {{kDirectObject, kFileType, posixPath}}, {}};
}

} // namespace platform
