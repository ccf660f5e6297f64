#pragma once

#include "engine/ui/controls/OnScreenControl.h"
#include "engine/ui/events/PointerEvent.h"

class CanvasGroup;

namespace Game::World::UI {

// An on-screen stick that comes to the finger. It sends how far the finger has moved, in pixels.
class JoystickArea : public OnScreenControl, public IPressHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    const std::string& ControlPath() const override { return m_ControlPath; }
    void SetControlPath(std::string value) { m_ControlPath = std::move(value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<RectTransform> rectTransformJoytstick;
    Ref<RectTransform> rectTransformKnob;
    float maxKnobDistance = 0;
    Ref<CanvasGroup> canvasGroupBackground;
    std::string m_ControlPath;

    Vec2 startingPosition{0};
};

} // namespace Game::World::UI
