/*
 * Reads heroes and their levels from content and works out which abilities a hero has and whether
 * it can gain a level. Both answers follow from the number of levels gained, which LevelledItem
 * derives from the item's amount.
 */
#include "foundation/data/hero/HeroInventoryItemObject.h"

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/Ability.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

namespace Data::Inventory {

void PlayerLevelData::Describe(Fields& fields) {
    fields.Optional("experienceRequired", experienceRequired);
    fields.Optional("upgradeCosts", upgradeCosts);
    fields.Optional("abilityToAdd", abilityToAdd);
    fields.Optional("maxHealthToAdd", maxHealthToAdd);
    fields.Optional("strengthToAdd", strengthToAdd);
    fields.Optional("armorToAdd", armorToAdd);
    fields.Optional("skillsToAdd", skillsToAdd);
}

void HeroInventoryItemObject::Describe(Fields& fields) {
    LevelledItem::Describe(fields);
    fields.Optional("image", image);
    fields.Required("experience", experience);
}

void HeroInventoryItemObject::OnValidate(Validation& validation) {
    // The hero's abilities come before the weapon's dice.
    std::vector<Ability*> abilities;
    // All authored levels are taken, gained or not. One without an ability puts a null in the
    // list, unlike in Abilities().
    for (const PlayerLevelData* level : Levels()) {
        abilities.push_back(level->AbilityToAdd());
    }
    SplashDamageAbility::ValidateOrder(validation, abilities);
}

bool HeroInventoryItemObject::CanUpgrade() const {
    // NextLevel() gives the filler level once the authored ones run out, so upgrades can go on
    // past the list until HasMaxAmount() stops them.
    return !HasMaxAmount() && HasRequiredExperience() && UpgradeRequirement::AllComplete(NextLevel()->UpgradeCosts());
}

std::vector<Ability*> HeroInventoryItemObject::Abilities() const {
    std::vector<Ability*> abilities;
    for (const PlayerLevelData* level : GainedLevels()) {
        // The ability of a level is optional. The others are returned in the order in which the
        // levels were gained.
        if (level->AbilityToAdd() != nullptr) {
            abilities.push_back(level->AbilityToAdd());
        }
    }
    return abilities;
}

} // namespace Data::Inventory
