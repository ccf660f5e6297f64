#include "battle/rules/abilities/AbilityResult.h"

#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "foundation/data/hero/Spells.h"

namespace UI::Core::Abilities {

void AbilityResult::UpdateResult(OverallAbilityResult& overall) {
    SetResult(ability->GetResult(overall)->Result());
    onResultUpdated.Raise(*this);
}

CompositeAbilityResult::CompositeAbilityResult(CompositeAbility& ability, AbilityResults subAbilityResults)
    : AbilityResult(ability), subAbilityResults(std::move(subAbilityResults)) {}

void CompositeAbilityResult::UpdateResult(OverallAbilityResult& overall) {
    for (const auto& member : subAbilityResults) {
        member->UpdateResult(overall);
    }
}

PowerAbilityResult::PowerAbilityResult(ActiveSpellInventoryItemObject& power, int result)
    : AbilityResult(*power.Ability(), result), power(&power) {}

} // namespace UI::Core::Abilities
