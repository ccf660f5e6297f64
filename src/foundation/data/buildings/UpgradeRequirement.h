#pragma once

#include "engine/content/Fields.h"
#include "foundation/GameTypes.h"

#include <string>
#include <vector>

namespace Data {

// Something that an upgrade needs: a cost if the item is a currency, a prerequisite if it is a building.
class UpgradeRequirement {
public:
    void Describe(Fields& fields);

    PlayerInventoryItemObject* ItemObject() const { return itemObject; }
    int Amount() const { return amount; }

    static bool AllComplete(const std::vector<UpgradeRequirement>& requirements);

    // A building counts only while it is not being upgraded.
    bool Complete() const;

    // Rich text: the amount, red while it cannot be paid, and the currency's icon.
    std::string CostText() const;

private:
    PlayerInventoryItemObject* itemObject = nullptr;
    int amount = 0;
};

} // namespace Data
