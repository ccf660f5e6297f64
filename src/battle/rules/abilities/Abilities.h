#pragma once

#include "battle/rules/abilities/Ability.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "foundation/GameTypes.h"

#include <memory>
#include <vector>

namespace Game::Core::Abilities {

// Adds a fixed amount of damage.
class AddAbility : public DamageAbility {
public:
    void Describe(Fields& fields) override;

    int Amount() const { return amount; }

protected:
    int Value(const OverallAbilityResult& /*overall*/) const override { return amount; }

private:
    int amount = 0;
};

// Adds its amount when a die is critical.
class CritAddAbility : public AddAbility {
public:
    bool PreconditionsMet(const OverallAbilityResult& overall) const override;
};

// Adds the combatant's weapon strength.
class AddStrengthAbility : public DamageAbility {
public:
    bool PreconditionsMet(const OverallAbilityResult& overall) const override;

protected:
    int Value(const OverallAbilityResult& overall) const override;
};

// Adds damage in a fit of rage.
class RageAbility : public DamageAbility {
public:
    void Describe(Fields& fields) override;

    int AdditionalDamage() const { return additionalDamage; }

protected:
    int Value(const OverallAbilityResult& /*overall*/) const override { return additionalDamage; }

private:
    int additionalDamage = 0;
};

// Multiplies the damage of the abilities that come before it.
class BerserkAbility : public Ability {
public:
    void Describe(Fields& fields) override;

    int Multiplier() const { return multiplier; }
    void ApplyResult(OverallAbilityResult& overall, const AbilityResult& abilityResult) override;

protected:
    int Value(const OverallAbilityResult& /*overall*/) const override { return multiplier; }

private:
    int multiplier = 0;
};

// Makes the attack hit every enemy.
class CleaveAbility : public Ability {};

// Shows the lowest die, which is what a splash deals.
class SplashDamageAbility : public Ability {
public:
    // Reports a splash that has no die before it in a combatant's abilities.
    static void ValidateOrder(const Validation& validation, const std::vector<Ability*>& abilities);

protected:
    int Value(const OverallAbilityResult& overall) const override;
};

// Rolls the unlocked dice again. Its value is the number of rerolls left.
class RerollAbility : public Ability {
public:
    void Describe(Fields& fields) override;

    PlayerInventoryItemObject* RerollLimit() const { return rerollLimit; }
    bool PreconditionsMet(const OverallAbilityResult& overall) const override { return Value(overall) > 0; }

protected:
    int Value(const OverallAbilityResult& overall) const override;

private:
    PlayerInventoryItemObject* rerollLimit = nullptr;
};

// Raises every die after the roll.
class CunningAbility : public Ability {
public:
    void Describe(Fields& fields) override;

    int AmountToAdd() const { return amountToAdd; }

    // The turn's damage reads 0 until this has finished.
    Task<> ApplyCunning(std::shared_ptr<OverallAbilityResult> overall, CancellationToken skipToken) const;

protected:
    int Value(const OverallAbilityResult& /*overall*/) const override { return amountToAdd; }

private:
    int amountToAdd = 0;
};

// Whom an attack's effect lands on: the attacker, or the one who is hit.
enum class ETarget { Self, Enemy };

// Queues a passive effect for the attack.
class ApplyEffectAbility : public Ability {
public:
    void Describe(Fields& fields) override;

    ::PassiveEffect* PassiveEffect() const { return passiveEffect; }
    ETarget Target() const { return target; }
    void ApplyResult(OverallAbilityResult& overall, const AbilityResult& abilityResult) override;

protected:
    int Value(const OverallAbilityResult& overall) const override;

private:
    ::PassiveEffect* passiveEffect = nullptr;
    ETarget target = ETarget::Self;
};

// Queues its effect when a die is critical, even if another missed.
class ApplyEffectOnCritAbility : public ApplyEffectAbility {
public:
    bool PreconditionsMet(const OverallAbilityResult& overall) const override;
};

// Queues its effect, once, when any die is low, even if one missed.
class ApplyEffectOnLowRollAbility : public ApplyEffectAbility {
public:
    void Describe(Fields& fields) override;

    bool MultiplyPowerByAmount() const { return multiplyPowerByAmount; }
    bool PreconditionsMet(const OverallAbilityResult& overall) const override;

protected:
    int Value(const OverallAbilityResult& overall) const override;

private:
    bool multiplyPowerByAmount = false; // Changes only the value shown.
};

} // namespace Game::Core::Abilities
