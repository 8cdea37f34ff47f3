#include "platform/system_timing.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace platform {

std::int32_t doubleClickTicks()
{
    constexpr int kDefaultMs = 500;
    const int ms = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                       ? QGuiApplication::styleHints()->mouseDoubleClickInterval()
                       : kDefaultMs;
    return static_cast<std::int32_t>((ms * 60 + 500) / 1000);
}

} // namespace platform
