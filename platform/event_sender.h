#pragma once

#include "platform/event_channel.h"

#include <QString>
#include <functional>

namespace platform {

// What sendAppEvent() does with an event: tests put their own in place to see what a
// program sends, and to answer it, without a receiving program.
using AppEventSender = std::function<SendResult(const QString &creatorCode, const AppEvent &event, int timeoutMs)>;

class AppEventSenderScope
{
public:
    explicit AppEventSenderScope(AppEventSender sender);
    ~AppEventSenderScope();
    AppEventSenderScope(const AppEventSenderScope &) = delete;
    AppEventSenderScope &operator=(const AppEventSenderScope &) = delete;

private:
    AppEventSender m_previous;
};

namespace detail {
// The sender a scope put in place; empty outside any.
const AppEventSender &replacedAppEventSender();
} // namespace detail

} // namespace platform
