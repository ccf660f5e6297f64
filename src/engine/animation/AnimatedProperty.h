#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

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

// Reads and writes one property of one object, for as long as `subject` lives.
struct PropertyAccess {
    // The subject is unset if the object has no such property.
    static PropertyAccess Of(Transform& transform, AnimatedProperty property);

    Lifetime subject;
    std::function<PropertyValue()> get;
    std::function<void(const PropertyValue&)> set;
};
