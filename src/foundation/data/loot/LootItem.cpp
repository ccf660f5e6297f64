/*
 * Rolls an amount of one item and adds it to what the player has, either in one go or in two
 * steps, so that a result can be shown before it counts.
 */
#include "foundation/data/loot/LootItem.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

namespace Data {

void LootItem::Describe(Fields& fields) {
    fields.Required("amountRange", amountRange);
    fields.Required("inventoryItemObject", inventoryItemObject);
}

RolledLoot LootItem::RollLoot() const {
    // The upper end is left out of the roll, hence the 1: a range of 2 to 4 is passed as 2 and 5.
    return {inventoryItemObject, Random::Game().Range(amountRange.x, amountRange.y + 1)};
}

void LootItem::ApplyLoot(const RolledLoot& rolled) {
    rolled.ItemObject()->AddAmount(rolled.Amount());
}

RolledLoot LootItem::GiveLoot() const {
    const RolledLoot rolled = RollLoot();
    ApplyLoot(rolled);
    return rolled;
}

} // namespace Data
