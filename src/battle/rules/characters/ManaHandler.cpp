/*
 * Keeps a turn's mana cost pending until it is spent, and raises an event for changes.
 */
#include "battle/rules/characters/ManaHandler.h"

#include <algorithm>

namespace Game::Core {

void ManaHandler::SetPendingManaCost(int pending) {
    // Replaces the earlier cost and does not add to it.
    pendingManaCost = pending;
    onManaChanged.Raise(currentActualMana, -pending);
}

void ManaHandler::SpendPending() {
    if (pendingManaCost > 0) {
        // Cleared before the event, so listeners see settled values: 10 mana with 3 pending
        // becomes 7 with none.
        const int cost = std::exchange(pendingManaCost, 0);
        currentActualMana -= cost;
        onManaChanged.Raise(currentActualMana, -cost);
    }
}

void ManaHandler::AddMana(int mana) {
    const int before = std::exchange(currentActualMana, std::min(currentActualMana + mana, maxMana));
    if (currentActualMana > before) {
        onManaChanged.Raise(currentActualMana, currentActualMana - before);
    }
}

} // namespace Game::Core
