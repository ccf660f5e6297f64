#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/events/PointerEvent.h"
#include "ui-framework/UIForm.h"

namespace Orrelin::UI {

// Draws nothing, and catches the pointer if the form on its object is an overlay.
class UIFormGraphic : public HitArea, public IPressHandler {
public:
    bool RaycastTarget() const override {
        const auto* form = GetComponent<UIForm>();
        return form != nullptr && form->FormType() == EFormType::Overlay;
    }

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (RaycastTarget() && GetComponent<UIForm>()->IsVisible()) {
            onClicked.Raise();
        }
    }

    Event<> onClicked;
};

} // namespace Orrelin::UI
