/*
 * Reads each collection's typed list and copies its pointers into the base's list of plain items,
 * so that InventoryItems() and HasItem() work alike for every kind. Hold has to follow the read,
 * because the copy does not track later changes to the typed list.
 */
#include "foundation/data/inventory/InventoryCollections.h"

#include "engine/content/Fields.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

namespace Data::Inventory {

void PlayerInventoryObjectCollection::Describe(Fields& fields) {
    PlayerInventoryObjectCollectionBase::Describe(fields);
    fields.Optional("inventoryItems", inventoryItems);
    // Hold replaces the earlier copy, so describing a collection twice does not double its items.
    Hold(inventoryItems);
}

void PlayerInventoryCurrencyCollection::Describe(Fields& fields) {
    PlayerInventoryObjectCollectionBase::Describe(fields);
    fields.Optional("currencies", currencies);
    Hold(currencies);
}

void PlayerInventoryDiceCollection::Describe(Fields& fields) {
    PlayerInventoryObjectCollectionBase::Describe(fields);
    fields.Optional("diceCurrencies", diceCurrencies);
    Hold(diceCurrencies);
}

void PlayerPassiveInventoryObjectCollection::Describe(Fields& fields) {
    PlayerInventoryObjectCollectionBase::Describe(fields);
    fields.Optional("passives", passives);
    Hold(passives);
}

void SpellInventoryObjectCollection::Describe(Fields& fields) {
    PlayerInventoryObjectCollectionBase::Describe(fields);
    fields.Optional("spells", spells);
    fields.Optional("activeSpellLimit", activeSpellLimit);
    // Only the spells themselves are held; their unlock bits are separate items and are not added
    // here.
    Hold(spells);
}

void BuildingInventoryObjectCollection::Describe(Fields& fields) {
    PlayerInventoryObjectCollectionBase::Describe(fields);
    fields.Optional("buildings", buildings);
    // Turning these pointers into item pointers needs the full definition of ScriptableBuilding,
    // hence its include.
    Hold(buildings);
}

} // namespace Data::Inventory
