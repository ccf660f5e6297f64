/*
 * Sends each read and write to a store of its own or to the parent, by flags that Reset() gathers
 * from the item collections. The scopes form a chain: what one does not manage goes up through
 * parentFetcher, and ends in the defaultFetcher of the scope without a parent, which is only in
 * memory. The own store is made by Reset(), at the latest on first use. Arrays are either managed
 * or passed up; they are not inherited or propagated.
 */
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/PlayerInventoryArray.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/inventory/PreferencesInventoryDataFetcher.h"
#include "foundation/services/Saturate.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace Data::Inventory {

void ScriptableInventoryDataFetcher::Describe(Fields& fields) {
    fields.Optional("parentFetcher", parentFetcher);
    fields.Optional("dataFetcherType", dataFetcherType);
    fields.Optional("manageCollections", manageCollections);
    fields.Optional("inheritCollections", inheritCollections);
    fields.Optional("propagateCollections", propagateCollections);
    fields.Optional("manageArrays", manageArrays);
}

void ScriptableInventoryDataFetcher::OnValidate(Validation& validation) {
    Reset();
    std::set<const PlayerInventoryItemObject*> items;
    std::set<std::string> keys;
    for (const PlayerInventoryObjectCollectionBase* collection : manageCollections) {
        for (const PlayerInventoryItemObject* item : collection->InventoryItems()) {
            // The same item may be in several collections, since only its first visit tests the
            // name. Two different items of one name would share an entry in the preferences; the
            // store in memory tells them apart by address.
            validation.Check(dataFetcherType != EDataFetcherType::Preferences || !items.insert(item).second ||
                                 keys.insert(item->AssetName()).second,
                             "two items would be saved under the name " + item->AssetName());
        }
    }
}

void ScriptableInventoryDataFetcher::InitializeDataFetcher() {
    Log::Debug("[DATA] Initializing {}", AssetName());
    Reset();
    InventoryFetcher::SetDataFetcher(*this);
}

IInventoryDataFetcher& ScriptableInventoryDataFetcher::ParentFetcher() {
    if (parentFetcher != nullptr) {
        return *parentFetcher;
    }
    return defaultFetcher;
}

int ScriptableInventoryDataFetcher::Get(const PlayerInventoryItemObject& item) {
    const Route route = RouteOf(item);
    // An inherited item is read from the parent only until this scope has an amount of its own.
    const bool fromParent = !route.managed || (route.inherited && !Initialized(item));
    const int value = fromParent ? ParentFetcher().Get(item) : DataFetcher().Get(item);
    if (fromParent && route.inherited) {
        // For a managed item this copies the parent's amount down, so that later reads find it
        // here and changes in the parent no longer show.
        Set(item, value);
    }
    Log::Debug("[DATA] Fetched {0} for {1} from {2}", value, item.DisplayName(), AssetName());
    return value;
}

void ScriptableInventoryDataFetcher::Set(const PlayerInventoryItemObject& item, int amount) {
    const Route route = RouteOf(item);
    if (route.managed) {
        Log::Info("[DATA] Setting amount of {0} to {1} in {2}", item.DisplayName(), amount, AssetName());
        DataFetcher().Set(item, amount);
    }
    if (route.propagated) {
        // Keeps the parent's amount from before the first write here, and adds this scope's whole
        // amount to it each time. If the parent had 100, writing 5 and then 8 leaves it at 105 and
        // then 108, not 113.
        const int original = originalParentValues.try_emplace(&item, ParentFetcher().Get(item)).first->second;
        ParentFetcher().Set(item, Utility::Saturate(std::int64_t{original} + amount));
    } else if (!route.managed) {
        // Neither kept here nor added to the parent's amount, so the parent takes the value as it
        // is.
        ParentFetcher().Set(item, amount);
    }
}

std::optional<std::string> ScriptableInventoryDataFetcher::Get(const PlayerInventoryArrayBase& array) {
    // Arrays are matched by address, and the list is walked on each call, unlike the items with
    // their lookup table.
    if (std::ranges::count(manageArrays, &array) == 0) {
        return ParentFetcher().Get(array);
    }
    Log::Debug("[DATA] Fetched {} data in {}", array.AssetName(), AssetName());
    return DataFetcher().Get(array);
}

void ScriptableInventoryDataFetcher::Set(const PlayerInventoryArrayBase& array, std::string json) {
    if (std::ranges::count(manageArrays, &array) == 0) {
        ParentFetcher().Set(array, std::move(json));
        return;
    }
    Log::Info("[DATA] Changing data for {} in {}", array.AssetName(), AssetName());
    DataFetcher().Set(array, std::move(json));
}

void ScriptableInventoryDataFetcher::Reset() {
    if (dataFetcherType == EDataFetcherType::Preferences) {
        // A new store of this kind still finds what was saved, whereas the one in memory below
        // starts empty.
        dataFetcher = std::make_unique<PreferencesInventoryDataFetcher>();
    } else {
        dataFetcher = std::make_unique<NonPersistentInventoryDataFetcher>();
    }
    // The next propagated write then takes the parent's amount anew. With the old entries it would
    // build on what the parent had before the reset.
    originalParentValues.clear();

    // Sets one flag, chosen by the member pointer, on each item of the given collections. An item
    // may collect several flags, as each call leaves the others alone.
    const auto mark = [this](std::vector<PlayerInventoryObjectCollectionBase*>& collections, bool Route::* flag) {
        for (const PlayerInventoryObjectCollectionBase* collection : collections) {
            for (const PlayerInventoryItemObject* item : collection->InventoryItems()) {
                const std::size_t index = item->StoreIndex();
                if (index >= routes.size()) {
                    // Index 7 in a table of 3 grows it to 8. The slots in between have no flag
                    // set, which leaves their items to the parent.
                    routes.resize(index + 1);
                }
                routes[index].*flag = true;
            }
        }
    };
    mark(manageCollections, &Route::managed);
    mark(inheritCollections, &Route::inherited);
    mark(propagateCollections, &Route::propagated);
}

IInventoryDataFetcher& ScriptableInventoryDataFetcher::DataFetcher() {
    // Lets a scope work, for instance as a parent, without InitializeDataFetcher() having been
    // called on it.
    if (!dataFetcher) {
        Reset();
    }
    return *dataFetcher;
}

ScriptableInventoryDataFetcher::Route ScriptableInventoryDataFetcher::RouteOf(const PlayerInventoryItemObject& item) {
    // The flags are filled in by Reset() too. Before it has run the table is empty, and a managed
    // item would go to the parent.
    if (!dataFetcher) {
        Reset();
    }
    const std::size_t index = item.StoreIndex();
    // An index past the end was in no collection when the table was built, so it gets a route
    // without flags.
    return index < routes.size() ? routes[index] : Route();
}

} // namespace Data::Inventory
