#pragma once

#include <cstdint>

// Platform codes: the values of the platform words of condition expressions and the
// platform a pre-compiled keyword index is built for.
namespace PlatformCode {

inline constexpr std::int32_t MacOSX = -10;
inline constexpr std::int32_t MacOS9 = -11;
inline constexpr std::int32_t Windows = -12;
inline constexpr std::int32_t Linux = -13;

// The program behaves as its Mac OS X build everywhere: the Mac OS X variant of an action,
// the Macintosh font settings, the platform word that holds. This is the one place that
// says so.
inline constexpr std::int32_t Running = MacOSX;

// Where a platform is an argument, 0 stands for "no simulated platform": the running one.
inline constexpr std::int32_t NotSimulated = 0;

constexpr std::int32_t effective(std::int32_t platform)
{
    return platform == NotSimulated ? Running : platform;
}

} // namespace PlatformCode
