/*
 * Declares a store that holds no values itself: all its instances work on the one preferences
 * service, where assets of the same name share an entry.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/preferences/Preferences.h"
#include "foundation/GameTypes.h"
#include "foundation/data/inventory/InventoryFetcher.h"

#include <optional>
#include <string>

namespace Data::Inventory {

// Keeps values in the player's save, and saves with every write.
class PreferencesInventoryDataFetcher : public IInventoryDataFetcher {
public:
    int Get(const PlayerInventoryItemObject& item) override;
    void Set(const PlayerInventoryItemObject& item, int amount) override;
    bool Initialized(const PlayerInventoryItemObject& item) override;
    std::optional<std::string> Get(const PlayerInventoryArrayBase& array) override;
    void Set(const PlayerInventoryArrayBase& array, std::string json) override;
    bool Initialized(const PlayerInventoryArrayBase& array) override;

private:
    // Moves a text that the array's CanRead() refuses to another key, after which the array counts
    // as not stored.
    void KeepAsideIfDamaged(const PlayerInventoryArrayBase& array);

    // Looked up when the store is made, so the service must exist by then and outlive it.
    Preferences& preferences = Engine::Service<Preferences>();
};

} // namespace Data::Inventory
