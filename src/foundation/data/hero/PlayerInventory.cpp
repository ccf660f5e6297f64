/*
 * Computes the hero's battle stats on each call from the inventory items behind them. The current
 * hero and weapon are picked from their collections by the amount of an index item. The stats
 * dereference both without a test, so they rely on the rule that Validate checks: each collection
 * has entries, all of the right kind.
 */
#include "foundation/data/hero/PlayerInventory.h"

#include "battle/rules/abilities/Ability.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/services/Saturate.h"

#include <algorithm>

namespace Data::Inventory {

namespace {

template <class Kind>
Kind* Current(const PlayerInventoryObjectCollection& collection, const PlayerInventoryItemObject& indexItem) {
    const auto& items = collection.InventoryItems();
    const int index = indexItem.Amount();
    // In a collection of three, an index of -1 or 3 falls back to entry 0. An empty collection
    // makes at() throw, and an entry of another kind gives null; HoldsOnly checks for both.
    return dynamic_cast<Kind*>(items.at(index >= 0 && index < std::ssize(items) ? index : 0));
}

template <class Kind>
bool HoldsOnly(const PlayerInventoryObjectCollection& collection) {
    const auto& items = collection.InventoryItems();
    // The separate test for emptiness is needed because all_of is true for an empty list. A null
    // entry fails too, as its cast stays null.
    return !items.empty() &&
           std::ranges::all_of(items, [](auto* item) { return dynamic_cast<Kind*>(item) != nullptr; });
}

int Stat(const PlayerInventoryItemObject* item) {
    // Applies the same bound that LevelledItem puts on its sums, so the parts of a stat are
    // bounded alike before they are added.
    return Utility::BoundStat(item->Amount());
}

} // namespace

void PlayerInventory::Describe(Fields& fields) {
    fields.Required("armorItem", armorItem);
    fields.Required("weaponStrengthItem", weaponStrengthItem);
    fields.Required("manaItem", manaItem);
    fields.Required("passiveCollection", passiveCollection);
    fields.Required("spellCollection", spellCollection);
    fields.Required("heroCollection", heroCollection);
    fields.Required("heroIndex", heroIndex);
    fields.Required("weaponCollection", weaponCollection);
    fields.Required("weaponIndex", weaponIndex);
    fields.Required("manaPerTurn", manaPerTurn);
    fields.Required("manaPerBattle", manaPerBattle);
    fields.Required("mageTower", mageTower);
    fields.Required("healthPerTurn", healthPerTurn);
    fields.Required("healthPerBattle", healthPerBattle);
}

void PlayerInventory::Validate(const Validation& validation) const {
    // The collections are dereferenced here, so the fields must have been read before this runs.
    validation.Check(HoldsOnly<HeroInventoryItemObject>(*heroCollection),
                     "heroCollection must hold heroes, and nothing else");
    validation.Check(HoldsOnly<WeaponInventoryItemObject>(*weaponCollection),
                     "weaponCollection must hold weapons, and nothing else");
}

HeroInventoryItemObject* PlayerInventory::CurrentHero() const {
    return Current<HeroInventoryItemObject>(*heroCollection, *heroIndex);
}

WeaponInventoryItemObject* PlayerInventory::CurrentWeapon() const {
    return Current<WeaponInventoryItemObject>(*weaponCollection, *weaponIndex);
}

std::vector<Ability*> PlayerInventory::Abilities() const {
    std::vector<Ability*> abilities;
    // The hero's list comes first, which fixes the order of the result.
    for (const auto& granted : {CurrentHero()->Abilities(), CurrentWeapon()->Abilities()}) {
        for (Ability* ability : granted) {
            // Compared by pointer, and the first occurrence keeps its place: a hero with A and B
            // and a weapon with C and B give A, B, C.
            if (std::ranges::count(abilities, ability) == 0) {
                abilities.push_back(ability);
            }
        }
    }
    return abilities;
}

int PlayerInventory::MaxHealth() const {
    return CurrentHero()->CurrentMaxHealth();
}

int PlayerInventory::WeaponStrength() const {
    // Each of the three parts is bounded by itself; the total is not bounded again.
    return CurrentHero()->CurrentStrength() + CurrentWeapon()->CurrentStrength() + Stat(weaponStrengthItem);
}

int PlayerInventory::Armor() const {
    // The weapon has no share in armor.
    return CurrentHero()->CurrentArmor() + Stat(armorItem);
}

int PlayerInventory::RerollLimit() const {
    return CurrentWeapon()->CurrentRerolls();
}

int PlayerInventory::Mana() const {
    return Stat(manaItem);
}

int PlayerInventory::MaxMana() const {
    return Utility::BoundStat(manaItem->MaxAmount());
}

int PlayerInventory::InitMana() const {
    // Built on the mana item's initial value, not its present amount, so mana spent earlier makes
    // no difference. An initial value of 3 with a tower at level 2 gives 5. MaxMana() is not
    // applied here.
    return Utility::BoundStat(manaItem->InitialValue()) + mageTower->Level();
}

int PlayerInventory::ManaPerTurn() const {
    // A negative amount counts as 0 here and in the three methods below, so none of these stats
    // can take mana or health away.
    return std::max(0, Stat(manaPerTurn));
}

int PlayerInventory::ManaPerBattle() const {
    return std::max(0, Stat(manaPerBattle));
}

int PlayerInventory::HealthPerTurn() const {
    return std::max(0, Stat(healthPerTurn));
}

int PlayerInventory::HealthPerBattle() const {
    return std::max(0, Stat(healthPerBattle));
}

} // namespace Data::Inventory
