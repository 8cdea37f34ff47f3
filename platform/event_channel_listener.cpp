// A connection that cannot be accepted stays in the socket's queue and keeps it readable, so
// the listener neither gives up on it nor spins on it: a descriptor kept in reserve lets it
// take the connection and hand it over for refusal; without one it waits a moment.
#include "platform/event_channel_listener.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// Descriptors kept free for the program's own files once host connections take the rest.
constexpr rlim_t kSpareDescriptors = 32;
// How often the listener makes sure its socket file is still there.
constexpr int kChannelCheckMs = 1000;
// The pause before accepting again when no descriptor at all could be had.
constexpr int kAcceptRetryMs = 100;
// Connections taken in one turn of the event loop. Hosts that reconnect as soon as they are
// answered keep the queue full: the loop must come back to count out the connections they
// left, to serve the others and to let the window paint and take input.
constexpr int kAcceptsPerTurn = 16;

bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool listensAt(const QByteArray &path)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const int connected = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    // A queue that is full still has its listener.
    const bool listens = connected == 0 || errno == EAGAIN;
    ::close(socket);
    return listens;
}

struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
};

QString kindOfFile(mode_t mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a regular file");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("a special file");
}

// Another program's file at the path may be what it relies on, and a socket someone listens
// at is another program's channel: only nothing, a socket file left behind, or the listener's
// own socket file may give way. A link is judged as itself, never by what it points to.
bool mayReplace(const QByteArray &path, const std::optional<FileId> &own, QString *why)
{
    struct stat info{};
    if (::lstat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return true;
        *why = QStringLiteral("%1: %2").arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (S_ISSOCK(info.st_mode)) {
        if ((own && info.st_dev == own->device && info.st_ino == own->inode) || !listensAt(path))
            return true;
        *why = QStringLiteral("another program listens at %1").arg(QFile::decodeName(path));
        return false;
    }
    *why = QStringLiteral("%1 is %2, not a socket; it is left as it is")
               .arg(QFile::decodeName(path), kindOfFile(info.st_mode));
    return false;
}

// A new socket listening at the path, in place of a socket file that may be replaced; -1
// with the reason.
int listeningSocket(const QByteArray &path, const std::optional<FileId> &own, QString *why)
{
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        *why = QStringLiteral("the channel's path is too long");
        return -1;
    }
    if (!mayReplace(path, own, why))
        return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        *why = systemError("socket");
        return -1;
    }
    ::unlink(path.constData());
    // Only this user may connect; the folder is private besides.
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, SOMAXCONN) != 0) {
        *why = systemError("listen");
        ::close(socket);
        return -1;
    }
    return socket;
}

int reserveDescriptor() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

// Whether the descriptor just taken leaves the program enough for its own files: descriptors
// are given lowest first, so every one below it is in use.
bool roomLeftAfter(int descriptor)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    return rlim_t(descriptor) + kSpareDescriptors < limit.rlim_cur;
}

} // namespace

struct EventChannelListener::Private
{
    Accepted accepted;
    QByteArray path;
    int socket = -1;
    dev_t device = 0;
    ino_t inode = 0;
    int reserve = -1;
    bool broken = false; // the socket failed and no new one could be had yet
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer channelCheck;
    QTimer acceptRetry;

    ~Private()
    {
        notifier.reset();
        const bool ours = ownsFile();
        if (socket >= 0)
            ::close(socket);
        if (ours)
            ::unlink(path.constData());
        if (reserve >= 0)
            ::close(reserve);
    }

    bool ownsFile() const
    {
        struct stat info{};
        return socket >= 0 && ::lstat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
               info.st_dev == device && info.st_ino == inode;
    }

