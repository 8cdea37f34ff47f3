/*
 * Asks Qt afresh at each call and keeps nothing, so a caller sees a changed screen layout or
 * pointer position the next time it asks.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QCursor>
#include <QScreen>

namespace platform {

QRect availableScreenGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // primaryScreen() is null without a screen; the null QRect is then empty.
    return screen ? screen->availableGeometry() : QRect();
}

std::vector<QRect> screenGeometries()
{
    std::vector<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.push_back(screen->geometry());
    return areas;
}

QRect virtualDesktopGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

int pointerScreenX() { return QCursor::pos().x(); }

} // namespace platform
