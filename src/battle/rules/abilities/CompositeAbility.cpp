#include "battle/rules/abilities/CompositeAbility.h"

#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/ActiveAbility.h"
#include "battle/rules/abilities/DiceAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/content/Fields.h"

namespace Game::Core::Abilities {

void CompositeAbility::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Optional("title", title);
    fields.Required("abilities", abilities);
    std::erase(abilities, nullptr);
}

std::shared_ptr<AbilityResult> CompositeAbility::GetResult(OverallAbilityResult& overall) {
    return ActiveCompositeAbility(*this).GetResult(overall);
}

void CompositeAbility::ApplyResult(OverallAbilityResult& overall, const AbilityResult& abilityResult) {
    if (const auto* composite = dynamic_cast<const CompositeAbilityResult*>(&abilityResult)) {
        for (const auto& result : composite->SubAbilityResults()) {
            result->Ability()->ApplyResult(overall, *result);
        }
    }
}

std::shared_ptr<CompositeAbilityResult> CompositeAbility::GetPreResult(OverallAbilityResult& overall) {
    std::vector<std::shared_ptr<AbilityResult>> results;
    for (Ability* ability : abilities) {
        auto* die = dynamic_cast<DiceAbility*>(ability);
        results.push_back(die != nullptr ? die->GetEmptyResult() : ability->GetResult(overall));
    }
    return std::make_shared<CompositeAbilityResult>(*this, std::move(results));
}

} // namespace Game::Core::Abilities
