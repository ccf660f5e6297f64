#pragma once

#include "engine/core/Event.h"
#include "foundation/GameTypes.h"

namespace Game::Core {

// A combatant's mana. The cost of the powers switched on in a turn is held as pending until the attack.
class ManaHandler {
public:
    ManaHandler() = default;
    ManaHandler(int maxMana, int initialMana) : maxMana(maxMana), currentActualMana(initialMana) {}

    int MaxMana() const { return maxMana; }
    int CurrentActualMana() const { return currentActualMana; }
    int PendingManaCost() const { return pendingManaCost; }

    // What may still be spent this turn.
    int CurrentMana() const { return currentActualMana - pendingManaCost; }

    void SetPendingManaCost(int pending);
    void SpendPending();
    void AddMana(int mana);

    // Without the cap, and without an event.
    void SetMana(int mana) { currentActualMana = mana; }

    // The actual mana, and the difference.
    Event<int, int> onManaChanged;

private:
    int maxMana = 0;
    int currentActualMana = 0;
    int pendingManaCost = 0;
};

} // namespace Game::Core
