#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/preferences/Preferences.h"
#include "foundation/GameTypes.h"

#include <optional>
#include <string>

namespace Data::Inventory {

// One quantity of the player's progress: a currency, a level, a set of flags. The amount is kept in the inventory
// store, under the asset's name.
class PlayerInventoryItemObject : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::string& DisplayName() const { return displayName; }
    const std::string& FunctionName() const { return _functionName; }
    const std::string& Description() const { return description; }
    const Sprite* Icon() const { return icon; }
    ::Color Color() const { return color; }

    int Amount() const;

    // Where the amount is saved: under the asset's name.
    const Preferences::Key& SaveKey() const {
        if (!saveKey) {
            saveKey.emplace(AssetName());
        }
        return *saveKey;
    }

    // A number of its own among all items, so that a store finds how it keeps the item without a search.
    std::size_t StoreIndex() const {
        if (storeIndex == NoStoreIndex) {
            storeIndex = storeIndexCount++;
        }
        return storeIndex;
    }

    // Capped at the maximum, but with no lower bound. Does nothing if the amount stays the same.
    void SetAmount(int value);
    void AddAmount(int change);

    int InitialValue() const { return initial != nullptr ? initial->Amount() : initialValue; }

    // 0 or less means that there is no maximum.
    int MaxAmount() const { return max != nullptr ? max->Amount() : maxAmount; }
    bool HasMaxAmount() const { return MaxAmount() > 0 && Amount() >= MaxAmount(); }

    // Refreshes the listeners without a change.
    void SendUpdateEvent() const { onAmountUpdated.Raise(Amount(), 0); }

    // The new amount, and the change.
    Event<int, int> onAmountUpdated;

protected:
    // The starting amount, found without a store, for the content check.
    int AuthoredInitialValue() const { return initial != nullptr ? initial->AuthoredInitialValue() : initialValue; }
    int AuthoredMaxAmount() const { return max != nullptr ? max->AuthoredInitialValue() : maxAmount; }

private:
    std::string displayName;
    std::string _functionName;
    std::string description;
    const Sprite* icon = nullptr;
    ::Color color = ::Color(1, 1, 1, 1);
    PlayerInventoryItemObject* initial = nullptr;
    PlayerInventoryItemObject* max = nullptr;
    int initialValue = 0;
    int maxAmount = 0;
    mutable std::optional<Preferences::Key> saveKey;

    static constexpr std::size_t NoStoreIndex = ~std::size_t{0};
    mutable std::size_t storeIndex = NoStoreIndex;
    static inline std::size_t storeIndexCount = 0;
};

} // namespace Data::Inventory
