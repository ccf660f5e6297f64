#pragma once

#include "engine/core/Time.h"
#include "foundation/services/Saturate.h"

namespace Utility {

inline constexpr DateTime EPOCH{};

// Whole seconds since 1970, as the save stores a moment.
inline int ConvertToUnixTimestamp(DateTime date) {
    return Saturate(std::chrono::duration_cast<std::chrono::seconds>(date - EPOCH).count());
}

inline DateTime ConvertFromUnixTimestamp(int timestamp) {
    return EPOCH + std::chrono::seconds(timestamp);
}

} // namespace Utility
