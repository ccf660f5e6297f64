#pragma once

#include "engine/animation/ParticleEmitter.h"
#include "meta/forms/SignaledBuildingForm.h"

namespace UI::Meta {

// Forges the weapon: gold buys a level, up to the level of the armory.
class UIArmoryMainForm : public SignaledBuildingForm<ArmoryMainFormSignal> {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnCreate() override;
    void UpdateUI(bool justUpgraded) override;
    void UpdateLevelHeader() override {}
    void UpdateStatDescription() override {}

    void UpdateDice(const WeaponInventoryItemObject& weapon) const;
    void TryUpgradeWeapon();

    Ref<Image> weaponImage;
    Ref<Label> weaponName;
    Ref<Label> weaponLevel;
    std::vector<Ref<Image>> diceImages;
    Ref<Label> strengthTxf;
    Ref<Label> rerollTxf;
    Ref<Label> upgradeCostTxf;
    Ref<SceneObject> shinyUpgradeButton;
    Color baseDiceTint;
    Color newDiceTint; // For the dice that the next level adds.
    Ref<ParticleEmitter> celebrationParticles;
    AudioReference* upgradeWeaponSfx = nullptr;

    PlayerInventory* playerInventory = nullptr;
};

} // namespace UI::Meta
