#include "ui-framework/EventParentVisibilityChanged.h"

#include "engine/animation/Animator.h"

namespace Orrelin::UI::Events {

namespace {

constexpr std::string_view Parameter = "Visible";

std::string_view StateName(bool visible) {
    return visible ? "Visible" : "Invisible";
}

} // namespace

void EventParentVisibilityChanged::OnCreate() {
    if (!FindLayer() && animator) {
        Log::Warning("The animator hasn't been setup correctly. Please fix. ({})", Object().Path());
    }
}

void EventParentVisibilityChanged::OnEnable() {
    if (shown && !driven) {
        // Something further up was hidden and is back, while this stayed shown: the animator has forgotten that.
        Drive(true, true);
    } else if (animator && !driven) {
        animator->SetSpeed(0);
    }
}

bool EventParentVisibilityChanged::FindLayer() {
    animator = GetComponent<Animator>();
    const AnimatorController* controller = animator ? animator->Controller() : nullptr;
    const auto parameter = controller != nullptr ? controller->FindParameter(Parameter) : std::nullopt;
    if (!parameter || controller->Parameters()[*parameter].type != AnimatorController::ParameterType::Bool) {
        return false;
    }
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        if (animator->HasState(layer, StateName(true)) && animator->HasState(layer, StateName(false))) {
            visibilityLayer = layer;
            return true;
        }
    }
    return false;
}

void EventParentVisibilityChanged::Drive(bool visible, bool immediate) {
    // A form that shows itself as it is created gets here before this component's own OnCreate.
    if (!FindLayer()) {
        return;
    }
    driven = true;
    shown = visible;
    animator->SetSpeed(1);
    animator->SetBool(Parameter, visible);
    if (immediate) {
        animator->Play(StateName(visible), visibilityLayer, 1);
    }
}

bool EventParentVisibilityChanged::IsComplete(bool visible) const {
    // An animator that is switched off, or was frozen again on the way, would never get there.
    if (!driven || !animator || !animator->Enabled()) {
        return true;
    }
    return animator->CurrentState(visibilityLayer) == StateName(visible) &&
           animator->NormalizedTime(visibilityLayer) >= 1;
}

} // namespace Orrelin::UI::Events
