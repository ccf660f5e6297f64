#pragma once

#include "engine/core/Time.h"

#include <fmt/format.h>

namespace UI::Meta {

// Whole minutes, however many, and two digits of seconds.
inline std::string FormatRemainingTime(TimeSpan time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(time, TimeSpan(0))).count();
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

} // namespace UI::Meta
