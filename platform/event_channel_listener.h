#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform {

// The listening end of a channel's socket file. Unlike a server that closes for good on the
// first connection it cannot take, it keeps listening whatever accepting meets, and takes its
// file up again when the file has gone.
class EventChannelListener
{
public:
    // Each connection taken, as its descriptor, now owned by the receiver. `roomLeft` is false
    // when the program is short of descriptors: the receiver should close it at once.
    using Accepted = std::function<void(int descriptor, bool roomLeft)>;

    explicit EventChannelListener(Accepted accepted);
    // Removes the socket file while it is still this listener's.
    ~EventChannelListener();
    EventChannelListener(const EventChannelListener &) = delete;
    EventChannelListener &operator=(const EventChannelListener &) = delete;

    // Listens at the path, where there may be nothing or a socket file no one listens at.
    // False, with the reason, when it cannot; whatever else is there is left as it is.
    bool listen(const QString &posixPath, QString *why);
    bool isListening() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// True when a program listens at that socket path. Connecting tells at once: it neither
// waits nor sends anything.
bool someoneListensAt(const QString &posixPath);

// Whether a listener could take the path as it is now. False, with the reason naming the
// path, when something there is not to be replaced.
bool mayListenAt(const QString &posixPath, QString *why);

} // namespace platform
