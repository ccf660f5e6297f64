#pragma once

#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "foundation/GameTypes.h"

#include <memory>

namespace Game::Core::Abilities {

// One die, with the values at which it misses, is low or is critical.
class DiceAbility : public DamageAbility {
public:
    void Describe(Fields& fields) override;

    int MissTreshold() const { return missTreshold; }
    int LowTreshold() const { return lowTreshold; }
    int MinValue() const { return minValue; }
    int MaxValue() const { return maxValue; }
    int CritTreshold() const { return critTreshold; }

    void OnValidate(Validation& validation) override;

    // Rolls the die.
    std::shared_ptr<AbilityResult> GetResult(OverallAbilityResult& overall) override;
    std::shared_ptr<DiceResult> GetEmptyResult();

private:
    int GetRoll(const OverallAbilityResult& overall) const;

    int missTreshold = 0;
    int lowTreshold = 0;
    int minValue = 0;
    int maxValue = 0;
    int critTreshold = 0;
};

// How one die fell. Its value always stays within the die's range.
class DiceResult : public AbilityResult {
public:
    explicit DiceResult(::DiceAbility& ability, int result = 0);

    ::DiceAbility* DiceAbility() const { return die; }

    // Null while the die is not shown.
    ::DiceUI* DiceUI() const;

    void SetResult(int value) final;
    void UpdateResult(OverallAbilityResult& overall) override;

    // A locked die sits out a reroll.
    bool Locked() const { return locked; }
    void SetLocked(bool value) { locked = value; }

    bool IsCrit() const { return Result() >= die->CritTreshold(); }
    bool IsMiss() const { return Result() <= die->MissTreshold(); }
    bool IsLow() const { return Result() <= die->LowTreshold(); }

private:
    ::DiceAbility* die;
    bool locked = false;
};

} // namespace Game::Core::Abilities
