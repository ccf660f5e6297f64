#pragma once

#include "foundation/GameTypes.h"
#include "foundation/data/dice/PlayerDiceArray.h"

#include <vector>

namespace Data {

// The village's dice while it is open. Saves them whenever one changes, and drops a die once it is spent.
class RuntimeDiceArray {
public:
    explicit RuntimeDiceArray(PlayerDiceArray* diceArray) : diceArray(diceArray) {}

    // Loaded on first use. Walk a copy if dice may be spent or added on the way.
    const MetaDice& Items();
    void SetItems(MetaDice dice);

    // Null until they have been loaded.
    const MetaDice* CurrentDice() const { return loaded ? &currentDice : nullptr; }

private:
    void Watch(MetaDice dice);
    void Drop(const MetaDie& spent);

    PlayerDiceArray* diceArray;
    MetaDice currentDice;
    bool loaded = false;
    std::vector<Subscription> subscriptions;
};

} // namespace Data
