// The receiving end of the event channel. Events are served one at a time per connection:
// a handler may run a modal loop, or postpone its reply; meanwhile the connection's later
// messages wait and its peer may go.
#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"
#include "platform/event_channel_listener.h"
#include "platform/event_channel_peer.h"

#include <QLocalSocket>
#include <QPointer>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// What a peer may have waiting while its current event is served.
constexpr qsizetype kMaxBuffered = 2 * (kMaxEventMessageBytes + 4);

struct Connection
{
    QPointer<QLocalSocket> socket;
    QByteArray buffer;
    bool busy = false;    // a handler serves one of its events, or its reply is owed
    bool owed = false;    // a handler postponed the reply to its last event
    bool closing = false; // nothing more is read
    bool gone = false;    // the peer disconnected
    bool released = false;
    bool ownProcess = false; // the peer is this program itself
    bool counted = true;     // among the open connections
};

// The reply leaves at once: an event that ends the program (a quit command) is answered
// before the event loop that would write it stops. A peer that has gone gets nothing.
void send(Connection &c, const EventReply &reply)
{
    if (!c.socket || c.socket->state() != QLocalSocket::ConnectedState)
        return;
    c.socket->write(channel_frames::frame(encodeReply(reply)));
    c.socket->flush();
}

// Says why, then closes once the reply is out: after a bad length the stream cannot be
// followed any further.
void refuseAndClose(Connection &c, const QString &why)
{
    send(c, EventReply{false, why});
    c.closing = true;
    c.buffer.clear();
    if (c.socket)
        c.socket->disconnectFromServer();
}

// A connection there is no room for is told why and closed before anything it sent is read:
// the reply has a new connection's room to itself.
void refuseConnection(int descriptor, const QString &why)
{
    const QByteArray reply = channel_frames::frame(encodeReply(EventReply{false, why}));
    [[maybe_unused]] const ssize_t sent =
        ::send(descriptor, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    // A socket closed with what its peer sent still unread resets the peer, which may then
    // drop the reply unread: what has come is read away first.
    char sink[4096];
    for (int round = 0; round < 64 && ::recv(descriptor, sink, sizeof sink, MSG_DONTWAIT) > 0; ++round) {
    }
    ::close(descriptor);
}

// What the peer has sent so far, without waiting: at most what a connection may have waiting,
// and a byte more, so that an excess is seen.
QByteArray sentSoFar(int descriptor)
{
    QByteArray bytes;
    char chunk[16384];
    while (bytes.size() <= kMaxBuffered) {
        const ssize_t got = ::recv(descriptor, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got <= 0)
            break;
        bytes.append(chunk, got);
    }
    return bytes;
}

// A socket goes only once no handler serves it. A handler's modal run may see the peer go;
// the read notification that called the handler still uses the socket when it returns.
void releaseWhenIdle(Connection &c)
{
    if (!c.gone || c.busy || c.released || !c.socket)
        return;
    c.released = true;
    c.socket->deleteLater();
}

} // namespace

struct EventChannelServer::Private
{
    // The reply to an event of the connection, whenever it is given. A connection lives only
    // as long as its socket, and the sockets only as long as the server: a reply given after
    // either has gone is dropped.
    EventReplyHandle replyHandle(const std::shared_ptr<Connection> &connection)
    {
        return EventReplyHandle([this, weak = std::weak_ptr<Connection>(connection)](const EventReply &reply) {
            const std::shared_ptr<Connection> connection = weak.lock();
            if (!connection)
                return;
            Connection &c = *connection;
            send(c, reply);
            if (!c.owed)
                return;
            c.owed = false;
            c.busy = false;
            releaseWhenIdle(c);
            // What the peer sent meanwhile is served from the event loop, not inside the
            // code that gave the reply.
            if (c.socket)
                QMetaObject::invokeMethod(
                    c.socket, [this, weak] {
                        if (const std::shared_ptr<Connection> waiting = weak.lock())
                            receive(waiting);
                    },
                    Qt::QueuedConnection);
        });
    }

    EventChannelServer *owner = nullptr;
    QString creatorCode;
    QString error;
    int openConnections = 0;
    std::unique_ptr<EventChannelListener> listener;
    // Declared last, so the sockets go before anything their handlers use.
    QObject sockets;

