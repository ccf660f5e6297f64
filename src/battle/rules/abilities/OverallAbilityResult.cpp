/*
 * Works out a combatant's turn in two phases: first it collects a result from each ability, then
 * it applies them in order to add up damage and queue effects. Values and preconditions read the
 * dice, so the dice must be settled before anything is applied. Rerolls and removed powers start
 * the sum afresh from the kept results, while a new power is applied on top. Events are raised
 * last, when listeners can read the finished state.
 */
#include "battle/rules/abilities/OverallAbilityResult.h"

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/characters/AbilityHandler.h"
#include "battle/rules/characters/AbstractCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "foundation/data/hero/Spells.h"

#include <algorithm>

namespace UI::Core::Abilities {

OverallAbilityResult::OverallAbilityResult(AbstractCharacter& character, const SignalBus& signalBus)
    : character(&character) {
    GetAbilityResults();
    ApplyResults();
    // Only the hero follows spell signals. The handlers hold a bare this, so they must be dropped,
    // as Dispose() does, before the object goes.
    if (dynamic_cast<PlayerCharacter*>(&character) != nullptr) {
        subscriptions.push_back(
            signalBus.On<ApplySpellSignal>().Subscribe([this](const ApplySpellSignal& signal) { ApplyPower(signal); }));
        subscriptions.push_back(signalBus.On<RemoveSpellSignal>().Subscribe(
            [this](const RemoveSpellSignal& signal) { RemovePower(signal); }));
    }
}

RollScript& OverallAbilityResult::RollScript() const {
    return character->RollScript();
}

AbilityResults OverallAbilityResult::RecursiveResults(const AbilityResults& results) {
    AbilityResults flat;
    AbilityResults members;
    for (const auto& result : results) {
        // Members wait until this level is done. With a, a group of b and a group of c, then d,
        // the order is a, d, b, c.
        if (const auto* group = dynamic_cast<const CompositeAbilityResult*>(result.get())) {
            members.insert(members.end(), group->SubAbilityResults().begin(), group->SubAbilityResults().end());
        } else {
            flat.push_back(result);
        }
    }
    // Stops the recursion at the level that has no groups.
    if (!members.empty()) {
        std::ranges::move(RecursiveResults(members), std::back_inserter(flat));
    }
    return flat;
}

int OverallAbilityResult::ManaCost() const {
    int cost = 0;
    // Powers are added at the top level, so groups need not be searched.
    for (const auto& result : results) {
        if (const auto* power = dynamic_cast<const PowerAbilityResult*>(result.get())) {
            cost += power->Power()->Cost();
        }
    }
    return cost;
}

int OverallAbilityResult::LowestDie() const {
    // std::ranges::min must not be given an empty range, hence the check.
    return diceResults.empty() ? 0 : std::ranges::min(diceResults, {}, &DiceResult::Result)->Result();
}

void OverallAbilityResult::ResetRoll(bool isReroll) {
    damage = 0;
    // Applying the results queues their effects again, so any left here would be queued twice.
    ApplyEffects.clear();
    if (isReroll) {
        ++rerolls;
    }
}

void OverallAbilityResult::UpdateResults() {
    // Walks a copy, because each update raises an event whose listener might change results. The
    // dice are updated in place, so diceResults needs no rebuilding.
    for (const auto& result : AbilityResults(results)) {
        result->UpdateResult(*this);
    }
}

void OverallAbilityResult::ApplyResults() {
    // The order counts, since a multiplier acts on the damage summed before it: 4, times 2, plus 3
    // gives 11, but 4 plus 3, times 2 gives 14.
    for (const auto& result : results) {
        Apply(*result);
    }
}

void OverallAbilityResult::ApplyPower(const ApplySpellSignal& signal) {
    // The spell's ability wins over the signal's own. Without a spell, only a reroll or cunning
    // has an effect; a null ability fails both casts.
    Ability* ability = signal.Spell != nullptr ? signal.Spell->Ability() : signal.Ability;
    if (dynamic_cast<RerollAbility*>(ability) != nullptr) {
        // Counts the reroll before the update, so that a value that reads Rerolls() sees the new
        // count.
        ResetRoll(true);
        UpdateResults();
        ApplyResults();
        OnReroll.Raise(*this);
    } else if (auto* cunning = dynamic_cast<CunningAbility*>(ability)) {
        OnCunningApplied.Raise(*this, *cunning);
    } else if (signal.Spell != nullptr) {
        const std::shared_ptr<PowerAbilityResult> result = signal.Spell->GetResult(*this);
        // Kept among the results, so that a later reroll updates and applies it again and
        // ManaCost() includes it.
        results.push_back(result);
        Apply(*result);
        OnAbilityApplied.Raise(*this, *result);
    }
}

void OverallAbilityResult::RemovePower(const RemoveSpellSignal& signal) {
    // A reroll or cunning leaves no result, so it is never found.
    const auto found = std::ranges::find_if(results, [&signal](const auto& result) {
        const auto* power = dynamic_cast<const PowerAbilityResult*>(result.get());
        return power != nullptr && power->Power() == signal.Spell;
    });
    if (found == results.end()) {
        return;
    }
    // Keeps the result alive past the erase, for the event below.
    const std::shared_ptr<AbilityResult> removed = std::move(*found);
    results.erase(found);
    // The power's share cannot simply be subtracted, as a multiplier may have acted on it. The sum
    // is rebuilt without it, and no reroll is counted.
    ResetRoll(false);
    ApplyResults();
    OnAbilityRemoved.Raise(*this, *removed);
}

void OverallAbilityResult::GetAbilityResults() {
    // Looks at the script before a die takes an entry, so one flag decides for the whole list.
    const ScriptedRoll* scripted = RollScript().CurrentScriptedRoll();
    const bool diceOnly = scripted != nullptr && scripted->disableAbilities;
    for (const auto& active : character->AbilityHandler().Abilities()) {
        // Only groups are kept, and what is skipped gets no result, so a reroll does not bring it
        // back.
        if (diceOnly && dynamic_cast<CompositeAbility*>(active->Ability()) == nullptr) {
            continue;
        }
        // During this call diceResults holds only the dice of earlier abilities; a group's members
        // do not yet see each other's.
        results.push_back(active->GetResult(*this));

        // The next ability may read the dice so far. No power adds one later.
        diceResults.clear();
        for (const auto& result : RecursiveResults(results)) {
            if (auto die = std::dynamic_pointer_cast<DiceResult>(result)) {
                diceResults.push_back(std::move(die));
            }
        }
    }
}

void OverallAbilityResult::Apply(const AbilityResult& result) {
    // Asked on each application, because a reroll can change the answer. For a group this asks the
    // group alone.
    if (result.Ability()->PreconditionsMet(*this)) {
        result.Ability()->ApplyResult(*this, result);
    }
}

int OverallAbilityResult::CountDice(bool (DiceResult::*test)() const) const {
    return static_cast<int>(std::ranges::count_if(diceResults, test));
}

} // namespace UI::Core::Abilities
