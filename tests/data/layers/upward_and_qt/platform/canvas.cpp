/*
 * Paints on a QImage through a QPainter that lasts for one call.
 */
#include "platform/canvas.h"
#include "foundation/box.h"

#include <QPainter>

void paint(QImage &image) { QPainter painter(&image); }
