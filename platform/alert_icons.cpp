/*
 * Maps an alert kind to the current Qt style's own message box icon, anything but Stop giving the
 * information one, and paints it; a QApplication must exist.
 */
#include "platform/alert_icons.h"

#include "platform/graphics.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace platform {

void drawAlertIcon(Graphics &g, AlertIcon icon, int x, int y)
{
    constexpr int kSize = 32;
    const QStyle::StandardPixmap which =
        icon == AlertIcon::Stop ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
    const QPixmap pixmap = QApplication::style()->standardIcon(which).pixmap(kSize, kSize);
    g.painter().drawPixmap(x, y, kSize, kSize, pixmap);
}

} // namespace platform
