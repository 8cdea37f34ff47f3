#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

// Limits on where a host may put the main window, so that it can always be reached again.

// How much of the window, across and down, stays on some screen.
inline constexpr int kReachableSide = 40;

// The position nearest to window.topLeft() at which at least kReachableSide x kReachableSide
// pixels of the window (all of a smaller one) lie on one of the screens. Without screens the
// position stays.
QPoint ReachableWindowPosition(const QRect &window, const std::vector<QRect> &screens);

// A width or height asked for, held between the window's minimum (never below
// kReachableSide) and the extent of the virtual desktop; where the minimum is the larger,
// it wins. An empty desktop sets no upper limit.
int WindowExtentWithin(int wanted, int minimum, int desktop);
