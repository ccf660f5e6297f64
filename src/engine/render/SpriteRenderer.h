#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteField.h"

// Shows a sprite in its object's x-y plane, with its pivot at the object's position.
class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;
    void Draw(const DrawContext& context) override;

    // Null shows nothing.
    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    // A line across the sprite, from its left side to its right, under which what is drawn in front always hides it,
    // so that part is left out. Points are fractions of the sprite's size from its bottom-left corner, before flips.
    std::vector<Vec2> hiddenBelow;

private:
    void DrawAboveLine(const DrawContext& context, const Rect& rect, const DrawState& state);

    std::vector<Vec2> strip;
    KeptShape kept;
};
