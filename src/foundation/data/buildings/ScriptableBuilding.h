#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "foundation/GameTypes.h"
#include "foundation/data/buildings/BuildingAnimations.h"
#include "foundation/data/buildings/UpgradeRequirement.h"
#include "foundation/data/dice/DiceFaces.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Data {

// A village building. Its amount counts the upgrades started, the construction being the first; its level lags one
// behind until the stored completion time has passed, so an upgrade goes on while the game is closed.
class ScriptableBuilding : public PlayerInventoryItemObject {
public:
    void Describe(Fields& fields) override;

    const Sprite* Image() const { return image; }
    DiceType AcceptableDice() const { return acceptableDice; }
    PlayerInventoryCurrencyObject* ResourceProduction() const { return resourceProduction; }
    const Sprite* SpriteReceptacle() const { return spriteReceptacle; }
    const Template<UIBuildingAction>& BuildingUITemplate() const { return buildingUITemplate; }
    const std::vector<BuildingStage*>& BuildingStages() const { return buildingStages; }
    AudioReference* PrimaryAudioDieActivation() const { return primaryAudioDieActivation; }
    AudioReference* SecondaryAudioDieActivation() const { return secondaryAudioDieActivation; }
    AudioReference* BuildingAppearSound() const { return _buildingAppearSound; }
    AudioReference* BuildingUpgradeCompleteSound() const { return _buildingUpgradeCompleteSound; }
    AudioReference* UpgradeLoop() const { return upgradeLoop; }
    const ::BuildingAnimations& BuildingAnimations() const { return _buildingAnimations; }

    void OnValidate(Validation& validation) override;

    TimeSpan RemainingTime() const;
    bool InProgress() const { return RemainingTime() > TimeSpan(0); }
    int Level() const;

    // An upgrade was started, and its end has not been shown yet.
    bool UpgradeWasInProgress() const { return progressCompletionTime->Amount() > 0; }

    // The stage of the upgrade that was started last.
    BuildingStage* CurrentBuildingStage() const;

    // The next upgrade's prerequisite buildings, and its costs.
    std::vector<UpgradeRequirement> Requirements() const;
    std::vector<UpgradeRequirement> Costs() const;

    bool CanUpgrade() const { return NextStage() != nullptr; }
    bool FillsRequirements() const;
    bool CanAffordUpgrade() const;
    bool UpgradePossible() const;

    // Pays, starts the timer and raises the amount, all in one write to the disk.
    void Upgrade();
    void SkipUpgradeTime();
    void ConsumeUpgrade() { progressCompletionTime->SetAmount(-1); }

    // Lets the listeners see that an upgrade has ended.
    void Update() const { SendUpdateEvent(); }

    // Hears every item that the next upgrade needs, for as long as the subscriptions are held.
    [[nodiscard]] std::vector<Subscription>
    SubscribeToRequirementsChanges(const std::function<void(int, int)>& handler) const;
    static void UnsubscribeFromRequirementsChanges(std::vector<Subscription>& subscriptions) { subscriptions.clear(); }

    bool HasUnSeenElements() const;
    void SetHasUnSeenElements(bool value);

    // What follows is set by the village, and not saved.

    bool AllowedToBuild() const { return allowedToBuild; }
    void SetAllowedToBuild(bool value) { allowedToBuild = value; }
    Ref<Transform> WorldSpaceTarget() const { return worldSpaceTarget; }
    void SetWorldSpaceTarget(Ref<Transform> value) { worldSpaceTarget = value; }
    Ref<UIBuildingFormBase> UpgradeForm() const { return upgradeForm; }
    void SetUpgradeForm(Ref<UIBuildingFormBase> value) { upgradeForm = value; }
    Ref<UIBuildingFormBase> MainForm() const { return mainForm; }
    void SetMainForm(Ref<UIBuildingFormBase> value) { mainForm = value; }
    Ref<UIBuildingFormBase> InfoForm() const { return infoForm; }
    void SetInfoForm(Ref<UIBuildingFormBase> value) { infoForm = value; }

private:
    // The amount, kept within the stages whatever the save says.
    int StagesStarted() const;
    BuildingStage* NextStage() const;
    std::string UnSeenElementsKey() const { return "HasUnSeenElements" + AssetName(); }

    const Sprite* image = nullptr;
    DiceType acceptableDice = DiceType::None;
    PlayerInventoryCurrencyObject* resourceProduction = nullptr;
    const Sprite* spriteReceptacle = nullptr;
    Template<UIBuildingAction> buildingUITemplate;
    PlayerInventoryItemObject* progressCompletionTime = nullptr; // Unix time, or -1 once the upgrade's end was shown.
    std::vector<BuildingStage*> buildingStages;
    bool requirePermit = true;
    AudioReference* primaryAudioDieActivation = nullptr;
    AudioReference* secondaryAudioDieActivation = nullptr;
    AudioReference* _buildingAppearSound = nullptr;
    AudioReference* _buildingUpgradeCompleteSound = nullptr;
    AudioReference* upgradeLoop = nullptr;
    ::BuildingAnimations _buildingAnimations;

    bool allowedToBuild = false;
    Ref<Transform> worldSpaceTarget;
    Ref<UIBuildingFormBase> upgradeForm;
    Ref<UIBuildingFormBase> mainForm;
    Ref<UIBuildingFormBase> infoForm;
    mutable std::optional<bool> hasUnSeenElements;
};

} // namespace Data
