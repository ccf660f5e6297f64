#pragma once

#include "engine/content/DataAsset.h"
#include "engine/preferences/Preferences.h"
#include "foundation/GameTypes.h"
#include "foundation/data/inventory/InventoryFetcher.h"
#include "foundation/data/inventory/NonPersistentInventoryDataFetcher.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Data::Inventory {

enum class EDataFetcherType { Preferences, NonPersistent };

// The store of one scope. It keeps the items that it manages and leaves all others to its parent; an inherited item
// starts from the parent's amount, and a propagated one is added to it.
class ScriptableInventoryDataFetcher : public DataAsset, public IInventoryDataFetcher {
public:
    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;

    // Drops what was kept in memory, and makes this the global store.
    void InitializeDataFetcher();

    IInventoryDataFetcher& ParentFetcher();
    const std::vector<PlayerInventoryObjectCollectionBase*>& ManageCollections() const { return manageCollections; }

    int Get(const PlayerInventoryItemObject& item) override;
    void Set(const PlayerInventoryItemObject& item, int amount) override;
    bool Initialized(const PlayerInventoryItemObject& item) override { return DataFetcher().Initialized(item); }
    std::optional<std::string> Get(const PlayerInventoryArrayBase& array) override;
    void Set(const PlayerInventoryArrayBase& array, std::string json) override;
    bool Initialized(const PlayerInventoryArrayBase& array) override { return DataFetcher().Initialized(array); }

private:
    struct Route {
        bool managed = false;
        bool inherited = false;
        bool propagated = false;
    };

    void Reset();
    IInventoryDataFetcher& DataFetcher();
    Route RouteOf(const PlayerInventoryItemObject& item);

    ScriptableInventoryDataFetcher* parentFetcher = nullptr;
    EDataFetcherType dataFetcherType = EDataFetcherType::Preferences;
    std::vector<PlayerInventoryObjectCollectionBase*> manageCollections;
    std::vector<PlayerInventoryObjectCollectionBase*> inheritCollections;
    std::vector<PlayerInventoryObjectCollectionBase*> propagateCollections;
    std::vector<PlayerInventoryArrayBase*> manageArrays;

    std::unique_ptr<IInventoryDataFetcher> dataFetcher;
    NonPersistentInventoryDataFetcher defaultFetcher;
    std::unordered_map<const PlayerInventoryItemObject*, int> originalParentValues;

    // The collections as one lookup by the items' store indices, since amounts are read every frame.
    std::vector<Route> routes;
};

} // namespace Data::Inventory
