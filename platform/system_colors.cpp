/*
 * Takes the highlight from the application's active palette; a plain QCoreApplication has none and
 * gets the constant.
 */
#include "platform/system_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor highlightColor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return QColor(48, 140, 198);
}

} // namespace platform
