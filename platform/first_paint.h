#pragma once

#include <QString>
#include <functional>

namespace platform {

class Canvas;
class Window;

// What a launch measurement or a run without a display asks of the program's first paint,
// through the environment:
//   VELTORINE_REPORT_FIRST_PAINT  set: prints "first-paint <ns>" on the standard output,
//                                 the monotonic clock's reading once the canvas has painted,
//                                 then "first-topic <title>", the title shownTopic gives then
//   VELTORINE_SCREENSHOT=<file>   saves the window as a PNG picture and prints its path
//   VELTORINE_QUIT_AFTER_PAINT    set: then runs `quit`
// Nothing is watched when none is set.
void watchFirstPaint(Window &window, Canvas &canvas, std::function<QString()> shownTopic, std::function<void()> quit);

// The monotonic clock in nanoseconds, the same in every process of the machine.
long long monotonicNanoseconds();

} // namespace platform
