#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Utility {

// The nearest int. Sums of stored amounts go through this, since a save may hold anything.
inline int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Keeps a battle stat small enough that adding up many of them cannot overflow.
inline int BoundStat(std::int64_t value) {
    constexpr std::int64_t Limit = 1'000'000;
    return static_cast<int>(std::clamp(value, -Limit, Limit));
}

} // namespace Utility
