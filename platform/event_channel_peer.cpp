/*
 * Tells which user and which process sit at the other end of a connected local socket. Each query
 * first tries a replacement source kept in a function-local static and, when that is empty, asks
 * the kernel through one shared helper. The two scope classes put a source in place when
 * constructed and restore the earlier one when destroyed, so nested scopes must end innermost
 * first.
 */
#include "platform/event_channel_peer.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

PeerCredentialSource &currentSource()
{
    static PeerCredentialSource source;
    return source;
}

PeerProcessSource &currentProcessSource()
{
    static PeerProcessSource source;
    return source;
}

// The kernel's record of who connected, taken when the connection was made: a peer cannot
// change it afterwards.
std::optional<ucred> kernelPeerCredentials(qintptr descriptor)
{
    if (descriptor < 0)
        return std::nullopt;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    // An answer shorter than the whole struct counts as none, so a partly filled record is not
    // used.
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return std::nullopt;
    return credentials;
}

} // namespace

PeerCredentialScope::PeerCredentialScope(PeerCredentialSource source) : m_previous(std::move(currentSource()))
{
    currentSource() = std::move(source);
}

PeerCredentialScope::~PeerCredentialScope() { currentSource() = std::move(m_previous); }

std::optional<uint> peerUserId(qintptr socketDescriptor)
{
    if (currentSource())
        return currentSource()(socketDescriptor);
    const std::optional<ucred> credentials = kernelPeerCredentials(socketDescriptor);
    return credentials ? std::optional<uint>(uint(credentials->uid)) : std::nullopt;
}

// The effective id, since that is also what SO_PEERCRED records for the peer.
uint currentUserId() { return uint(geteuid()); }

PeerProcessScope::PeerProcessScope(PeerProcessSource source) : m_previous(std::move(currentProcessSource()))
{
    currentProcessSource() = std::move(source);
}

PeerProcessScope::~PeerProcessScope() { currentProcessSource() = std::move(m_previous); }

std::optional<qint64> peerProcessId(qintptr socketDescriptor)
{
    if (currentProcessSource())
        return currentProcessSource()(socketDescriptor);
    const std::optional<ucred> credentials = kernelPeerCredentials(socketDescriptor);
    return credentials ? std::optional<qint64>(credentials->pid) : std::nullopt;
}

qint64 currentProcessId() { return qint64(getpid()); }

} // namespace platform
