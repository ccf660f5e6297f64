/*
 * Holds the authored content behind enemies: one kind of enemy, a list of kinds, and a set of
 * growth stats. These classes hand out the values as they were read and do no arithmetic.
 * EnemyCharacter takes its stats, abilities, passives and templates from EnemyData, and adds
 * overrides and passive bonuses on its own side, so the data stays the same for each enemy that
 * shares it.
 */
#pragma once

#include "battle/rules/bodies/BattleCharacter.h"
#include "engine/content/DataAsset.h"
#include "engine/content/ObjectTemplate.h"
#include "foundation/GameTypes.h"

#include <string>
#include <vector>

namespace Game::Core {

// One kind of enemy.
class EnemyData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::string& Name() const { return name; }
    int MaxHealth() const { return maxHealth; }
    // Serves as both the maximum and the starting mana, so an enemy begins with full mana.
    int Mana() const { return mana; }
    // The base value only. EnemyCharacter::Armor puts an override in its place and adds the
    // passives.
    int Armor() const { return armor; }
    int WeaponStrength() const { return weaponStrength; }
    DiceScriptObject* EnemyDiceScript() const { return enemyDiceScript; }
    const Template<BattleCharacter>& CharacterTemplate() const { return characterTemplate; }
    // May be empty, so test it before instantiating.
    const Template<BattleCharacter>& EliteCharacterTemplate() const { return eliteCharacterTemplate; }
    const std::vector<Ability*>& Abilities() const { return abilities; }
    const std::vector<PassiveEffect*>& Effects() const { return effects; }
    ::LootTable* LootTable() const { return lootTable; }
    void OnValidate(Validation& validation) override;

private:
    std::string name;
    // The default of 0 does not pass OnValidate.
    int maxHealth = 0; // Also the least share of a generated battle's health that it will take.
    int mana = 0;
    int armor = 0;
    int weaponStrength = 0;
    DiceScriptObject* enemyDiceScript = nullptr;
    Template<BattleCharacter> characterTemplate;
    Template<BattleCharacter> eliteCharacterTemplate;
    // Raw pointers, here and in the effects: the enemy refers to these objects and does not delete
    // them.
    std::vector<Ability*> abilities;
    std::vector<PassiveEffect*> effects;
    ::LootTable* lootTable = nullptr;
};

// The enemies that a generated battle picks from.
class EnemyDataCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<::EnemyData*>& EnemyData() const { return enemyData; }

private:
    std::vector<::EnemyData*> enemyData;
};

// How enemies grow. Generated battles use its multipliers for their elite slots.
class EnemyStatTemplate : public DataAsset {
public:
    void Describe(Fields& fields) override;

    int BaseHealth() const { return baseHealth; }
    int HealthIncrease() const { return healthIncrease; }
    float EliteHealthMultiplier() const { return eliteHealthMultiplier; }
    int BaseArmor() const { return baseArmor; }
    int ArmorIncrease() const { return armorIncrease; }
    int MaxArmor() const { return maxArmor; }
    float EliteArmorMultiplier() const { return eliteArmorMultiplier; }
    int BaseWeaponStrength() const { return baseWeaponStrength; }
    int WeaponStrengthIncrease() const { return weaponStrengthIncrease; }
    int MaxWeaponStrength() const { return maxWeaponStrength; }
    float EliteWeaponStrengthMultiplier() const { return eliteWeaponStrengthMultiplier; }

private:
    int baseHealth = 0;
    int healthIncrease = 0;
    // The multipliers start at 1, so a template that leaves them out changes nothing for elites.
    float eliteHealthMultiplier = 1;
    int baseArmor = 0;
    int armorIncrease = 0;
    int maxArmor = 0;
    float eliteArmorMultiplier = 1;
    int baseWeaponStrength = 0;
    int weaponStrengthIncrease = 0;
    int maxWeaponStrength = 0;
    float eliteWeaponStrengthMultiplier = 1;
};

} // namespace Game::Core
