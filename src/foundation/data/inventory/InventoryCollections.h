#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"

#include <algorithm>
#include <vector>

namespace Data::Inventory {

// A list of items, by which a store is told what to keep.
class PlayerInventoryObjectCollectionBase : public DataAsset {
public:
    const std::vector<PlayerInventoryItemObject*>& InventoryItems() const { return items; }
    bool HasItem(const PlayerInventoryItemObject& item) const { return std::ranges::count(items, &item) > 0; }

protected:
    template <class Item>
    void Hold(std::vector<Item*>& list) {
        items.assign(list.begin(), list.end());
    }

private:
    std::vector<PlayerInventoryItemObject*> items;
};

// Items of any kind.
class PlayerInventoryObjectCollection : public PlayerInventoryObjectCollectionBase {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<PlayerInventoryItemObject*> inventoryItems;
};

// Currencies only.
class PlayerInventoryCurrencyCollection : public PlayerInventoryObjectCollectionBase {
public:
    void Describe(Fields& fields) override;

    const std::vector<PlayerInventoryCurrencyObject*>& Currencies() const { return currencies; }

private:
    std::vector<PlayerInventoryCurrencyObject*> currencies;
};

// The currencies that turn into village dice.
class PlayerInventoryDiceCollection : public PlayerInventoryObjectCollectionBase {
public:
    void Describe(Fields& fields) override;

    const std::vector<PlayerInventoryDiceCurrency*>& DiceCurrencies() const { return diceCurrencies; }

private:
    std::vector<PlayerInventoryDiceCurrency*> diceCurrencies;
};

// The passives that the hero can own.
class PlayerPassiveInventoryObjectCollection : public PlayerInventoryObjectCollectionBase {
public:
    void Describe(Fields& fields) override;

    const std::vector<PlayerPassiveInventoryItemObject*>& Passives() const { return passives; }

private:
    std::vector<PlayerPassiveInventoryItemObject*> passives;
};

// The spell book's spells, and how many may be equipped at once.
class SpellInventoryObjectCollection : public PlayerInventoryObjectCollectionBase {
public:
    void Describe(Fields& fields) override;

    const std::vector<SpellInventoryItemObjectBase*>& Spells() const { return spells; }
    int ActiveSpellLimit() const { return activeSpellLimit; }

private:
    std::vector<SpellInventoryItemObjectBase*> spells;
    int activeSpellLimit = 4;
};

// The village's buildings.
class BuildingInventoryObjectCollection : public PlayerInventoryObjectCollectionBase {
public:
    void Describe(Fields& fields) override;

    const std::vector<ScriptableBuilding*>& Buildings() const { return buildings; }

private:
    std::vector<ScriptableBuilding*> buildings;
};

} // namespace Data::Inventory
