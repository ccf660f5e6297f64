/*
 * Decides whether a single requirement is met and writes its price. Complete is the one test
 * behind AllComplete, the building's own checks and the red colour in CostText.
 */
#include "foundation/data/buildings/UpgradeRequirement.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace Data {

void UpgradeRequirement::Describe(Fields& fields) {
    fields.Optional("itemObject", itemObject);
    fields.Optional("amount", amount);
}

bool UpgradeRequirement::AllComplete(const std::vector<UpgradeRequirement>& requirements) {
    return std::ranges::all_of(requirements, &UpgradeRequirement::Complete);
}

bool UpgradeRequirement::Complete() const {
    // An entry without an item asks for nothing.
    if (itemObject == nullptr) {
        return true;
    }
    const auto* building = dynamic_cast<const ScriptableBuilding*>(itemObject);
    // A building's amount rises when an upgrade starts, so a need for 3 is not met at amount 3
    // until the timer ends. It also lapses while the building goes from 3 to 4.
    return itemObject->Amount() >= amount && (building == nullptr || !building->InProgress());
}

std::string UpgradeRequirement::CostText() const {
    if (itemObject == nullptr || amount == 0) {
        return "FREE";
    }
    const std::string price = Complete() ? std::to_string(amount) : fmt::format("<color=red>{}</color>", amount);
    const auto* currency = dynamic_cast<const PlayerInventoryCurrencyObject*>(itemObject);
    // Only a currency has an icon; other items show the bare number.
    return currency != nullptr ? fmt::format("{} <sprite index={}>", price, currency->SpriteAssetIndex()) : price;
}

} // namespace Data
