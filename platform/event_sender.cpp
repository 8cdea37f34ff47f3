/*
 * Holds the one sender that scopes replace for the whole program; each scope restores what it
 * found, so nested scopes must end innermost first.
 */
#include "platform/event_sender.h"

namespace platform {

namespace {

AppEventSender &currentSender()
{
    static AppEventSender sender;
    return sender;
}

} // namespace

AppEventSenderScope::AppEventSenderScope(AppEventSender sender) : m_previous(std::move(currentSender()))
{
    currentSender() = std::move(sender);
}

AppEventSenderScope::~AppEventSenderScope() { currentSender() = std::move(m_previous); }

const AppEventSender &detail::replacedAppEventSender() { return currentSender(); }

} // namespace platform
