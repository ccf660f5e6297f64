/*
 * Holds the colour and vector arithmetic that the effects share, with both colour functions
 * running through one per-channel helper.
 */
#include "ui-effects/UIEffect.h"

#include "engine/content/Fields.h"

namespace UIEffects {

namespace {

template <class Mix>
Color32 MixChannels(Color32 a, Color32 b, const Mix& mix) {
    const auto channel = [&](float x, float y) {
        // Clamped before the cast, because converting an out-of-range float to an integer is
        // undefined.
        return static_cast<std::uint8_t>(std::clamp(mix(x, y), 0.0F, 255.0F));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

} // namespace

Color32 Color32Extension::Multiply(Color32 color, Color32 other) {
    constexpr float Step = 1.0F / 255;
    // 128 times 128 gives 64.25, stored as 64.
    return MixChannels(color, other, [](float a, float b) { return a * Step * (b * Step) * 255; });
}

Color32 Interpolate(Color32 from, Color32 to, float t) {
    return MixChannels(from, to, [t](float a, float b) { return Math::Lerp(a, b, t); });
}

Vec2 Turned(Vec2 vector, float angle) {
    const float radians = glm::radians(angle);
    // Adds the vector's left-hand perpendicular: (0, 1) turned by 90 degrees becomes (-1, 0).
    return vector * std::cos(radians) + Vec2(-vector.y, vector.x) * std::sin(radians);
}

void UIEffect::OptionalClamped(Fields& fields, std::string_view name, float& field) {
    fields.Optional(name, field);
    // Runs after the read, so a loaded 1.5 ends up as 1.
    field = Math::Clamp01(field);
}

} // namespace UIEffects
