#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic on numbers read from a file: a result beyond 32 bits stays at the limit it
// passed, so a stored extreme value reads and writes back unchanged.
namespace GeneralLib {

constexpr std::int32_t Saturated32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t SaturatedAdd(std::int32_t a, std::int64_t b) { return Saturated32(std::int64_t(a) + b); }

} // namespace GeneralLib
