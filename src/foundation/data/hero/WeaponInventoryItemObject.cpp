/*
 * Works out a weapon's attack, its abilities and whether it can be upgraded. The attack is
 * replaced from level to level, while the abilities that levels add pile up. Validation builds the
 * same lists as Abilities() does, so that the order is checked before play.
 */
#include "foundation/data/hero/WeaponInventoryItemObject.h"

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/CompositeAbility.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"
#include "foundation/data/buildings/ScriptableBuilding.h"

#include <algorithm>

namespace Data::Inventory {

void WeaponLevelData::Describe(Fields& fields) {
    fields.Optional("upgradeCosts", upgradeCosts);
    fields.Required("weapon", weapon);
    fields.Optional("abilitiesToAdd", abilitiesToAdd);
    fields.Optional("strengthToAdd", strengthToAdd);
    fields.Optional("rerollAdd", rerollAdd);
}

void WeaponInventoryItemObject::Describe(Fields& fields) {
    LevelledItem::Describe(fields);
    fields.Optional("image", image);
    fields.Required("armory", armory);
}

void WeaponInventoryItemObject::OnValidate(Validation& validation) {
    // Attacks are counted from level 1; CurrentWeaponAbility() treats any lower amount as 1.
    validation.Check(AuthoredInitialValue() >= 1, "a weapon must start at level 1 or higher");
    // The first slot is kept for the attack and overwritten for each level, while the added
    // abilities collect behind it.
    std::vector<Ability*> abilities{nullptr};
    for (const WeaponLevelData* level : Levels()) {
        abilities.front() = level->Weapon();
        abilities.insert(abilities.end(), level->AbilitiesToAdd().begin(), level->AbilitiesToAdd().end());
        SplashDamageAbility::ValidateOrder(validation, abilities);
    }
    // The list now holds the abilities of all authored levels, which is what a weapon has once the
    // filler's attack takes over.
    abilities.front() = FillerLevel()->Weapon();
    SplashDamageAbility::ValidateOrder(validation, abilities);
}

bool WeaponInventoryItemObject::HasRequiredBuildingAmount() const {
    // Strictly less, because the upgrade adds a level: an armory at level 3 lets a weapon go from
    // 2 to 3, but no further.
    return Amount() < armory->Level();
}

bool WeaponInventoryItemObject::CanUpgrade() const {
    return !HasMaxAmount() && UpgradeRequirement::AllComplete(NextLevel()->UpgradeCosts()) &&
           HasRequiredBuildingAmount();
}

CompositeAbility* WeaponInventoryItemObject::CurrentWeaponAbility() const {
    const int level = std::max(1, Amount());
    // With three authored levels, amounts 0 and 1 give the first attack, 2 gives the second, and 3
    // or more gives the filler's. An empty list also leads to the filler, so the index is never
    // out of range.
    return (level >= std::ssize(Levels()) ? FillerLevel() : Levels()[level - 1])->Weapon();
}

std::vector<Ability*> WeaponInventoryItemObject::Abilities() const {
    // The attack goes first, in the order that OnValidate checked.
    std::vector<Ability*> abilities{CurrentWeaponAbility()};
    for (const WeaponLevelData* level : GainedLevels()) {
        abilities.insert(abilities.end(), level->AbilitiesToAdd().begin(), level->AbilitiesToAdd().end());
    }
    return abilities;
}

} // namespace Data::Inventory
