/*
 * Stores amounts as integers and arrays as text in the preferences, and calls Save() after each
 * write. Reading an item stores nothing, but reading or writing an array first moves an unreadable
 * text out of the way.
 */
#include "foundation/data/inventory/PreferencesInventoryDataFetcher.h"

#include "foundation/data/inventory/PlayerInventoryArray.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/progress/SaveRepair.h"

namespace Data::Inventory {

int PreferencesInventoryDataFetcher::Get(const PlayerInventoryItemObject& item) {
    // Until the first Set(), each read asks for the initial value again, so the amount follows the
    // item that this value may come from.
    return preferences.GetInt(item.SaveKey(), item.InitialValue());
}

void PreferencesInventoryDataFetcher::Set(const PlayerInventoryItemObject& item, int amount) {
    preferences.SetInt(item.AssetName(), amount);
    preferences.Save();
}

bool PreferencesInventoryDataFetcher::Initialized(const PlayerInventoryItemObject& item) {
    return preferences.HasKey(item.SaveKey());
}

std::optional<std::string> PreferencesInventoryDataFetcher::Get(const PlayerInventoryArrayBase& array) {
    // Has to precede the check below: it removes the key of a damaged text, so that the array
    // counts as not stored and its Items() falls back to the initial ones.
    KeepAsideIfDamaged(array);
    if (!Initialized(array)) {
        return std::nullopt;
    }
    return std::string(preferences.GetString(array.AssetName()));
}

void PreferencesInventoryDataFetcher::Set(const PlayerInventoryArrayBase& array, std::string json) {
    // Without this, the write would replace a damaged text and no copy of it would remain.
    KeepAsideIfDamaged(array);
    preferences.SetString(array.AssetName(), json);
    preferences.Save();
}

bool PreferencesInventoryDataFetcher::Initialized(const PlayerInventoryArrayBase& array) {
    return preferences.HasKey(array.AssetName());
}

void PreferencesInventoryDataFetcher::KeepAsideIfDamaged(const PlayerInventoryArrayBase& array) {
    const std::string& key = array.AssetName();
    // The key is tested first, so that an array that was never stored is not taken for a damaged
    // one.
    if (preferences.HasKey(key) && !array.CanRead(preferences.GetString(key))) {
        SaveRepair::KeepAside(preferences, key);
    }
}

} // namespace Data::Inventory
