#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"
#include "foundation/data/buildings/UpgradeRequirement.h"
#include "foundation/data/hero/LevelledItem.h"

#include <vector>

namespace Data::Inventory {

// What one weapon level costs and adds, and the attack that the weapon has at that level.
class WeaponLevelData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<UpgradeRequirement>& UpgradeCosts() const { return upgradeCosts; }
    CompositeAbility* Weapon() const { return weapon; }
    const std::vector<Ability*>& AbilitiesToAdd() const { return abilitiesToAdd; }
    int StrengthToAdd() const { return strengthToAdd; }
    int RerollAdd() const { return rerollAdd; }

private:
    std::vector<UpgradeRequirement> upgradeCosts;
    CompositeAbility* weapon = nullptr;
    std::vector<Ability*> abilitiesToAdd;
    int strengthToAdd = 0;
    int rerollAdd = 0;
};

// A weapon, whose amount is its level. The armory's level caps it.
class WeaponInventoryItemObject : public LevelledItem<WeaponLevelData> {
public:
    void Describe(Fields& fields) override;

    const Sprite* Image() const { return image; }
    ScriptableBuilding* Armory() const { return armory; }

    void OnValidate(Validation& validation) override;

    bool HasRequiredBuildingAmount() const;
    bool CanUpgrade() const;

    // The filler level's attack takes over as soon as the last authored level is reached.
    CompositeAbility* CurrentWeaponAbility() const;
    std::vector<Ability*> Abilities() const;

    int CurrentStrength() const { return Sum(&WeaponLevelData::StrengthToAdd); }
    int CurrentRerolls() const { return Sum(&WeaponLevelData::RerollAdd); }

private:
    const Sprite* image = nullptr;
    ScriptableBuilding* armory = nullptr;
};

} // namespace Data::Inventory
