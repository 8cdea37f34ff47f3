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

// A line of text takes its line height with its font's descent at the foot: its baseline lies
// that much less than a line height below the line's top. No line of a cell starts above its
// box's top, so no baseline lies above this one.
inline std::int32_t highestBaseline(std::int32_t top, std::int32_t lineHeight, std::int32_t descent)
{
    return held(std::int64_t(top) + lineHeight - descent);
}

} // namespace table_coordinates
