/*
 * Holds amounts and array texts under the address of their asset, so two assets of the same name
 * stay apart here.
 */
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/data/inventory/InventoryFetcher.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace Data::Inventory {

// Keeps values in memory, for as long as it lives.
class NonPersistentInventoryDataFetcher : public IInventoryDataFetcher {
public:
    // The first read fixes an item's initial value.
    int Get(const PlayerInventoryItemObject& item) override;
    void Set(const PlayerInventoryItemObject& item, int amount) override { dataObjectToAmount[&item] = amount; }
    // Turns true with the first Get() as well as with Set(), since that Get() stores the initial
    // value.
    bool Initialized(const PlayerInventoryItemObject& item) override { return dataObjectToAmount.contains(&item); }
    std::optional<std::string> Get(const PlayerInventoryArrayBase& array) override;
    void Set(const PlayerInventoryArrayBase& array, std::string json) override {
        arrayToContent[&array] = std::move(json);
    }
    // Only Set() makes this true, because reading an array stores nothing.
    bool Initialized(const PlayerInventoryArrayBase& array) override { return arrayToContent.contains(&array); }

private:
    // The keys are compared but never followed, so the maps do not own the assets.
    std::unordered_map<const PlayerInventoryItemObject*, int> dataObjectToAmount;
    std::unordered_map<const PlayerInventoryArrayBase*, std::string> arrayToContent;
};

} // namespace Data::Inventory
