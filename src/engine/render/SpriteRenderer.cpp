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
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (sprite != nullptr) {
        const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
        const Rect bounds = sprite->Bounds();
        context.batcher.DrawRect({bounds.min * flip, bounds.size * flip}, sprite,
                                 {GetTransform().LocalToWorld(), color * context.tint, additive, fog});
    }
}
