/*
 * Applies a change of health, tells the listeners what came of it, and returns whether it killed.
 */
#include "battle/rules/characters/HealthHandler.h"

#include <algorithm>

namespace Game::Core {

bool HealthHandler::SetHealth(HealthChange change) {
    // Must be judged before Difference is overwritten. With 18 of 20 health, a gain of 5 is
    // reported as an Amount of 20 and a Difference of 2.
    change.Blocked = change.Difference == 0 && change.Mitigated;
    change.Amount = std::min(maxHealth, currentHealth + change.Difference);
    change.Difference = change.Amount - currentHealth;
    currentHealth = change.Amount;
    onHealthChanged.Raise(change);
    return !IsAlive();
}

} // namespace Game::Core
