/*
 * Works out where a window may stand and how large it may be. Each axis is solved alone for each
 * screen, and the screen that needs the smallest move wins. Positions are computed in 64 bits and
 * narrowed at the end.
 */
#include "app/host_commands_geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// The nearest start on one axis at which `need` pixels of a span of `length` lie within the
// screen's [from, from + extent).
std::int64_t nearestStart(std::int64_t wanted, std::int64_t length, std::int64_t from, std::int64_t extent)
{
    // For a length of 300 on a screen from 0 to 1000, need is 40 and the start may run from -260
    // to 960, so a wanted 2000 becomes 960.
    const std::int64_t need = std::min<std::int64_t>(kReachableSide, length);
    const std::int64_t lowest = from + need - length;
    const std::int64_t highest = from + extent - need;
    // The lower bound is applied last, so it wins if the screen is too small for both.
    return std::max(lowest, std::min(wanted, highest));
}

int toInt(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QPoint ReachableWindowPosition(const QRect &window, const std::vector<QRect> &screens)
{
    QPoint best = window.topLeft();
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const QRect &screen : screens) {
        if (screen.isEmpty())
            continue;
        const std::int64_t x = nearestStart(window.left(), window.width(), screen.left(), screen.width());
        const std::int64_t y = nearestStart(window.top(), window.height(), screen.top(), screen.height());
        // The distance is the sum of both shifts, and 0 if the window is already reachable there.
        const std::int64_t distance = std::llabs(x - window.left()) + std::llabs(y - window.top());
        // On a tie the earlier screen is kept.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = QPoint(toInt(x), toInt(y));
        }
    }
    return best;
}

int WindowExtentWithin(int wanted, int minimum, int desktop)
{
    const int lowest = std::max(minimum, kReachableSide);
    const int highest = desktop > 0 ? desktop : std::numeric_limits<int>::max();
    // A minimum of 600 on a desktop of 500 gives 600.
    return std::max(lowest, std::min(wanted, highest));
}
