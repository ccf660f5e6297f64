#include "foundation/data/inventory/InventoryItems.h"

#include "engine/content/Fields.h"

namespace Data::Inventory {

void PlayerInventoryCurrencyObject::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
    fields.Optional("spriteAssetIndex", spriteAssetIndex);
}

void PlayerInventoryDiceCurrency::Describe(Fields& fields) {
    PlayerInventoryCurrencyObject::Describe(fields);
    fields.Required("diceFaces", diceFaces);
    fields.Required("diceType", diceType);
}

void PlayerPassiveInventoryItemObject::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
}

} // namespace Data::Inventory
