/*
 * Declares a hero as a levelled item whose stats are the totals of what its gained levels add,
 * summed anew on each call. Experience is an inventory item of its own, which is compared with
 * what the next level requires and is not reduced here.
 */
#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"
#include "foundation/data/buildings/UpgradeRequirement.h"
#include "foundation/data/hero/LevelledItem.h"

#include <vector>

namespace Data::Inventory {

// What one hero level costs and adds.
class PlayerLevelData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    int ExperienceRequired() const { return experienceRequired; }
    const std::vector<UpgradeRequirement>& UpgradeCosts() const { return upgradeCosts; }
    Ability* AbilityToAdd() const { return abilityToAdd; }
    int MaxHealthToAdd() const { return maxHealthToAdd; }
    int StrengthToAdd() const { return strengthToAdd; }
    int ArmorToAdd() const { return armorToAdd; }
    const std::vector<ActiveSpellInventoryItemObject*>& SkillsToAdd() const { return skillsToAdd; }

private:
    // The total that the experience item must show, not an amount on top of the previous level's.
    // The default of 0 is met by any amount that is not negative.
    int experienceRequired = 0;
    std::vector<UpgradeRequirement> upgradeCosts;
    // Null for a level that brings no ability.
    Ability* abilityToAdd = nullptr;
    int maxHealthToAdd = 0;
    int strengthToAdd = 0;
    int armorToAdd = 0;
    std::vector<ActiveSpellInventoryItemObject*> skillsToAdd;
};

// A hero, whose amount is the number of levels gained.
class HeroInventoryItemObject : public LevelledItem<PlayerLevelData> {
public:
    void Describe(Fields& fields) override;

    const Sprite* Image() const { return image; }
    PlayerInventoryItemObject* Experience() const { return experience; }

    void OnValidate(Validation& validation) override;

    // With two of five authored levels gained, the third level's requirement counts, and having
    // exactly that much is enough.
    bool HasRequiredExperience() const { return experience->Amount() >= NextLevel()->ExperienceRequired(); }
    bool CanUpgrade() const;

    // The filler level's ability is never among them.
    std::vector<Ability*> Abilities() const;

    // With no level gained the sum is 0 before it is bounded, so a hero's starting health has to
    // come from levels it already has.
    int CurrentMaxHealth() const { return Sum(&PlayerLevelData::MaxHealthToAdd); }
    int CurrentStrength() const { return Sum(&PlayerLevelData::StrengthToAdd); }
    int CurrentArmor() const { return Sum(&PlayerLevelData::ArmorToAdd); }

private:
    const Sprite* image = nullptr;
    // Read without a null test in HasRequiredExperience(), which is why Describe makes it a
    // required field.
    PlayerInventoryItemObject* experience = nullptr;
};

} // namespace Data::Inventory