    // Listens anew at the path, in place of the old socket.
    bool takeUp(QString *why)
    {
        const int fresh =
            listeningSocket(path, socket >= 0 ? std::optional<FileId>(FileId{device, inode}) : std::nullopt, why);
        if (fresh < 0)
            return false;
        struct stat info{};
        if (::lstat(path.constData(), &info) != 0) {
            *why = systemError("lstat");
            ::close(fresh);
            return false;
        }
        if (socket >= 0) {
            notifier.reset();
            ::close(socket);
        }
        broken = false;
        socket = fresh;
        device = info.st_dev;
        inode = info.st_ino;
        notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this] { acceptPending(); });
        if (reserve < 0)
            reserve = reserveDescriptor();
        return true;
    }

    // What is left in the queue past the turn's share keeps the socket readable: the notifier
    // comes back to it on the loop's next pass.
    void acceptPending()
    {
        // A reserve spent, or never had, is taken back once there is room for it.
        if (reserve < 0)
            reserve = reserveDescriptor();
        for (int turn = 0; socket >= 0 && turn < kAcceptsPerTurn; ++turn) {
            const int taken = ::accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (taken >= 0) {
                accepted(taken, roomLeftAfter(taken));
                continue;
            }
            switch (errno) {
            case EAGAIN:
                return;
            case EINTR:
            case ECONNABORTED:
            case EPROTO:
                continue;
            case EMFILE:
            case ENFILE:
            case ENOBUFS:
            case ENOMEM:
                if (takeWithReserve())
                    continue;
                notifier->setEnabled(false);
                acceptRetry.start();
                return;
            default: {
                // The listening socket itself failed: a new one takes its place, now or at
                // the next check.
                QString why;
                if (!takeUp(&why)) {
                    broken = true;
                    notifier->setEnabled(false);
                }
                return;
            }
            }
        }
    }

    // The reserve makes room for one connection, which is handed over to be refused.
    bool takeWithReserve()
    {
        if (reserve < 0)
            return false;
        ::close(reserve);
        const int taken = ::accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (taken >= 0)
            accepted(taken, false);
        reserve = reserveDescriptor();
        return taken >= 0;
    }

    // A socket file removed is put back. One that another program has put in its place is
    // left to it.
    void checkChannel()
    {
        if (!broken) {
            if (ownsFile())
                return;
            struct stat info{};
            if (::lstat(path.constData(), &info) == 0)
                return;
            // Whoever reached the old socket before its file went is still served.
            acceptPending();
        } else if (someoneListensAt(QFile::decodeName(path))) {
            return;
        }
        QString why;
        takeUp(&why);
    }
};

EventChannelListener::EventChannelListener(Accepted accepted) : d(std::make_unique<Private>())
{
    d->accepted = std::move(accepted);
    d->channelCheck.setInterval(kChannelCheckMs);
    QObject::connect(&d->channelCheck, &QTimer::timeout, &d->channelCheck, [this] { d->checkChannel(); });
    d->acceptRetry.setSingleShot(true);
    d->acceptRetry.setInterval(kAcceptRetryMs);
    QObject::connect(&d->acceptRetry, &QTimer::timeout, &d->acceptRetry, [this] {
        if (d->notifier)
            d->notifier->setEnabled(true);
        d->acceptPending();
    });
}

EventChannelListener::~EventChannelListener() = default;

bool EventChannelListener::listen(const QString &posixPath, QString *why)
{
    d->path = QFile::encodeName(posixPath);
    QString reason;
    if (!d->takeUp(&reason)) {
        if (why)
            *why = reason;
        return false;
    }
    d->channelCheck.start();
    return true;
}

bool EventChannelListener::isListening() const { return d->socket >= 0; }

bool someoneListensAt(const QString &posixPath) { return listensAt(QFile::encodeName(posixPath)); }

bool mayListenAt(const QString &posixPath, QString *why)
{
    const QByteArray path = QFile::encodeName(posixPath);
    QString reason;
    sockaddr_un address;
    if (!socketAddress(path, address))
        reason = QStringLiteral("the channel's path is too long");
    else if (mayReplace(path, std::nullopt, &reason))
        return true;
    if (why)
        *why = reason;
    return false;
}

} // namespace platform
