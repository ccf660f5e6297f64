/*
 * Parses a colour name or hex code into four float channels, swapping a name for its code first.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    // Red, green and blue are tuned to be read on both parchment and wood.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Names{{
        {"white", "#FFFFFF"},
        {"black", "#000000"},
        {"clear", "#00000000"},
        {"red", "#E0413A"},
        {"green", "#3FA524"},
        {"blue", "#3578D8"},
        {"yellow", "#FFC83D"},
    }};
    for (const auto& [name, code] : Names) {
        if (text == name) {
            text = code;
        }
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    // All the digits have to be read, so "#12G456" fails at the G.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Without alpha digits the colour is opaque: FFC83D becomes FFC83DFF, and channel(0) gives
        // 255 / 255 = 1.
        bits = bits << 8U | 0xFFU;
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
