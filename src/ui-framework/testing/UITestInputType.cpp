/*
 * Acts out a touch on a control as queued events. The click presses on its first Tick, counts its
 * hold down on later ones and then lets go.
 */
#include "ui-framework/testing/UITestInputType.h"

#include "ui-framework/testing/UITestRunner.h"

namespace Orrelin::UI::Testing {

Vec2 ScreenPointOf(const Selectable& control) {
    const RectTransform& rect = control.GetRectTransform();
    return rect.TransformPoint(Vec3(rect.GetRect().Center(), 0));
}

bool IsReachableAt(const Selectable& control, Vec2 point) {
    std::vector<SceneObject*> hits;
    if (const EventSystem* events = EventSystem::Current()) {
        events->RaycastAll(point, hits);
    }
    // Only the front hit counts, and a label inside the control passes for the control. Without an
    // event system nothing is reachable.
    return !hits.empty() && hits.front()->GetComponentInParent<Selectable>() == &control;
}

void UITestInputType::Queue(std::initializer_list<ETestEvents> events) {
    for (const ETestEvents event : events) {
        // The gesture must be owned by a shared_ptr, or shared_from_this throws.
        runner.Events()->Add(shared_from_this(), event);
    }
}

bool UITestInputTypeClick::Tick() {
    using enum ETestEvents;
    if (currentState == State::New) {
        Queue({PointerDown, Select, PointerEnter});
        currentState = State::Held;
    } else if (currentState == State::Held) {
        downDuration -= Time::Delta();
        if (downDuration < 0) {
            Queue({PointerClick, PointerExit, PointerUp});
            currentState = State::Released;
        }
    }
    return currentState == State::Held;
}

} // namespace Orrelin::UI::Testing
