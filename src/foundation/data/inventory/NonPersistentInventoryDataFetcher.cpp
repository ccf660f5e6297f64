/*
 * Serves reads from two maps in memory; an item that was never written is given its initial value,
 * while such an array yields nothing.
 */
#include "foundation/data/inventory/NonPersistentInventoryDataFetcher.h"

#include "foundation/data/inventory/PlayerInventoryArray.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

namespace Data::Inventory {

int NonPersistentInventoryDataFetcher::Get(const PlayerInventoryItemObject& item) {
    if (const auto found = dataObjectToAmount.find(&item); found != dataObjectToAmount.end()) {
        return found->second;
    }
    // This value may come from another item's amount. Storing it at once keeps later changes of
    // that item from moving this one.
    const int amount = item.InitialValue();
    Set(item, amount);
    return amount;
}

std::optional<std::string> NonPersistentInventoryDataFetcher::Get(const PlayerInventoryArrayBase& array) {
    const auto found = arrayToContent.find(&array);
    return found != arrayToContent.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace Data::Inventory
