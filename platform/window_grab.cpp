/*
 * Renders the top-level widget, menu bar included; without a widget the image is null.
 */
#include "platform/window_grab.h"

#include "platform/window.h"

#include <QPixmap>
#include <QWidget>

namespace platform {

QImage grabWindow(Window &window)
{
    QWidget *widget = window.contentWidget();
    return widget ? widget->grab().toImage() : QImage();
}

} // namespace platform
