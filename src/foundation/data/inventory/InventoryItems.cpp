/*
 * Lists the content fields of three kinds of item. Each Describe() calls its base first, so a dice
 * currency lists the fields of a plain item, then those of a currency, and its own two last.
 */
#include "foundation/data/inventory/InventoryItems.h"

#include "battle/rules/passives/PassiveEffects.h"
#include "engine/content/Fields.h"
#include "foundation/services/audio/AudioReference.h"

namespace Data::Inventory {

void PlayerInventoryCurrencyObject::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
    fields.Optional("spriteAssetIndex", spriteAssetIndex);
    fields.Optional("acquisitionSound", acquisitionSound);
}

void PlayerInventoryDiceCurrency::Describe(Fields& fields) {
    PlayerInventoryCurrencyObject::Describe(fields);
    fields.Required("diceFaces", diceFaces);
    fields.Required("diceType", diceType);
}

void PlayerPassiveInventoryItemObject::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
    fields.Optional("effect", effect);
}

} // namespace Data::Inventory
