/*
 * Finds overlays, forms and controls in the village by walking the handler's buildings form, and
 * builds hand signals that point at a control. Nothing is cached, so each call sees the village as
 * it stands at that moment. The guides pass in their context, and the handler in it must have its
 * buildings form set.
 */
#include "meta/guides/GuideTargets.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "meta/forms/UIBuildingFormBase.h"
#include "meta/guides/MetaGuideHandler.h"
#include "meta/overlays/UIBuildingAction.h"
#include "meta/overlays/UIBuildingsForm.h"

namespace UI::Meta::GuideTargets {

UIBuildingAction* ActionOf(const GuideContext& context, const ScriptableBuilding& building) {
    const UIMetaBuilding* overlay = context.metaGuideHandler.BuildingsForm().GetBuildingUI(&building);
    return overlay != nullptr ? overlay->BuildingAction() : nullptr;
}

Ref<UIBuildingFormBase> OpenBuildingForm(const GuideContext& context) {
    // The form kind is the outer loop, so an upgrade form on a later building wins over a main
    // form on an earlier one.
    for (const auto formOf : {&ScriptableBuilding::UpgradeForm, &ScriptableBuilding::MainForm}) {
        for (const auto& overlay : context.metaGuideHandler.BuildingsForm().Buildings()) {
            const ScriptableBuilding* building = overlay->Building();
            if (building != nullptr && IsVisible((building->*formOf)())) {
                return (building->*formOf)();
            }
        }
    }
    return nullptr;
}

bool IsVisible(const Ref<UIBuildingFormBase>& form) {
    return form && form->IsVisible();
}

void CloseRings(const GuideContext& context, const UIBuildingAction* except) {
    for (const auto& overlay : context.metaGuideHandler.BuildingsForm().Buildings()) {
        // The cast gives null for a missing action or one of another kind, and such overlays are
        // passed over. With a null `except` every open ring is closed.
        const auto* ring = dynamic_cast<UIDefaultBuildingAction*>(overlay->BuildingAction());
        if (ring != nullptr && ring != except) {
            ring->FormToggle()->SetIsOn(false);
        }
    }
}

DisplayGuideHandSignal HandAbove(const Selectable* control, std::function<bool()> clearCondition) {
    DisplayGuideHandSignal signal = HandBelow(control, std::move(clearCondition));
    signal.RelativePlacement = RelativePlacement::Above;
    signal.Rotation = 180;
    signal.Mirror = true;
    return signal;
}

DisplayGuideHandSignal HandBelow(const Selectable* control, std::function<bool()> clearCondition) {
    const Ref<Transform> target = control != nullptr ? &control->GetTransform() : nullptr;
    // The hand gets a function, not a pointer, so the target is looked up through the reference
    // each time it is asked for.
    return {.TargetTransform = [target] { return target.Get(); },
            .RelativePlacement = RelativePlacement::Below,
            .ClearCondition = std::move(clearCondition)};
}

} // namespace UI::Meta::GuideTargets
