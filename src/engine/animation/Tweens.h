#pragma once

#include "engine/animation/Sequence.h"
#include "engine/animation/ValueTween.h"
#include "engine/core/Color.h"
#include "engine/scene/RectTransform.h"

class CanvasGroup;
class Graphic;
class Image;
class Label;
class SpriteRenderer;

// The makers of tweens. The first argument is the target, and durations are in seconds.
namespace Tweens {

template <class T>
ValueTween<T> Value(const Tracked& target, typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T to,
                    float duration) {
    return {target, std::move(get), std::move(set), to, duration};
}

ValueTween<Vec3> MoveLocal(Transform& transform, Vec3 to, float duration);
ValueTween<Vec2> MoveAnchored(RectTransform& rect, Vec2 to, float duration);

// Adds to the local position bit by bit, so that several can run at once.
Tween MoveBy(Transform& transform, Vec3 offset, float duration);

ValueTween<Vec3> Scale(Transform& transform, Vec3 to, float duration);
ValueTween<float> ScaleX(Transform& transform, float to, float duration);
ValueTween<float> ScaleY(Transform& transform, float to, float duration);

// The shortest way round.
ValueTween<Quat> RotateLocal(Transform& transform, Quat to, float duration);
ValueTween<Vec2> SizeDelta(RectTransform& rect, Vec2 to, float duration);

ValueTween<Color> Tint(Graphic& graphic, Color to, float duration);
ValueTween<float> Fade(Graphic& graphic, float to, float duration);
ValueTween<float> Fade(SpriteRenderer& renderer, float to, float duration);
ValueTween<float> Fade(CanvasGroup& group, float to, float duration);
ValueTween<float> Fill(Image& image, float to, float duration);

// Sets the text at once and reveals it character by character, at an even pace.
Tween Type(Label& label, std::string_view text, float duration);

// Swings out by `amount` and dies down to where it was, however many punches overlap and even if it is killed.
// `vibrato` is swings a second, and `elasticity` how far they reach to the other side, from 0 to 1.
Tween PunchPosition(Transform& transform, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);

} // namespace Tweens
