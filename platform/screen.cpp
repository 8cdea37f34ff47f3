#include "platform/screen.h"

#include <QGuiApplication>
#include <QCursor>
#include <QScreen>

namespace platform {

QRect availableScreenGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int pointerScreenX() { return QCursor::pos().x(); }

} // namespace platform
