/*
 * Lays out a rich text and draws it with the object's transform. SetText only marks the layout as
 * stale; the next Draw arranges it again, and frames in between reuse it. PixelScale tells the
 * layout how large the glyphs appear on screen.
 */
#include "engine/render/WorldText.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("text", text);
    fields.Required("style", style);
    fields.Optional("size", size);
    fields.Optional("color", color);
    fields.Optional("box", box);
    fields.Optional("alignment", alignment);
}

void WorldText::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        isArranged = false;
    }
}

void WorldText::Draw(const DrawContext& context) {
    // Sets the flag and tests its old value in one step, so the layout is built on the first draw
    // and after a changed text only.
    if (!std::exchange(isArranged, true)) {
        TextFormat format = style != nullptr ? style->format : TextFormat();
        format.size = size.value_or(format.size);
        layout.SetText(text, format, &RichTextSheet::Current());
        layout.Arrange({-box / 2.0F, box}, {.alignment = alignment, .wrap = box.x > 0});
    }
    const Mat4 matrix = glm::scale(GetTransform().LocalToWorld(), Vec3(1 / Sprite::PixelsPerUnit));
    layout.Draw(context.batcher, {.matrix = matrix, .tint = color * context.tint, .fog = fog},
                PixelScale(context.camera));
}

// Rounded up to half an octave, so that a text that moves or grows needs its glyphs in a few sizes only.
float WorldText::PixelScale(const Camera& camera) const {
    // The depth is held at the near plane or beyond, since a text at or behind the camera would
    // otherwise divide by zero or turn the scale negative.
    const float distance = std::max(camera.WorldToViewport(GetTransform().Position()).z, camera.nearClip);
    const float pixelsPerUnit = Screen::Size().y / (2 * camera.HalfExtent().y * distance);
    const float scale = glm::length(GetTransform().LocalToWorld()[1]) * pixelsPerUnit / Sprite::PixelsPerUnit;
    // A scale of 1.2 has a log2 of about 0.26, doubled 0.53, rounded up to 1 and halved to 0.5,
    // which gives 1.41. The floor of 0.1 keeps the logarithm finite for an object scaled to
    // nothing.
    return std::exp2(std::ceil(std::log2(std::max(scale, 0.1F)) * 2) / 2);
}
