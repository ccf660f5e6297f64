#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Reads "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

// A colour of one byte a channel, as vertices carry it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Color32 From(Color color) {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5F); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
    bool operator==(const Color32&) const = default;
};
