#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

namespace platform {

// The user id of the program at the other end of a connected local socket; none when the
// system cannot say. Tests put their own source in place to play a peer of another user,
// since they all run as one.
using PeerCredentialSource = std::function<std::optional<uint>(qintptr socketDescriptor)>;

class PeerCredentialScope
{
public:
    explicit PeerCredentialScope(PeerCredentialSource source);
    ~PeerCredentialScope();
    PeerCredentialScope(const PeerCredentialScope &) = delete;
    PeerCredentialScope &operator=(const PeerCredentialScope &) = delete;

private:
    PeerCredentialSource m_previous;
};

std::optional<uint> peerUserId(qintptr socketDescriptor);
uint currentUserId();

// The process at the other end of a connected local socket; none when the system cannot say.
// Tests put their own source in place to play another process of the same user.
using PeerProcessSource = std::function<std::optional<qint64>(qintptr socketDescriptor)>;

class PeerProcessScope
{
public:
    explicit PeerProcessScope(PeerProcessSource source);
    ~PeerProcessScope();
    PeerProcessScope(const PeerProcessScope &) = delete;
    PeerProcessScope &operator=(const PeerProcessScope &) = delete;

private:
    PeerProcessSource m_previous;
};

std::optional<qint64> peerProcessId(qintptr socketDescriptor);
qint64 currentProcessId();

} // namespace platform
