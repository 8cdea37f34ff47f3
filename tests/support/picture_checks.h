#pragma once

#include "platform/control.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

// Checks of what a grabbed window picture shows at a control's place, so a rendering test
// fails when the control, its text or its frame is not drawn.
namespace picture_checks {

// A control's place in its window's content area, where a grab of the window has it.
inline QRect boxOf(const platform::Control &control)
{
    return QRect(control.left(), control.top(), control.width(), control.height());
}

// The colour most pixels of the box have: what its ink lies on.
inline QRgb backgroundIn(const QImage &picture, const QRect &box)
{
    QHash<QRgb, int> counts;
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    int highest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > highest) {
            most = it.key();
            highest = it.value();
        }
    }
    return most;
}

// Far enough from another colour to be seen as drawn on it, not as a shade of it.
inline bool standsApart(QRgb a, QRgb b, int by = 48)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > by;
}

// How many pixels inside the box, two pixels in from its edges, stand apart from its
// background: the ink of a text, lines or a picture drawn there.
inline int inkIn(const QImage &picture, const QRect &box)
{
    const QRect inside = box.adjusted(2, 2, -2, -2).intersected(picture.rect());
    const QRgb background = backgroundIn(picture, inside);
    int ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += standsApart(picture.pixel(x, y), background) ? 1 : 0;
    return ink;
}

// Whether the box is framed: at the middle of its left, right and bottom edges, within its
// two outermost pixels, a line darker than its inside. The top edge is not counted: a raised
// control draws it light.
inline bool framed(const QImage &picture, const QRect &box)
{
    const int inside = qGray(backgroundIn(picture, box.adjusted(3, 3, -3, -3)));
    const auto darkLineAt = [&](QPoint outer, QPoint step) {
        for (int k = 0; k < 2; ++k) {
            const QPoint p = outer + k * step;
            if (picture.rect().contains(p) && qGray(picture.pixel(p)) + 24 <= inside)
                return true;
        }
        return false;
    };
    const int middleY = box.top() + box.height() / 2;
    const int middleX = box.left() + box.width() / 2;
    return darkLineAt({box.left(), middleY}, {1, 0}) && darkLineAt({box.right(), middleY}, {-1, 0}) &&
           darkLineAt({middleX, box.bottom()}, {0, -1});
}

} // namespace picture_checks
