#pragma once

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "foundation/GameTypes.h"
#include "meta/animation/AnimationSystems.h"

namespace Meta {

// One building in the village. It shows the look that fits its state, and finishes upgrades whose time has run out,
// whether the game was open then or not. Starting one is left to the forms.
class Building : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    ScriptableBuilding* Data() const { return _building; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnDiceAddedToTray();
    void OnBuildingUpgraded();
    void OnRequirementsChanged() { Rebuild(); }
    void WatchRequirements();
    void Rebuild();
    void UpdateIdleAnimation();
    void FinishUpgrade();
    void StopUpgradeLoop() const;

    ScriptableBuilding* _building = nullptr;
    Ref<SceneObject> _notBuilt;
    Ref<SceneObject> _readyToBuild;
    Ref<SceneObject> _built;
    Ref<SceneObject> _readyToUpgrade;
    Ref<BuildingAnimationSystem> _animationSystem;

    AudioManager* _audioManager = nullptr;
    SignalBus* _signalBus = nullptr;

    bool _upgradeInProgressInternal = false;
    // What ended while the player was away is shown only once the spoils are out of the way.
    bool checkedUpgrade = false;
    std::vector<Subscription> requirementChanges;
};

} // namespace Meta
