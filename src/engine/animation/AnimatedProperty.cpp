/*
 * Lets animations read and write different properties of a scene object through one kind of value:
 * four floats or a sprite pointer. `Of` looks up the component that carries the property and
 * records it as a target together with a member. `Get` and `Set` then switch on that member to
 * cast the target back and reach the real accessor. The member alone tells the type of the target,
 * so a new one needs matching cases in both, with the same type that `Of` stored.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using Member = PropertyAccess::Member;

PropertyValue Pack(float value) {
    return {.parts = {value, 0, 0, 0}};
}
// Stored as 1 or 0 in the first part, so that a flag travels in the same form as a number.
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
    // The shift by 180 before and after the modulo maps angles to -180 up to, but not including,
    // 180: 350 becomes 530, then 170, then -10. glm::mod rounds down, so negative angles land in
    // the range too: -190 becomes 170.
    return Pack(glm::mod(Math::EulerAngles(value) + 180.0F, 360.0F) - 180.0F);
}

Color UnpackColor(const PropertyValue& value) {
    return {value.parts.x, value.parts.y, value.parts.z, value.parts.w};
}

template <class Subject>
PropertyAccess Access(Subject* subject, Member member) {
    // Callers pass on the result of a component lookup unchecked; a missing component ends here as
    // an empty access.
    if (subject == nullptr) {
        return {};
    }
    return {.subject = subject->GetLifetime(), .member = member, .target = subject};
}

// The first component found wins, in the order Graphic, SpriteRenderer, SortingGroup, so just one
// of them is animated even if the object has several. With none, the last lookup yields null and
// the access is empty.
PropertyAccess ColorOf(const Transform& transform, bool alphaOnly) {
    if (auto* graphic = transform.GetComponent<Graphic>()) {
        return Access(graphic, alphaOnly ? Member::GraphicAlpha : Member::GraphicColor);
    }
    if (auto* renderer = transform.GetComponent<SpriteRenderer>()) {
        return Access(renderer, alphaOnly ? Member::RendererAlpha : Member::RendererColor);
    }
    return Access(transform.GetComponent<SortingGroup>(), alphaOnly ? Member::GroupTintAlpha : Member::GroupTint);
}

// A CanvasGroup takes precedence over a graphic on the same object. Color does not look for the
// group, so on such an object Color and Alpha can act on different components.
PropertyAccess AlphaOf(const Transform& transform) {
    if (auto* group = transform.GetComponent<CanvasGroup>()) {
        return Access(group, Member::GroupAlpha);
    }
    return ColorOf(transform, true);
}

} // namespace

PropertyAccess PropertyAccess::Of(Transform& transform, AnimatedProperty property) {
    RectTransform* rect = transform.AsRect();
    switch (property) {
    case AnimatedProperty::Position:
        // A RectTransform is placed by its anchored position, which has two parts; the z of a
        // value set through it is ignored.
        return rect != nullptr ? Access(rect, Member::AnchoredPosition) : Access(&transform, Member::LocalPosition);
    case AnimatedProperty::Rotation:
        return Access(&transform, Member::Rotation);
    case AnimatedProperty::Scale:
        return Access(&transform, Member::Scale);
    case AnimatedProperty::Size:
        // Null for a plain Transform, which has no size, so the access comes out empty.
        return Access(rect, Member::Size);
    case AnimatedProperty::Color:
        return ColorOf(transform, false);
    case AnimatedProperty::Alpha:
        return AlphaOf(transform);
    case AnimatedProperty::Fill:
        return Access(transform.GetComponent<Image>(), Member::Fill);
    case AnimatedProperty::Active:
        return Access(&transform.Object(), Member::Active);
    case AnimatedProperty::Sprite:
        if (auto* image = transform.GetComponent<Image>()) {
            return Access(image, Member::ImageSprite);
        }
        return Access(transform.GetComponent<SpriteRenderer>(), Member::RendererSprite);
    }
    return {};
}

PropertyValue PropertyAccess::Get() const {
    switch (member) {
    case Member::LocalPosition:
        return Pack(static_cast<const Transform*>(target)->LocalPosition());
    case Member::AnchoredPosition:
        return Pack(static_cast<const RectTransform*>(target)->AnchoredPosition());
    case Member::Rotation:
        return Pack(static_cast<const Transform*>(target)->LocalRotation());
    case Member::Scale:
        return Pack(static_cast<const Transform*>(target)->LocalScale());
    case Member::Size:
        return Pack(static_cast<const RectTransform*>(target)->SizeDelta());
    case Member::GraphicColor:
        return Pack(static_cast<const Graphic*>(target)->GetColor());
    case Member::RendererColor:
        return Pack(static_cast<const SpriteRenderer*>(target)->color);
    case Member::GroupTint:
        return Pack(static_cast<const SortingGroup*>(target)->tint);
    case Member::GroupAlpha:
        return Pack(static_cast<const CanvasGroup*>(target)->Alpha());
    case Member::GraphicAlpha:
        // A lone alpha is packed into the first part, not the fourth, which is where `Set` looks
        // for it.
        return Pack(static_cast<const Graphic*>(target)->GetColor().a);
    case Member::RendererAlpha:
        return Pack(static_cast<const SpriteRenderer*>(target)->color.a);
    case Member::GroupTintAlpha:
        return Pack(static_cast<const SortingGroup*>(target)->tint.a);
    case Member::Fill:
        return Pack(static_cast<const Image*>(target)->FillAmount());
    case Member::Active:
        return Pack(static_cast<const SceneObject*>(target)->ActiveSelf());
    case Member::ImageSprite:
        return Pack(static_cast<const Image*>(target)->GetSprite());
    case Member::RendererSprite:
        return Pack(static_cast<const SpriteRenderer*>(target)->sprite);
    }
    return {};
}

void PropertyAccess::Set(const PropertyValue& value) const {
    // Members that are a single number use this part; colours, vectors and sprites read the value
    // itself.
    const float first = value.parts.x;
    switch (member) {
    case Member::LocalPosition:
        static_cast<Transform*>(target)->SetLocalPosition(Vec3(value.parts));
        break;
    case Member::AnchoredPosition:
        static_cast<RectTransform*>(target)->SetAnchoredPosition(Vec2(value.parts));
        break;
    case Member::Rotation:
        // Turns the packed angles back into a rotation. Bringing them into range in `Pack` loses
        // nothing, as -10 and 350 give the same orientation.
        static_cast<Transform*>(target)->SetLocalRotation(Math::Euler(Vec3(value.parts)));
        break;
    case Member::Scale:
        static_cast<Transform*>(target)->SetLocalScale(Vec3(value.parts));
        break;
    case Member::Size:
        static_cast<RectTransform*>(target)->SetSizeDelta(Vec2(value.parts));
        break;
    case Member::GraphicColor:
        static_cast<Graphic*>(target)->SetColor(UnpackColor(value));
        break;
    case Member::RendererColor:
        static_cast<SpriteRenderer*>(target)->color = UnpackColor(value);
        break;
    case Member::GroupTint:
        static_cast<SortingGroup*>(target)->tint = UnpackColor(value);
        break;
    case Member::GroupAlpha:
        static_cast<CanvasGroup*>(target)->SetAlpha(first);
        break;
    case Member::GraphicAlpha: {
        auto* graphic = static_cast<Graphic*>(target);
        // Takes red, green and blue from the colour at the time of writing, so an alpha fade does
        // not undo a colour change made since it began.
        graphic->SetColor(graphic->GetColor().WithAlpha(first));
        break;
    }
    case Member::RendererAlpha:
        static_cast<SpriteRenderer*>(target)->color.a = first;
        break;
    case Member::GroupTintAlpha:
        static_cast<SortingGroup*>(target)->tint.a = first;
        break;
    case Member::Fill:
        static_cast<Image*>(target)->SetFillAmount(first);
        break;
    case Member::Active:
        // Any value but 0 counts as active: on the way from 1 to 0, an object at 0.25 is still on
        // and goes off only at 0.
        static_cast<SceneObject*>(target)->SetActive(first != 0);
        break;
    case Member::ImageSprite:
        // Sprites travel in their own field and leave the four floats unused, so they can be
        // swapped but not blended.
        static_cast<Image*>(target)->SetSprite(value.sprite);
        break;
    case Member::RendererSprite:
        static_cast<SpriteRenderer*>(target)->sprite = value.sprite;
        break;
    }
}
