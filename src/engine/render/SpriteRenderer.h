#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteField.h"

// Shows a sprite in its object's x-y plane, with its pivot at the object's position.
class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    // Null shows nothing.
    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
};
