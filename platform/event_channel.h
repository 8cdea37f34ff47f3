#pragma once

#include "platform/event_message.h"
#include "platform/event_reply.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {

// The folder of the channels' sockets: $XDG_RUNTIME_DIR, else a folder of this user's own
// under the temporary folder, made private (0700) when missing and refused when another
// user owns it or others may enter it. Empty when there is no safe folder. Tests point it
// elsewhere (empty: back to the default).
QString eventChannelFolder();
void setEventChannelFolder(const QString &posixPath);

// The socket of the program with that four-character creator code.
QString eventChannelPath(const QString &creatorCode);

// The receiving end of a running program. Each connection may send events one after
// another; each gets one reply in turn, when the handler returns or when it gives a reply it
// postponed: the reply string the handler set, or an error
// reply for a message that is malformed or too large (the handler does not see it). A peer
// of another user is disconnected before anything it sent is read. At most
// kMaxHostConnections connections are open at once: one more, or one that would leave the
// program short of descriptors, gets an error reply at once and is closed. The channel
// outlives whatever accepting meets, and its socket file is put back when it goes.
constexpr int kMaxHostConnections = 256;

class EventChannelServer
{
public:
    explicit EventChannelServer(const QString &creatorCode);
    ~EventChannelServer();
    EventChannelServer(const EventChannelServer &) = delete;
    EventChannelServer &operator=(const EventChannelServer &) = delete;

    // Starts serving. False, with the reason in errorString(), when there is no safe folder
    // or another program of this creator code already serves the channel. A socket left
    // behind by a program that is gone is replaced.
    bool listen();
    bool isListening() const;
    QString errorString() const;

    // Runs for each event; it sets the event's reply string.
    std::function<void(AppEvent &event)> onEvent;
    // In its place, for a handler that may postpone the reply: it keeps the handle and gives
    // the reply later. The connection's later messages wait until then.
    std::function<void(AppEvent &event, EventReplyHandle &reply)> onEventWithReply;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// How a sent event fared.
enum class SendStatus {
    Replied,    // the reply arrived (it may be an error reply)
    NotRunning, // no program serves that channel
    NoReply,    // the connection closed, or the time ran out, before a whole reply came
    NotSent,    // the event cannot be put into a message
};

struct SendResult
{
    SendStatus status = SendStatus::NotSent;
    EventReply reply;
};

constexpr int kEventReplyTimeoutMs = 5000;

// Sends the event to the program of that creator code and waits at most `timeoutMs` for
// its reply, with the event loop running (user input held back), so the wait never hangs.
SendResult sendAppEvent(const QString &creatorCode, const AppEvent &event, int timeoutMs = kEventReplyTimeoutMs);

// True when a program of that creator code serves its channel for this user.
bool isProgramRunning(const QString &creatorCode, int timeoutMs = 1000);

// The open-document event ("aevt"/"odoc") for a file, its POSIX path the direct object.
AppEvent openDocumentEvent(const QString &posixPath);

} // namespace platform
