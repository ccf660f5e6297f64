/*
 * Creates an overlay for each building in the collection and keeps it in step with that building
 * by polling. An overlay shows the upgrade timer while an upgrade runs and its ring is closed. Set
 * has to follow instantiation at once, since the updates use the building and its action overlay
 * without checking them.
 */
#include "meta/overlays/UIBuildingsForm.h"

#include "engine/content/Fields.h"
#include "foundation/data/buildings/BuildingStage.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "meta/overlays/RemainingTime.h"

namespace UI::Meta {

void UIMetaBuilding::Describe(Fields& fields) {
    fields.Required("buildingUIParent", buildingUIParent);
    fields.Required("goTimer", goTimer);
    fields.Required("fillTimer", fillTimer);
    fields.Required("timeTxt", timeTxt);
    fields.Required("uiFollow", uiFollow);
}

void UIMetaBuilding::Set(ScriptableBuilding& definition) {
    building = &definition;
    Object().SetName(building->DisplayName());
    uiFollow->SetTarget(building->WorldSpaceTarget());
    if (!buildingAction) {
        // The template comes from the building, so buildings can differ in the kind of overlay
        // they get.
        buildingAction = &building->BuildingUITemplate().Instantiate(*buildingUIParent);
        buildingAction->Initialize(definition);
    }
}

void UIMetaBuilding::OnUpdate() {
    const bool running = building->InProgress();
    // _inProgress starts empty, which differs from both true and false, so the building is updated
    // on the first frame and then whenever an upgrade starts or ends.
    if (std::exchange(_inProgress, running) != running) {
        building->Update();
    }

    const bool open = buildingAction->IsActionOpen();
    if (!std::exchange(wasOpen, open) && open) {
        // A ring reaches over the neighbours' name plates.
        GetTransform().SetAsLastSibling();
    }
    goTimer->SetActive(running && !open);
    if (goTimer->ActiveSelf()) {
        UpdateTimer();
    }
}

void UIMetaBuilding::UpdateTimer() {
    const TimeSpan remaining = building->RemainingTime();
    // The text is rebuilt just when the whole second changes: 65.4 s gives 65 and "1:05", which
    // stays until the value drops below 65.
    if (const auto seconds = std::chrono::floor<std::chrono::seconds>(remaining);
        std::exchange(shownTime, seconds) != seconds) {
        timeTxt->SetText(FormatRemainingTime(remaining));
    }

    const BuildingStage* stage = building->CurrentBuildingStage();
    // The minimum of one tick keeps the division below from dividing by zero. Without a stage the
    // remaining time is its own total, so the bar stays empty until the time runs out.
    const std::chrono::duration<float> total =
        std::max(stage != nullptr ? stage->UpgradeTime() : remaining, TimeSpan(1));
    RectTransform& fill = fillTimer->GetRectTransform();
    // With 15 s left of 60 and a parent 200 wide, the fill is 0.75 * 200 = 150 wide. Clamping
    // keeps it inside the parent when the remaining time is negative or exceeds the total.
    fill.SetSize({Math::Clamp01(1 - remaining / total) * fill.ParentRect()->Size().x, fill.Size().y});
}

void UIBuildingsForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("buildingCollection", buildingCollection);
    fields.Required("buildingUITemplate", buildingUITemplate);
}

UIMetaBuilding* UIBuildingsForm::GetBuildingUI(const ScriptableBuilding* building) const {
    const auto found =
        std::ranges::find_if(buildings, [building](const auto& overlay) { return overlay->Building() == building; });
    return found != buildings.end() ? found->Get() : nullptr;
}

void UIBuildingsForm::OnCreate() {
    UIForm::OnCreate();
    for (ScriptableBuilding* building : buildingCollection->Buildings()) {
        buildings.emplace_back(&buildingUITemplate.Instantiate(GetTransform()))->Set(*building);
    }
}

} // namespace UI::Meta
