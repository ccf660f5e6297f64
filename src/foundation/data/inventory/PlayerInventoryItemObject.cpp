/*
 * Reads and writes an item's amount through the global inventory store and tells the listeners
 * about changes. AddAmount() ends in SetAmount(), so the cap, the comparison and the event have
 * one place.
 */
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"
#include "foundation/data/inventory/InventoryFetcher.h"
#include "foundation/services/Saturate.h"

#include <algorithm>
#include <cstdint>

namespace Data::Inventory {

void PlayerInventoryItemObject::Describe(Fields& fields) {
    fields.Optional("displayName", displayName);
    fields.Optional("_functionName", _functionName);
    fields.Optional("description", description);
    fields.Optional("icon", icon);
    fields.Optional("color", color);
    fields.Optional("initial", initial);
    fields.Optional("max", max);
    fields.Optional("initialValue", initialValue);
    fields.Optional("maxAmount", maxAmount);
}

int PlayerInventoryItemObject::Amount() const {
    return InventoryFetcher::Get(*this);
}

void PlayerInventoryItemObject::SetAmount(int value) {
    if (const int limit = MaxAmount(); limit > 0) {
        // With a maximum of 10, a value of 14 becomes 10. If the amount is 10 already, nothing is
        // stored or raised.
        value = std::min(value, limit);
    }
    const int old = Amount();
    if (value != old) {
        InventoryFetcher::Set(*this, value);
        // Raised after the write, so that listeners who read the store do not get the old amount.
        // The difference is taken in 64 bits, as that of two ints may not fit an int.
        onAmountUpdated.Raise(value, Utility::Saturate(std::int64_t{value} - old));
    }
}

void PlayerInventoryItemObject::AddAmount(int change) {
    SetAmount(Utility::Saturate(std::int64_t{Amount()} + change));
}

} // namespace Data::Inventory
