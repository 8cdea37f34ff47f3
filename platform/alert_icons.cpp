#include "platform/alert_icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace platform {

void drawAlertIcon(QPainter &painter, AlertIcon icon, int x, int y)
{
    constexpr int kSize = 32;
    const QStyle::StandardPixmap which =
        icon == AlertIcon::Stop ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
    const QPixmap pixmap = QApplication::style()->standardIcon(which).pixmap(kSize, kSize);
    painter.drawPixmap(x, y, kSize, kSize, pixmap);
}

} // namespace platform