    void take(int descriptor, bool roomLeft)
    {
        const std::optional<uint> peer = peerUserId(descriptor);
        if (!peer || *peer != currentUserId()) {
            ::close(descriptor);
            return;
        }
        // Each waiting host holds a descriptor: past the bound, or with the program short of
        // descriptors, one more would take what the program needs for its own files.
        if (!roomLeft || openConnections >= kMaxHostConnections) {
            refuseConnection(descriptor, QStringLiteral("too many connections at once"));
            return;
        }
        // A request that came with the connection is served as it is taken, not a pass of the
        // event loop later: a host's first answer does not wait for the window's paint.
        const QByteArray waiting = sentSoFar(descriptor);
        auto *socket = new QLocalSocket(&sockets);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            ::close(descriptor);
            return;
        }
        ++openConnections;
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        // Told by the kernel as the user is, so a document's action cannot pass itself off
        // as a host.
        connection->ownProcess = peerProcessId(descriptor) == currentProcessId();
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, connection] {
            if (connection->counted) {
                connection->counted = false;
                --openConnections;
            }
            connection->gone = true;
            releaseWhenIdle(*connection);
        });
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, connection] { receive(connection); });
        if (!waiting.isEmpty()) {
            connection->buffer = waiting;
            receive(connection);
        }
    }

    void receive(const std::shared_ptr<Connection> &connection)
    {
        Connection &c = *connection;
        if (!c.socket || c.closing || !c.socket->isOpen())
            return;
        c.buffer += c.socket->readAll();
        if (c.buffer.size() > kMaxBuffered) {
            refuseAndClose(c, QStringLiteral("too much sent at once"));
            return;
        }
        if (c.busy)
            return;
        c.busy = true;
        serveWaiting(connection);
        if (c.owed)
            return;
        c.busy = false;
        releaseWhenIdle(c);
    }

    void serveWaiting(const std::shared_ptr<Connection> &connection)
    {
        Connection &c = *connection;
        while (c.socket && !c.closing) {
            const std::optional<quint32> length = channel_frames::announcedLength(c.buffer);
            if (!length)
                return;
            if (*length > quint32(kMaxEventMessageBytes)) {
                refuseAndClose(c, QStringLiteral("message too large"));
                return;
            }
            if (c.buffer.size() < 4 + qsizetype(*length))
                return;
            const QByteArray message = c.buffer.mid(4, *length);
            c.buffer.remove(0, 4 + *length);

            QString why;
            std::optional<AppEvent> event = decodeEvent(message, &why);
            if (!event) {
                send(c, EventReply{false, QStringLiteral("malformed message: ") + why});
                continue;
            }
            event->fromOwnProcess = c.ownProcess;
            EventReplyHandle reply = replyHandle(connection);
            if (owner->onEventWithReply)
                owner->onEventWithReply(*event, reply);
            else if (owner->onEvent)
                owner->onEvent(*event);
            if (reply.isPostponed() && !reply.isGiven()) {
                c.owed = true;
                return;
            }
            reply.give(*event);
        }
    }
};

EventChannelServer::EventChannelServer(const QString &creatorCode) : d(std::make_unique<Private>())
{
    d->owner = this;
    d->creatorCode = creatorCode;
}

EventChannelServer::~EventChannelServer() = default;

bool EventChannelServer::listen()
{
    if (isListening())
        return true;
    const QString path = eventChannelPath(d->creatorCode);
    if (path.isEmpty()) {
        d->error = QStringLiteral("no private folder for the event channel");
        return false;
    }
    // Listening takes the path over whatever is there, so a program that serves it already
    // is asked first; a socket left behind by one that is gone is simply replaced.
    if (isProgramRunning(d->creatorCode)) {
        d->error = QStringLiteral("another program serves this channel");
        return false;
    }
    d->listener = std::make_unique<EventChannelListener>(
        [this](int descriptor, bool roomLeft) { d->take(descriptor, roomLeft); });
    if (d->listener->listen(path, &d->error))
        return true;
    d->listener.reset();
    return false;
}

bool EventChannelServer::isListening() const { return d->listener && d->listener->isListening(); }

QString EventChannelServer::errorString() const { return d->error; }

} // namespace platform
