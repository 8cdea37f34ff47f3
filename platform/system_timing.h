#pragma once

#include <cstdint>

namespace platform {

// The system's double-click interval in ticks (1/60 s).
std::int32_t doubleClickTicks();

} // namespace platform
