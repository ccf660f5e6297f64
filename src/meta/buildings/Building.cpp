/*
 * Keeps a building's scene objects, animation and upgrade loop in step with its stored data.
 * Finished upgrades reach FinishUpgrade in two ways: OnUpdate sees one end while
 * _upgradeInProgressInternal is set, and OnBuildingUpgraded finds one that ended earlier, but not
 * before the first dice signal. Changes in amount or requirements lead to Rebuild, which derives
 * the looks anew.
 */
#include "meta/buildings/Building.h"

#include "engine/content/Fields.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/MetaSignals.h"

#include <algorithm>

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
    fields.Required("_building", _building);
    fields.Optional("_notBuilt", _notBuilt);
    fields.Optional("_readyToBuild", _readyToBuild);
    fields.Optional("_built", _built);
    fields.Optional("_readyToUpgrade", _readyToUpgrade);
    fields.Required("_animationSystem", _animationSystem);
}

void Building::Construct(Container& container) {
    container.Inject(_audioManager, _signalBus);
}

void Building::OnCreate() {
    if (!_animationSystem->HasInit()) {
        _animationSystem->Init(_building->BuildingAnimations());
    }
    _building->SetWorldSpaceTarget(&GetTransform());
    // An upgrade still running is followed by OnUpdate from here; one that ended while the player
    // was away leaves this false and waits for OnDiceAddedToTray.
    _upgradeInProgressInternal = _building->InProgress();
    Listen(_signalBus->On<DiceAddedToTraySignal>(), &Building::OnDiceAddedToTray);
    Listen(_building->onAmountUpdated, &Building::OnBuildingUpgraded);
    WatchRequirements();
    Rebuild();
    UpdateIdleAnimation();
}

void Building::OnUpdate() {
    if (_upgradeInProgressInternal && !_building->InProgress()) {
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
    if (!_building->InProgress()) {
        if (_building->UpgradeWasInProgress()) {
            FinishUpgrade();
        }
    } else if (!std::exchange(_upgradeInProgressInternal, true)) {
        // Reached once per upgrade, since the exchange sets the flag; the loop is thus not asked
        // for again at each update.
        UpdateIdleAnimation();
    }
    WatchRequirements();
    Rebuild();
}

void Building::WatchRequirements() {
    // The old subscriptions go first, or each call would add another Rebuild to every change.
    ScriptableBuilding::UnsubscribeFromRequirementsChanges(requirementChanges);
    requirementChanges = _building->SubscribeToRequirementsChanges([this](int, int) { OnRequirementsChanged(); });
}

void Building::Rebuild() {
    // With amount 0, a running first build shows none of the looks; an idle plot with its
    // requirements met shows both _notBuilt and _readyToBuild.
    const bool isEmptyPlot = !_building->InProgress() && _building->Amount() == 0;
    const bool isBuilt = _building->Amount() > 0;
    const bool isReady = _building->FillsRequirements();
    Show(_notBuilt, isEmptyPlot);
    Show(_readyToBuild, isEmptyPlot && isReady);
    Show(_built, isBuilt);
    Show(_readyToUpgrade, isBuilt && isReady && !_upgradeInProgressInternal);
}

void Building::UpdateIdleAnimation() {
    if (_building->InProgress()) {
        _animationSystem->PlayAnimation(State::UpgradeIdle);
        _audioManager->PlaySound(_building->UpgradeLoop());
    } else {
        _animationSystem->PlayAnimation(State::Idle);
    }
}

void Building::FinishUpgrade() {
    // Cleared before StopUpgradeLoop, which would otherwise count this site among those still
    // needing the loop.
    _upgradeInProgressInternal = false;
    StopUpgradeLoop();
    _building->ConsumeUpgrade();
    // Level 1 after the upgrade means a first build, which appears; a higher level plays the
    // completion instead.
    const bool isNew = _building->Level() == 1;
    _animationSystem->PlayAnimation(isNew ? State::Appear : State::CompleteUpgrade);
    _audioManager->PlaySound(isNew ? _building->BuildingAppearSound() : _building->BuildingUpgradeCompleteSound());
}

// A loop plays only once however many sites ask for it, so it is the last of them that stops it.
void Building::StopUpgradeLoop() const {
    const auto needsLoop = [this](const Building* site) {
        return site->_upgradeInProgressInternal && site->_building->UpgradeLoop() == _building->UpgradeLoop();
    };
    // The search starts at the parent, so only sites below the same parent are counted.
    if (std::ranges::none_of(GetTransform().Parent()->Object().GetComponentsInChildren<Building>(), needsLoop)) {
        _audioManager->StopSound(_building->UpgradeLoop());
    }
}

} // namespace Meta
