#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Event.h"
#include "foundation/GameTypes.h"
#include "foundation/data/inventory/InventoryFetcher.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Inventory {

// A list that the inventory store keeps as text, under the asset's name.
class PlayerInventoryArrayBase : public DataAsset {
public:
    virtual bool CanRead(std::string_view json) const = 0;
};

// A stored list of T.
template <class T>
class PlayerInventoryArray : public PlayerInventoryArrayBase {
public:
    std::vector<T> Items() const {
        const std::optional<std::string> json = InventoryFetcher::Get(*this);
        return json ? FromJson(*json) : InitialItems();
    }

    void SetItems(const std::vector<T>& items) {
        InventoryFetcher::Set(*this, ToJson(items));
        onArrayUpdated.Raise(items);
    }

    // What a new game starts with.
    virtual std::vector<T> InitialItems() const = 0;

    Event<const std::vector<T>&> onArrayUpdated;

protected:
    virtual std::string ToJson(const std::vector<T>& items) const = 0;

    // Only for a text that CanRead() accepts.
    virtual std::vector<T> FromJson(std::string_view json) const = 0;
};

} // namespace Data::Inventory
