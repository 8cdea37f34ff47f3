/*
 * Keeps the state that copies of a handle share, so one answer goes out whichever copy gives it.
 * When the last copy drops a postponed state still unanswered, the destructor sends a refusal. A
 * handle made without a callback has no state, and its calls do nothing.
 */
#include "platform/event_reply.h"

namespace platform {

struct EventReplyHandle::State
{
    std::function<void(const EventReply &)> send;
    bool postponed = false;
    bool given = false;

    ~State()
    {
        // The one who would have served it is gone (the queue it waited in, or the program).
        if (postponed && !given && send)
            send(EventReply{false, QStringLiteral("the event was not served")});
    }
};

EventReplyHandle::EventReplyHandle(std::function<void(const EventReply &)> send) : m_state(std::make_shared<State>())
{
    m_state->send = std::move(send);
}

void EventReplyHandle::postpone()
{
    if (m_state)
        m_state->postponed = true;
}

bool EventReplyHandle::isPostponed() const { return m_state && m_state->postponed; }

bool EventReplyHandle::isGiven() const { return m_state && m_state->given; }

void EventReplyHandle::give(const AppEvent &event)
{
    give(event.refusal.isEmpty() ? EventReply{true, event.replyString} : EventReply{false, event.refusal});
}

void EventReplyHandle::give(const EventReply &reply)
{
    if (!m_state || m_state->given)
        return;
    // Marked before the callback runs, so giving again from inside it does nothing.
    m_state->given = true;
    if (m_state->send)
        m_state->send(reply);
}

} // namespace platform
