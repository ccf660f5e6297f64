#pragma once

#include "battle/rules/abilities/DiceAbility.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/SignalBus.h"
#include "foundation/GameTypes.h"
#include "foundation/signals/ProjectSignals.h"

#include <memory>
#include <vector>

namespace UI::Core::Abilities {

// One combatant's turn: the dice, every ability's result, and the damage and effects that they add up to. Making one
// rolls the dice. The hero's also follows the powers that the player uses, until it is disposed.
class OverallAbilityResult : public std::enable_shared_from_this<OverallAbilityResult> {
public:
    OverallAbilityResult(AbstractCharacter& character, const SignalBus& signalBus);

    void Dispose() { subscriptions.clear(); }

    AbstractCharacter& Character() const { return *character; }
    ::RollScript& RollScript() const;
    const AbilityResults& Results() const { return results; }

    // The results that are not groups, then those of the groups' members, level by level.
    static AbilityResults RecursiveResults(const AbilityResults& results);
    const std::vector<std::shared_ptr<DiceResult>>& DiceResults() const { return diceResults; }

    // A single miss spoils the whole turn.
    int Damage() const { return HasMisses() ? 0 : damage; }
    void SetDamage(int value) { damage = value; }
    int Rerolls() const { return rerolls; }
    void SetRerolls(int value) { rerolls = value; }
    int ManaCost() const;

    int MissCount() const { return CountDice(&DiceResult::IsMiss); }
    int CritCount() const { return CountDice(&DiceResult::IsCrit); }
    int LowCount() const { return CountDice(&DiceResult::IsLow); }
    bool HasMisses() const { return MissCount() > 0; }
    bool HasCriticals() const { return CritCount() > 0; }
    bool HasLowRolls() const { return LowCount() > 0; }

    // 0 without dice.
    int LowestDie() const;

    void ResetRoll(bool isReroll);
    void UpdateResults();
    void ApplyResults();

    void ApplyPower(const ApplySpellSignal& signal);
    void RemovePower(const RemoveSpellSignal& signal);

    // The effects that are queued for the attack.
    std::vector<ApplyEffectAbility*> ApplyEffects;

    Event<OverallAbilityResult&> OnReroll;

    // The listener is the one to run ApplyCunning().
    Event<OverallAbilityResult&, CunningAbility&> OnCunningApplied;
    Event<OverallAbilityResult&, AbilityResult&> OnAbilityApplied;
    Event<OverallAbilityResult&, AbilityResult&> OnAbilityRemoved;

private:
    void GetAbilityResults();
    void Apply(const AbilityResult& result);
    int CountDice(bool (DiceResult::*test)() const) const;

    Ref<AbstractCharacter> character;
    AbilityResults results;
    std::vector<std::shared_ptr<DiceResult>> diceResults;
    int damage = 0;
    int rerolls = 0;
    std::vector<Subscription> subscriptions;
};

} // namespace UI::Core::Abilities
