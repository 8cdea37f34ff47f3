/*
 * Stretches a picture to the given size on a cleared image with alpha, after refusing sizes that
 * are not positive; proportions are not kept.
 */
#include "platform/picture_scaling.h"

#include <QPainter>

namespace platform {

QImage scaledPicture(const QImage &picture, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage scaled(width, height, QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(0, 0, width, height), picture);
    return scaled;
}

} // namespace platform
