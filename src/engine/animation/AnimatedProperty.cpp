#include "engine/animation/AnimatedProperty.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

PropertyValue Pack(float value) {
    return {.parts = {value, 0, 0, 0}};
}
PropertyValue Pack(bool value) {
    return Pack(value ? 1.0F : 0.0F);
}
PropertyValue Pack(Vec2 value) {
    return {.parts = {value, 0, 0}};
}
PropertyValue Pack(Vec3 value) {
    return {.parts = {value, 0}};
}
PropertyValue Pack(Color value) {
    return {.parts = {value.r, value.g, value.b, value.a}};
}
PropertyValue Pack(const Sprite* value) {
    return {.sprite = value};
}

// Angles lie within half a turn of 0, so that fading to a small tilt takes the short way.
PropertyValue Pack(Quat value) {
    return Pack(glm::mod(Math::EulerAngles(value) + 180.0F, 360.0F) - 180.0F);
}

template <class T>
T Unpack(const PropertyValue& value) {
    if constexpr (std::same_as<T, const Sprite*>) {
        return value.sprite;
    } else if constexpr (std::same_as<T, Color>) {
        return {value.parts.x, value.parts.y, value.parts.z, value.parts.w};
    } else if constexpr (std::same_as<T, Quat>) {
        return Math::Euler(value.parts);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(value.parts.x);
    } else {
        return T(value.parts);
    }
}

template <class Subject, class Get, class Set>
PropertyAccess Methods(Subject* subject, Get get, Set set) {
    if (subject == nullptr) {
        return {};
    }
    using Value = std::remove_cvref_t<decltype((subject->*get)())>;
    return {subject->GetLifetime(), [=] { return Pack((subject->*get)()); },
            [=](const PropertyValue& value) { (subject->*set)(Unpack<Value>(value)); }};
}

template <class Subject, class Value>
PropertyAccess Member(Subject* subject, Value Subject::* member) {
    if (subject == nullptr) {
        return {};
    }
    return {subject->GetLifetime(), [=] { return Pack(subject->*member); },
            [=](const PropertyValue& value) { subject->*member = Unpack<Value>(value); }};
}

PropertyAccess ColorOf(const Transform& transform) {
    if (auto* graphic = transform.GetComponent<Graphic>()) {
        return Methods(graphic, &Graphic::GetColor, &Graphic::SetColor);
    }
    if (auto* renderer = transform.GetComponent<SpriteRenderer>()) {
        return Member(renderer, &SpriteRenderer::color);
    }
    return Member(transform.GetComponent<SortingGroup>(), &SortingGroup::tint);
}

PropertyAccess AlphaOf(const Transform& transform) {
    if (auto* group = transform.GetComponent<CanvasGroup>()) {
        return Methods(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    }
    const PropertyAccess color = ColorOf(transform);
    const auto set = [color](const PropertyValue& alpha) {
        PropertyValue value = color.get();
        value.parts.w = alpha.parts.x;
        color.set(value);
    };
    return {color.subject, [color] { return Pack(color.get().parts.w); }, set};
}

} // namespace

PropertyAccess PropertyAccess::Of(Transform& transform, AnimatedProperty property) {
    RectTransform* rect = transform.AsRect();
    switch (property) {
    case AnimatedProperty::Position:
        return rect != nullptr ? Methods(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
                               : Methods(&transform, &Transform::LocalPosition, &Transform::SetLocalPosition);
    case AnimatedProperty::Rotation:
        return Methods(&transform, &Transform::LocalRotation, &Transform::SetLocalRotation);
    case AnimatedProperty::Scale:
        return Methods(&transform, &Transform::LocalScale, &Transform::SetLocalScale);
    case AnimatedProperty::Size:
        return Methods(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    case AnimatedProperty::Color:
        return ColorOf(transform);
    case AnimatedProperty::Alpha:
        return AlphaOf(transform);
    case AnimatedProperty::Fill:
        return Methods(transform.GetComponent<Image>(), &Image::FillAmount, &Image::SetFillAmount);
    case AnimatedProperty::Active:
        return Methods(&transform.Object(), &SceneObject::ActiveSelf, &SceneObject::SetActive);
    case AnimatedProperty::Sprite:
        if (auto* image = transform.GetComponent<Image>()) {
            return Methods(image, &Image::GetSprite, &Image::SetSprite);
        }
        return Member(transform.GetComponent<SpriteRenderer>(), &SpriteRenderer::sprite);
    }
    return {};
}
