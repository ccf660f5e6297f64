#pragma once

#include "engine/ui/controls/Selectable.h"

// A value picked by pressing or dragging along a track: the parent of the handle.
class Slider : public Selectable, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

protected:
    void OnEnable() override;

    // Makes the handle cover this share of the track.
    void SetHandleSpan(float span);

private:
    void ShowValue() const;

    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    float handleSpan = 0;
    bool vertical = false;
};

// A slider from 0 to 1 whose handle is as large a share of the track as the view is of the content.
class Scrollbar : public Slider {
public:
    using Slider::SetHandleSpan;
};
