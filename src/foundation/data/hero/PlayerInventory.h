#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Validation.h"
#include "foundation/GameTypes.h"

#include <vector>

namespace Data::Inventory {

// Gathers the hero's battle stats from the current hero, the current weapon and the stat items. Nothing is cached.
class PlayerInventory {
public:
    void Describe(Fields& fields);

    PlayerInventoryItemObject* ArmorItem() const { return armorItem; }
    PlayerPassiveInventoryObjectCollection* PassiveCollection() const { return passiveCollection; }
    SpellInventoryObjectCollection* SpellCollection() const { return spellCollection; }

    void Validate(const Validation& validation) const;

    // An index outside its collection gives the first entry.
    HeroInventoryItemObject* CurrentHero() const;
    WeaponInventoryItemObject* CurrentWeapon() const;

    // The hero's and then the weapon's, each once.
    std::vector<Ability*> Abilities() const;

    int MaxHealth() const;
    int WeaponStrength() const;
    int Armor() const;
    int RerollLimit() const;
    int Mana() const;
    int MaxMana() const;

    // The mana at the start of a battle.
    int InitMana() const;
    int ManaPerTurn() const;
    int ManaPerBattle() const;
    int HealthPerTurn() const;
    int HealthPerBattle() const;

private:
    PlayerInventoryItemObject* armorItem = nullptr;
    PlayerInventoryItemObject* weaponStrengthItem = nullptr;
    PlayerInventoryItemObject* manaItem = nullptr;
    PlayerPassiveInventoryObjectCollection* passiveCollection = nullptr;
    SpellInventoryObjectCollection* spellCollection = nullptr;
    PlayerInventoryObjectCollection* heroCollection = nullptr;
    PlayerInventoryItemObject* heroIndex = nullptr;
    PlayerInventoryObjectCollection* weaponCollection = nullptr;
    PlayerInventoryItemObject* weaponIndex = nullptr;
    PlayerInventoryItemObject* manaPerTurn = nullptr;
    PlayerInventoryItemObject* manaPerBattle = nullptr;
    ScriptableBuilding* mageTower = nullptr;
    PlayerInventoryItemObject* healthPerTurn = nullptr;
    PlayerInventoryItemObject* healthPerBattle = nullptr;
};

} // namespace Data::Inventory
