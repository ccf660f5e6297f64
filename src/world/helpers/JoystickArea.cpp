/*
 * Turns a press, a drag and a release into a stick value: the press fixes the origin and moves the
 * stick there, drags send the offset from that origin, and the release sends zero and parks the
 * stick. The handlers share startingPosition, so a drag has meaning only after a press.
 */
#include "world/helpers/JoystickArea.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::World::UI {

namespace {

constexpr float HeldAlpha = 0.4F;

} // namespace

void JoystickArea::Describe(Fields& fields) {
    fields.Required("rectTransformJoytstick", rectTransformJoytstick);
    fields.Required("rectTransformKnob", rectTransformKnob);
    fields.Required("maxKnobDistance", maxKnobDistance);
    fields.Required("canvasGroupBackground", canvasGroupBackground);
    fields.Required("m_ControlPath", m_ControlPath);
}

void JoystickArea::OnPointerDown(const PointerEvent& event) {
    startingPosition = event.position;
    rectTransformJoytstick->SetPosition(Vec3(startingPosition, 0));
    canvasGroupBackground->SetAlpha(HeldAlpha);
}

void JoystickArea::OnDrag(const PointerEvent& event) {
    const Vec2 delta = event.position - startingPosition;
    SendValueToControl(delta);
    // Only the drawn knob is held to the radius; the value sent above is not. With a maximum of
    // 50, a drag of (60, 80) sends (60, 80) but draws the knob at (30, 40).
    const Vec2 reach = glm::length(delta) < maxKnobDistance ? delta : Math::Normalized(delta) * maxKnobDistance;
    rectTransformKnob->SetPosition(Vec3(startingPosition + reach, 0));
}

void JoystickArea::OnPointerUp(const PointerEvent& /*event*/) {
    // It goes back to the bottom corner on the side where it was picked up.
    Vec2 corner = rectTransformJoytstick->Size() / 2.0F;
    if (startingPosition.x >= Screen::Size().x / 2) {
        corner.x = GetRectTransform().Size().x - corner.x;
    }
    rectTransformJoytstick->SetAnchoredPosition(corner);
    rectTransformKnob->SetAnchoredPosition({});
    startingPosition = {};
    SendValueToControl({});
    canvasGroupBackground->SetAlpha(1);
}

} // namespace Game::World::UI
