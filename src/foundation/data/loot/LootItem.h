#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Math.h"
#include "foundation/GameTypes.h"

namespace Data {

// The outcome of rolling one kind of loot.
class RolledLoot {
public:
    RolledLoot(PlayerInventoryItemObject* itemObject, int amount) : itemObject(itemObject), amount(amount) {}

    PlayerInventoryItemObject* ItemObject() const { return itemObject; }
    int Amount() const { return amount; }

private:
    PlayerInventoryItemObject* itemObject;
    int amount;
};

// One kind of loot: an item, and how much of it may drop.
class LootItem : public DataAsset {
public:
    void Describe(Fields& fields) override;

    Vec2Int AmountRange() const { return amountRange; }
    PlayerInventoryItemObject* InventoryItemObject() const { return inventoryItemObject; }

    // Changes nothing in the store.
    RolledLoot RollLoot() const;
    static void ApplyLoot(const RolledLoot& rolled);
    RolledLoot GiveLoot() const;

private:
    Vec2Int amountRange; // Both ends included.
    PlayerInventoryItemObject* inventoryItemObject = nullptr;
};

} // namespace Data
