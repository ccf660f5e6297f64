#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>

class Transform;
struct Sprite;

// What a clip can change about an object. On an interface object, the position is the anchored position.
enum class AnimatedProperty { Position, Rotation, Scale, Size, Color, Alpha, Fill, Active, Sprite };

// The value of any property: up to four numbers, or a sprite.
struct PropertyValue {
    Vec4 parts{0};
    const Sprite* sprite = nullptr;

    bool operator==(const PropertyValue&) const = default;
};

// Reads and writes one property of one object, for as long as `subject` lives. Animations do so for every animated
// property in every frame, so it goes straight to the member that holds it.
struct PropertyAccess {
    // Where the value is kept, and so what `target` points at.
    enum class Member : std::uint8_t {
        LocalPosition,
        AnchoredPosition,
        Rotation,
        Scale,
        Size,
        GraphicColor,
        RendererColor,
        GroupTint,
        GroupAlpha,
        GraphicAlpha,
        RendererAlpha,
        GroupTintAlpha,
        Fill,
        Active,
        ImageSprite,
        RendererSprite,
    };

    // The subject is unset if the object has no such property.
    static PropertyAccess Of(Transform& transform, AnimatedProperty property);

    PropertyValue Get() const;
    void Set(const PropertyValue& value) const;

    Lifetime subject;
    Member member = Member::LocalPosition;
    void* target = nullptr;
};
