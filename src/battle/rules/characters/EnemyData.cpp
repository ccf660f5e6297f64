/*
 * Maps the fields of enemy content to members and checks the result. An enemy must have a name, a
 * maximum health and a body template, while the rest may be left out. Growth stats are all
 * optional and fall back on the defaults in their class.
 */
#include "battle/rules/characters/EnemyData.h"

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/passives/PassiveEffects.h"
#include "engine/content/Fields.h"
#include "foundation/data/loot/LootTable.h"

namespace Game::Core {

void EnemyData::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("maxHealth", maxHealth);
    fields.Optional("mana", mana);
    fields.Optional("armor", armor);
    fields.Optional("weaponStrength", weaponStrength);
    fields.Optional("enemyDiceScript", enemyDiceScript);
    fields.Required("characterTemplate", characterTemplate);
    fields.Optional("eliteCharacterTemplate", eliteCharacterTemplate);
    fields.Optional("abilities", abilities);
    // Entries are read as optionals first, so that empty ones can be dropped: three entries with
    // the middle one empty leave two effects, in their order.
    if (std::vector<std::optional<PassiveEffect*>> entries; fields.Optional("effects", entries)) {
        for (const std::optional<PassiveEffect*>& entry : entries) {
            if (entry) {
                effects.push_back(*entry);
            }
        }
    }
    fields.Optional("lootTable", lootTable);
}

void EnemyDataCollection::Describe(Fields& fields) {
    fields.Required("enemyData", enemyData);
}

void EnemyStatTemplate::Describe(Fields& fields) {
    fields.Optional("baseHealth", baseHealth);
    fields.Optional("healthIncrease", healthIncrease);
    fields.Optional("eliteHealthMultiplier", eliteHealthMultiplier);
    fields.Optional("baseArmor", baseArmor);
    fields.Optional("armorIncrease", armorIncrease);
    fields.Optional("maxArmor", maxArmor);
    fields.Optional("eliteArmorMultiplier", eliteArmorMultiplier);
    fields.Optional("baseWeaponStrength", baseWeaponStrength);
    fields.Optional("weaponStrengthIncrease", weaponStrengthIncrease);
    fields.Optional("maxWeaponStrength", maxWeaponStrength);
    fields.Optional("eliteWeaponStrengthMultiplier", eliteWeaponStrengthMultiplier);
}

void EnemyData::OnValidate(Validation& validation) {
    // Needed because a combatant with 0 health counts as dead from the start. The order of the
    // abilities matters as well, and is left to SplashDamageAbility to check.
    validation.Check(maxHealth > 0, "maxHealth must be above 0");
    SplashDamageAbility::ValidateOrder(validation, abilities);
}

} // namespace Game::Core
