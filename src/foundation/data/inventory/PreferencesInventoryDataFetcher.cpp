#include "foundation/data/inventory/PreferencesInventoryDataFetcher.h"

#include "engine/core/Log.h"
#include "foundation/data/inventory/PlayerInventoryArray.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

#include <fmt/format.h>

#include <variant>

namespace Data::Inventory {

int PreferencesInventoryDataFetcher::Get(const PlayerInventoryItemObject& item) {
    return preferences.GetInt(item.AssetName(), item.InitialValue());
}

void PreferencesInventoryDataFetcher::Set(const PlayerInventoryItemObject& item, int amount) {
    preferences.SetInt(item.AssetName(), amount);
    preferences.Save();
}

bool PreferencesInventoryDataFetcher::Initialized(const PlayerInventoryItemObject& item) {
    return preferences.HasKey(item.AssetName());
}

std::optional<std::string> PreferencesInventoryDataFetcher::Get(const PlayerInventoryArrayBase& array) {
    KeepAsideIfDamaged(array);
    if (!Initialized(array)) {
        return std::nullopt;
    }
    return std::string(preferences.GetString(array.AssetName()));
}

void PreferencesInventoryDataFetcher::Set(const PlayerInventoryArrayBase& array, std::string json) {
    KeepAsideIfDamaged(array);
    preferences.SetString(array.AssetName(), json);
    preferences.Save();
}

bool PreferencesInventoryDataFetcher::Initialized(const PlayerInventoryArrayBase& array) {
    return preferences.HasKey(array.AssetName());
}

void PreferencesInventoryDataFetcher::KeepAsideIfDamaged(const PlayerInventoryArrayBase& array) {
    const std::string& key = array.AssetName();
    if (!preferences.HasKey(key) || array.CanRead(preferences.GetString(key))) {
        return;
    }
    std::string asideKey = key + ".damaged";
    for (int number = 2; preferences.HasKey(asideKey); ++number) {
        asideKey = fmt::format("{}.damaged{}", key, number);
    }
    Log::Warning("[DATA] The stored {} cannot be read, and is kept as {}", key, asideKey);
    const Preferences::Transaction transaction(preferences);
    preferences.SetString(
        asideKey, std::visit([](const auto& value) { return fmt::to_string(value); }, preferences.All().at(key)));
    preferences.Delete(key);
}

} // namespace Data::Inventory
