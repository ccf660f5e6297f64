#include "meta/buildings/Building.h"

#include "engine/content/Fields.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/MetaSignals.h"

namespace Meta {

namespace {

using State = BuildingAnimationSystem::BuildingAnimationState;

void Show(const Ref<SceneObject>& look, bool shown) {
    if (look) {
        look->SetActive(shown);
    }
}

} // namespace

void Building::Describe(Fields& fields) {
    fields.Required("building", building);
    fields.Optional("notBuilt", notBuilt);
    fields.Optional("readyToBuild", readyToBuild);
    fields.Optional("built", built);
    fields.Optional("readyToUpgrade", readyToUpgrade);
    fields.Required("animationSystem", animationSystem);
}

void Building::Construct(Container& container) {
    container.Inject(audioManager, signalBus);
}

void Building::OnCreate() {
    if (!animationSystem->HasInit()) {
        animationSystem->Init(building->BuildingAnimations());
    }
    building->SetWorldSpaceTarget(&GetTransform());
    upgradeInProgressInternal = building->InProgress();
    Listen(signalBus->On<DiceAddedToTraySignal>(), &Building::OnDiceAddedToTray);
    Listen(building->onAmountUpdated, &Building::OnBuildingUpgraded);
    WatchRequirements();
    Rebuild();
    UpdateIdleAnimation();
}

void Building::OnUpdate() {
    if (upgradeInProgressInternal && !building->InProgress()) {
        FinishUpgrade();
        Rebuild();
    }
}

void Building::OnDiceAddedToTray() {
    if (!std::exchange(checkedUpgrade, true)) {
        // This also catches up with an upgrade that a quick player started while the dice were arriving.
        OnBuildingUpgraded();
    }
}

void Building::OnBuildingUpgraded() {
    if (!checkedUpgrade) {
        return;
    }
    if (!building->InProgress()) {
        if (building->UpgradeWasInProgress()) {
            FinishUpgrade();
        }
    } else if (!std::exchange(upgradeInProgressInternal, true)) {
        UpdateIdleAnimation();
    }
    WatchRequirements();
    Rebuild();
}

void Building::WatchRequirements() {
    ScriptableBuilding::UnsubscribeFromRequirementsChanges(requirementChanges);
    requirementChanges = building->SubscribeToRequirementsChanges([this](int, int) { Rebuild(); });
}

void Building::Rebuild() {
    const bool isEmptyPlot = !building->InProgress() && building->Amount() == 0;
    const bool isBuilt = building->Amount() > 0;
    const bool isReady = building->CanUpgrade() && building->FillsRequirements();
    Show(notBuilt, isEmptyPlot);
    Show(readyToBuild, isEmptyPlot && isReady);
    Show(built, isBuilt);
    Show(readyToUpgrade, isBuilt && isReady && !upgradeInProgressInternal);
}

void Building::UpdateIdleAnimation() {
    if (building->InProgress()) {
        animationSystem->PlayAnimation(State::UpgradeIdle);
        audioManager->PlaySound(building->UpgradeLoop());
    } else {
        animationSystem->PlayAnimation(State::Idle);
    }
}

void Building::FinishUpgrade() {
    audioManager->StopSound(building->UpgradeLoop());
    building->ConsumeUpgrade();
    const bool isNew = building->Level() == 1;
    animationSystem->PlayAnimation(isNew ? State::Appear : State::CompleteUpgrade);
    audioManager->PlaySound(isNew ? building->BuildingAppearSound() : building->BuildingUpgradeCompleteSound());
    upgradeInProgressInternal = false;
}

} // namespace Meta
