/*
 * Turns a pointer position along a track into a value and shows that value by moving anchors. A
 * press goes straight on to OnDrag, so the value jumps to the pointer, and SetValue redraws and
 * raises the event only when the clamped result differs. Enabling draws the stored value without
 * raising the event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/content/Fields.h"

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("handle", handle);
    fields.Optional("fill", fill);
    fields.Optional("value", value);
    fields.Optional("minValue", minValue);
    fields.Optional("maxValue", maxValue);
    fields.Optional("vertical", vertical);
}

void Slider::SetValue(float newValue) {
    newValue = std::max(minValue, std::min(newValue, maxValue));
    if (std::exchange(value, newValue) != newValue) {
        ShowValue();
        onValueChanged.Raise(value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const int axis = vertical ? 1 : 0;
    const RectTransform& track = *handle->ParentRect();
    const float length = track.Size()[axis];
    // A handle that fills the track has nowhere to go, and its span of 1 would make the divisor
    // below zero.
    if (IsInteractable() && length > 0 && handleSpan < 1) {
        const float along = track.InverseTransformPoint(Vec3(event.position, 0))[axis] - track.GetRect().min[axis];
        // Half the span is taken off so that the handle's middle follows the pointer: with a span
        // of 0.2, a press at 0.9 of the track gives (0.9 - 0.1) / 0.8 = 1, the maximum.
        SetValue(Math::Lerp(minValue, maxValue, (along / length - handleSpan / 2) / (1 - handleSpan)));
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::SetHandleSpan(float span) {
    if (std::exchange(handleSpan, span) != span) {
        ShowValue();
    }
}

void Slider::ShowValue() const {
    const auto span = [axis = vertical ? 1 : 0](RectTransform& rect, float from, float to) {
        Vec2 min = rect.AnchorMin();
        Vec2 max = rect.AnchorMax();
        min[axis] = from;
        max[axis] = to;
        rect.SetAnchors(min, max);
    };
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    span(*handle, share * (1 - handleSpan), share * (1 - handleSpan) + handleSpan);
    if (fill) {
        span(*fill, 0, share);
    }
}
