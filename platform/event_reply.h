#pragma once

#include "platform/event_message.h"

#include <functional>
#include <memory>

namespace platform {

// The reply an event owes its sender. The channel gives one with each event it serves: a
// handler that serves the event where it arrives leaves it alone, and the reply (the event's
// reply string, or its refusal) goes when the handler returns. A handler that cannot serve it
// there postpones it and gives it once the event is served; meanwhile the sender waits, and so
// do its later messages on that connection. Copies share the one reply, which goes once. A
// postponed reply that every copy drops unanswered tells the sender so; a sender that has
// gone by then gets nothing.
class EventReplyHandle
{
public:
    // No sender waits (an event the program hands itself): nothing is ever sent.
    EventReplyHandle() = default;
    explicit EventReplyHandle(std::function<void(const EventReply &)> send);

    void postpone();
    bool isPostponed() const;
    bool isGiven() const;

    // The reply of the event as it was served.
    void give(const AppEvent &event);
    void give(const EventReply &reply);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform
