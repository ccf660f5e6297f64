/*
 * Shows and hides an object through a transition. SetVisibility switches it on before a show and
 * starts the transition, with input blocked if so configured; OnTransitionCompleted lifts the
 * block and, after a hide, switches the object off. Depending on disableMode, on and off mean the
 * object's active flag, the enabled state of a canvas found from it upwards, or only a flag kept
 * here.
 */
#include "ui-framework/UIObject.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Orrelin::UI {

UIObject::UIObject() {
    // Not left to OnCreate, which never runs while a parent is inactive.
    Listen(transition.onCompleted, [this](bool visible) { OnTransitionCompleted(visible); });
}

void UIObject::Describe(Fields& fields) {
    fields.Optional("visibleOnStart", visibleOnStart);
    fields.Optional("_alwaysVisible", _alwaysVisible);
    fields.Optional("disableMode", disableMode);
    fields.Optional("settingsVisible", settingsVisible);
    fields.Optional("settingsInvisible", settingsInvisible);
    fields.Optional("disableInputOnTransition", disableInputOnTransition);
}

bool UIObject::IsVisible() const {
    if (disableMode == EDisableMode::Canvas) {
        const auto* canvas = Object().GetComponentInParent<Canvas>();
        return canvas != nullptr && canvas->Enabled();
    }
    return disableMode == EDisableMode::EngineObject ? Object().ActiveSelf() : isNoneVisible;
}

void UIObject::SetVisibility(bool visible, bool immediate) {
    visible = visible || AlwaysVisible();
    // Only a show switches the object here; a hide leaves it on so that its transition can be
    // seen.
    if (visible) {
        SwitchOn(true);
    }
    // Hiding an object that is already off runs no transition, but the event below is still
    // raised.
    if (IsVisible()) {
        // Blocked before Run, so that a transition completing at once could still lift it.
        SetBlockInput(disableInputOnTransition);
        transition.Run(*this, visible, visible ? settingsVisible : settingsInvisible, immediate);
    }
    // Keeps OnFirstFrame from overruling this call with visibleOnStart.
    initVisibilityChanged = true;
    onVisibilityChangeBegan.Raise(visible);
}

std::vector<Ref<Component>> UIObject::VisibilityChildren(bool visible) const {
    return visibilityChildren.Of(*this, visible,
                                 imageTransitionInput ? &imageTransitionInput->GetTransform() : nullptr);
}

void UIObject::SetBlockInput(bool block) {
    // Remembered even without a blocker, so that OnCreate can apply a block requested before it
    // ran.
    blocksInput = block;
    if (imageTransitionInput) {
        imageTransitionInput->SetEnabled(block);
        RaiseBlocker();
    }
}

void UIObject::OnCreate() {
    if (GetTransform().AsRect() == nullptr) {
        return;
    }
    SceneObject& blocker =
        SceneObject::Create("Disable Input On Transition", GetTransform(), SceneObject::Kind::Interface);
    // Otherwise a layout group on this object would place the blocker like any other child.
    blocker.AddComponent<LayoutElement>().ignoreLayout = true;
    blocker.GetRectTransform().SetPlacement(RectTransform::Placement::Stretched());
    imageTransitionInput = &blocker.AddComponent<HitArea>();
    SetBlockInput(blocksInput);
}

void UIObject::OnFirstFrame() {
    if (std::exchange(initVisibilityChanged, true)) {
        return;
    }
    if (visibleOnStart) {
        SetVisibility(true, false);
    } else {
        // An object that starts hidden goes off at once, without a transition or events.
        SwitchOn(false);
    }
}

void UIObject::OnTransitionCompleted(bool visible) {
    SetBlockInput(false);
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->SetInteractable(visible);
    }
    if (!visible) {
        SwitchOn(false);
    }
    onVisiblityChangeEnded.Raise(visible);
}

void UIObject::SwitchOn(bool on) {
    if (disableMode == EDisableMode::EngineObject) {
        Object().SetActive(on);
    } else if (disableMode == EDisableMode::None) {
        isNoneVisible = on;
    } else if (auto* canvas = Object().GetComponentInParent<Canvas>()) {
        canvas->SetEnabled(on);
    }
}

// Children that code has added since would otherwise lie over the blocker.
void UIObject::RaiseBlocker() const {
    // The blocker is itself a child, so there is a last one to compare with, and it moves only if
    // another has taken that place.
    if (blocksInput && imageTransitionInput && !imageTransitionInput->Object().IsDying() &&
        GetTransform().Children().back() != &imageTransitionInput->GetTransform()) {
        imageTransitionInput->GetTransform().SetAsLastSibling();
    }
}

} // namespace Orrelin::UI
