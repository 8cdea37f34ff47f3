#pragma once

#include <algorithm>
#include <cstdint>

namespace table_coordinates {

// Sizes and margins come from documents unchecked. Positions are summed in 64 bits and
// held within this distance of the origin, far beyond any picture, so that no sum or
// difference of two positions wraps round.
inline constexpr std::int64_t Far = std::int64_t(1) << 22;

inline std::int32_t held(std::int64_t position)
{
    return static_cast<std::int32_t>(std::clamp(position, -Far, Far));
}

} // namespace table_coordinates
