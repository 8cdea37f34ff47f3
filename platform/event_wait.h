#pragma once

#include <cstdint>

namespace platform {

// Lets the event loop run, the user's input included, until more than `ticks` ticks of
// tickCount() have passed since the call: a pause during which the program stays alive.
// Without an application object it returns at once.
void waitTicksWithEvents(std::int32_t ticks);

} // namespace platform
