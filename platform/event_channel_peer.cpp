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

// The kernel's record of who connected, taken when the connection was made: a peer cannot
// change it afterwards.
std::optional<uint> kernelPeerUserId(qintptr descriptor)
{
    if (descriptor < 0)
        return std::nullopt;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return std::nullopt;
    return uint(credentials.uid);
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
    return kernelPeerUserId(socketDescriptor);
}

uint currentUserId() { return uint(geteuid()); }

} // namespace platform
