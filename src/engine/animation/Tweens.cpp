/*
 * Builds tweens by pairing a getter and a setter of the target with an end value and a duration.
 * The helpers at the top cover accessor methods, a plain field and one axis of the scale, and most
 * of the public functions only choose among them. A returned tween already belongs to the frame
 * loop, and reads its start value when it first moves unless From() has given one. The lambdas
 * hold plain references, so they rely on the tween to stop calling them when the target's lifetime
 * ends.
 */
#include "engine/animation/Tweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

// Target and Base are deduced apart, so the accessors may be inherited from a base of the target.
// T must come out the same from the getter, the setter and `to`.
template <class Target, class Base, class T>
ValueTween<T> Property(Target& target, T (Base::*get)() const, void (Base::*set)(T), T to, float duration) {
    return {target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
            duration};
}

// Only the lifetime of `target` is watched, so the field must live at least as long as it does.
template <class T>
ValueTween<T> Field(const Tracked& target, T& field, T to, float duration) {
    return {target, [&field] { return field; }, [&field](T value) { field = value; }, to, duration};
}

ValueTween<float> ScaleAxis(Transform& transform, int axis, float to, float duration) {
    const auto set = [&transform, axis](float value) {
        // The scale is read anew at each step, so ScaleX() and ScaleY() can run together: at (1,
        // 2, 1), axis 0 going to 1.5 sets (1.5, 2, 1).
        Vec3 scale = transform.LocalScale();
        scale[axis] = value;
        transform.SetLocalScale(scale);
    };
    return {transform, [&transform, axis] { return transform.LocalScale()[axis]; }, set, to, duration};
}

} // namespace

namespace Tweens {

ValueTween<Vec3> MoveLocal(Transform& transform, Vec3 to, float duration) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

ValueTween<Vec2> MoveAnchored(RectTransform& rect, Vec2 to, float duration) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

ValueTween<Vec3> Scale(Transform& transform, Vec3 to, float duration) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

ValueTween<float> ScaleX(Transform& transform, float to, float duration) {
    return ScaleAxis(transform, 0, to, duration);
}

ValueTween<float> ScaleY(Transform& transform, float to, float duration) {
    return ScaleAxis(transform, 1, to, duration);
}

ValueTween<Quat> RotateLocal(Transform& transform, Quat to, float duration) {
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

ValueTween<Vec2> SizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

ValueTween<Color> Tint(Graphic& graphic, Color to, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

ValueTween<float> Fade(Graphic& graphic, float to, float duration) {
    // Alpha is read out of the whole colour but written by itself, so Property() does not fit.
    return {graphic, [&graphic] { return graphic.GetColor().a; }, [&graphic](float alpha) { graphic.SetAlpha(alpha); },
            to, duration};
}

ValueTween<float> Fade(SpriteRenderer& renderer, float to, float duration) {
    return Field(renderer, renderer.color.a, to, duration);
}

ValueTween<float> Fade(CanvasGroup& group, float to, float duration) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

ValueTween<float> Fill(Image& image, float to, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

Tween Type(Label& label, std::string_view text, float duration) {
    label.SetText(text);
    const auto show = [&label](int count) { label.SetShownCharacters(count); };
    // The count is that of the text just set. From(0) hides it at once and leaves the getter
    // unused. Steps are rounded: with 10 characters, a quarter of the way shows lround(2.5) = 3.
    return Value<int>(label, [] { return 0; }, show, label.CharacterCount(), duration).From(0).SetEase(Ease::Linear);
}

} // namespace Tweens
