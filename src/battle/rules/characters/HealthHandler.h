#pragma once

#include "engine/core/Event.h"
#include "foundation/GameTypes.h"

namespace Game::Core {

// A change of health: asked for with a Difference, and reported with what came of it.
struct HealthChange {
    int Amount = 0; // The new health.
    int Difference = 0;
    bool Critical = false;
    bool Mitigated = false; // The one who was hit had armour.
    bool Blocked = false;   // The armour let nothing through.
    const Sprite* Background = nullptr;
};

// A combatant's health. It is capped at the maximum, but may fall below 0.
class HealthHandler {
public:
    explicit HealthHandler(int maxHealth = 0) : maxHealth(maxHealth), currentHealth(maxHealth) {}

    int MaxHealth() const { return maxHealth; }
    void SetMaxHealth(int value) { maxHealth = value; }
    int CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(int value) { currentHealth = value; }
    bool IsAlive() const { return currentHealth > 0; }

    // Sets both values, without an event.
    void ResetCurrentHealth(int value) { maxHealth = currentHealth = value; }

    // Returns whether no health is left.
    bool SetHealth(HealthChange change);

    Event<const HealthChange&> onHealthChanged;

private:
    int maxHealth;
    int currentHealth;
};

} // namespace Game::Core
