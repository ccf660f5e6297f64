/*
 * Gives render tests three pure colours and a check of one pixel, which fails with the colour
 * found; red, green and blue may each be off by under 0.02, about five steps in 255.
 */
#pragma once

#include "engine/render/Picture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};

inline testing::AssertionResult Shows(const Picture& picture, Vec2Int point, Color expected) {
    const Color found = picture.At(point).ToColor();
    const Color error = found - expected;
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.02F) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("the pixel is {:.2f} {:.2f} {:.2f}", found.r, found.g, found.b);
}
