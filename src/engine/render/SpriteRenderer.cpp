/*
 * Draws a sprite as a rectangle around its pivot or, if hiddenBelow has points, as only the part
 * above the line through them.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Batcher.h"

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("color", color);
    fields.Optional("flipX", flipX);
    fields.Optional("flipY", flipY);
    fields.Optional("additive", additive);
    fields.Optional("hiddenBelow", hiddenBelow);
}

void SpriteRenderer::OnValidate(Validation& validation) {
    if (hiddenBelow.empty()) {
        return;
    }
    const bool acrossTheWidth = hiddenBelow.size() >= 2 && hiddenBelow.front().x == 0 && hiddenBelow.back().x == 1;
    // Equal x values pass, so the line may have a step: (0, 0.2), (0.5, 0.2), (0.5, 0.6), (1,
    // 0.6).
    const bool inOrder = std::ranges::is_sorted(hiddenBelow, std::less{}, &Vec2::x);
    const bool inside = std::ranges::all_of(hiddenBelow, [](Vec2 at) { return at.y >= 0 && at.y <= 1; });
    validation.Check(acrossTheWidth && inOrder && inside,
                     "hiddenBelow must run from left to right across the sprite, from x 0 to 1, with y from 0 to 1");
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (sprite == nullptr) {
        return;
    }
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    const Rect bounds = sprite->Bounds();
    // A flip mirrors around the pivot by a negative size: a rectangle from -0.2 with width 1
    // becomes one from 0.2 with width -1, which ends at -0.8.
    const Rect rect{bounds.min * flip, bounds.size * flip};
    const DrawState state{GetTransform().LocalToWorld(), color * context.tint, additive, fog};
    if (hiddenBelow.empty()) {
        context.batcher.DrawRect(rect, sprite, state, &kept);
    } else {
        DrawAboveLine(context, rect, state);
    }
}

void SpriteRenderer::DrawAboveLine(const DrawContext& context, const Rect& rect, const DrawState& state) {
    strip.clear();
    for (const Vec2& below : hiddenBelow) {
        // Each point gives a pair, itself and the one above it on the top edge: (0, 0.3) and (1,
        // 0.5) become (0, 0.3), (0, 1), (1, 0.5), (1, 1).
        strip.insert(strip.end(), {below, Vec2(below.x, 1)});
    }
    context.batcher.DrawStrip(rect, strip, sprite, state, &kept);
}
