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

    ScriptableBuilding* Data() const { return building; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnDiceAddedToTray();
    void OnBuildingUpgraded();
    void WatchRequirements();
    void Rebuild();
    void UpdateIdleAnimation();
    void FinishUpgrade();

    ScriptableBuilding* building = nullptr;
    Ref<SceneObject> notBuilt;
    Ref<SceneObject> readyToBuild;
    Ref<SceneObject> built;
    Ref<SceneObject> readyToUpgrade;
    Ref<BuildingAnimationSystem> animationSystem;

    AudioManager* audioManager = nullptr;
    SignalBus* signalBus = nullptr;

    bool upgradeInProgressInternal = false;
    // What ended while the player was away is shown only once the spoils are out of the way.
    bool checkedUpgrade = false;
    std::vector<Subscription> requirementChanges;
};

} // namespace Meta
