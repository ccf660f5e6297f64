#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/TextStyle.h"

// A rich text that stands in the scene like a sprite, and is measured like one: 100 pixels to a unit.
class WorldText : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    // Multiplies the style's colour; its alpha fades the outline too.
    Color color;

private:
    float PixelScale(const Camera& camera) const;

    std::string text;
    const TextStyle* style = nullptr;
    std::optional<float> size;
    // Centred on the object. With no width the text does not wrap, and aligns to the object's position.
    Vec2 box;
    TextAlignment alignment = TextAlignment::Center;
    TextLayout layout;
    bool isArranged = false;
};
