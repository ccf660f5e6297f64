/*
 * Rolls one die and keeps its result in range. A roll comes from the combatant's script while that
 * has entries, and otherwise from the game's random generator; either way DiceResult bounds it. A
 * reroll goes through the same path unless the die is locked.
 */
#include "battle/rules/abilities/DiceAbility.h"

#include "battle/presentation/dice/DiceUI.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/abilities/RollScript.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Game::Core::Abilities {

void DiceAbility::Describe(Fields& fields) {
    DamageAbility::Describe(fields);
    fields.Optional("missTreshold", missTreshold);
    fields.Optional("lowTreshold", lowTreshold);
    fields.Required("minValue", minValue);
    fields.Required("maxValue", maxValue);
    fields.Required("critTreshold", critTreshold);
}

void DiceAbility::OnValidate(Validation& validation) {
    validation.Check(minValue <= maxValue, "minValue must not be above maxValue");
}

std::shared_ptr<AbilityResult> DiceAbility::GetResult(OverallAbilityResult& overall) {
    return std::make_shared<DiceResult>(*this, GetRoll(overall));
}

std::shared_ptr<DiceResult> DiceAbility::GetEmptyResult() {
    return std::make_shared<DiceResult>(*this);
}

int DiceAbility::GetRoll(const OverallAbilityResult& overall) const {
    // Each call uses up one scripted entry, so the order in which dice are rolled decides which
    // entry each one gets.
    if (const ScriptedRoll* scripted = overall.RollScript().NextScriptedRoll()) {
        Log::Info("Rolled {0}(Scripted)", scripted->roll);
        return scripted->roll;
    }
    // The added 1 treats the upper bound as exclusive: a die of 1 to 6 asks for Range(1, 7).
    const int value = Random::Game().Range(minValue, maxValue + 1);
    Log::Info("Rolled {0}", value);
    return value;
}

DiceResult::DiceResult(::DiceAbility& ability, int result) : AbilityResult(ability), die(&ability) {
    // The base class stores its number unchecked, so it is set again here, once die is known, to
    // bring it into range. An empty result of a die of 1 to 6 therefore reads 1, not 0.
    SetResult(result);
}

DiceUI* DiceResult::DiceUI() const {
    return dynamic_cast<::DiceUI*>(UIInstance().Get());
}

void DiceResult::SetResult(int value) {
    // For a die of 1 to 6, a 9 becomes 6 and a 0 becomes 1.
    AbilityResult::SetResult(value > die->MaxValue() ? die->MaxValue() : std::max(value, die->MinValue()));
}

void DiceResult::UpdateResult(OverallAbilityResult& overall) {
    // A locked die also raises no event and leaves the script's next entry for another die.
    if (!locked) {
        AbilityResult::UpdateResult(overall);
    }
}

} // namespace Game::Core::Abilities
