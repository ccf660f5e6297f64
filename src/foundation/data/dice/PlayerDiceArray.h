#pragma once

#include "foundation/GameTypes.h"
#include "foundation/data/dice/DiceFaces.h"
#include "foundation/data/inventory/PlayerInventoryArray.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

using MetaDice = std::vector<std::shared_ptr<MetaDie>>;

// A die that a new game starts with.
struct InitialDie {
    void Describe(Fields& fields);

    DiceType diceType = DiceType::None;
    int value = 1;
    DiceFaces* diceFaces = nullptr;
};

// The player's village dice, as they are saved.
class PlayerDiceArray : public Inventory::PlayerInventoryArray<std::shared_ptr<MetaDie>> {
public:
    void Describe(Fields& fields) override;
    MetaDice InitialItems() const override;
    bool CanRead(std::string_view json) const override;

protected:
    std::string ToJson(const MetaDice& items) const override;
    MetaDice FromJson(std::string_view json) const override;

private:
    std::vector<InitialDie> initialItems;
};

} // namespace Data
