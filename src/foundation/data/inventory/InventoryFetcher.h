#pragma once

#include "foundation/GameTypes.h"

#include <optional>
#include <string>

namespace Data::Inventory {

// A place where amounts and arrays are kept.
class IInventoryDataFetcher {
public:
    virtual ~IInventoryDataFetcher() = default;

    virtual int Get(const PlayerInventoryItemObject& item) = 0;
    virtual void Set(const PlayerInventoryItemObject& item, int amount) = 0;

    // Whether the store holds a value of its own.
    virtual bool Initialized(const PlayerInventoryItemObject& item) = 0;

    // Empty for an array that was never written.
    virtual std::optional<std::string> Get(const PlayerInventoryArrayBase& array) = 0;
    virtual void Set(const PlayerInventoryArrayBase& array, std::string json) = 0;
    virtual bool Initialized(const PlayerInventoryArrayBase& array) = 0;
};

// The way from every item to the store that was initialised last.
class InventoryFetcher {
public:
    // Throws until a store has been initialised.
    static IInventoryDataFetcher& DataFetcher();
    static void SetDataFetcher(IInventoryDataFetcher& store);

    static int Get(const PlayerInventoryItemObject& item) { return DataFetcher().Get(item); }
    static void Set(const PlayerInventoryItemObject& item, int amount) { DataFetcher().Set(item, amount); }
    static std::optional<std::string> Get(const PlayerInventoryArrayBase& array) { return DataFetcher().Get(array); }
    static void Set(const PlayerInventoryArrayBase& array, std::string json) {
        DataFetcher().Set(array, std::move(json));
    }
};

} // namespace Data::Inventory
