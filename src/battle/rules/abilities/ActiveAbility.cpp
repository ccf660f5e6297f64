/*
 * Turns a combatant's own list of abilities into results. A plain entry forwards to its shared
 * ability, while a group asks its entries in order and wraps their results in one
 * CompositeAbilityResult.
 */
#include "battle/rules/abilities/ActiveAbility.h"

#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"

namespace Game::Core::Abilities {

std::shared_ptr<AbilityResult> ActiveAbility::GetResult(OverallAbilityResult& overall) const {
    return ability->GetResult(overall);
}

ActiveCompositeAbility::ActiveCompositeAbility(::CompositeAbility& composite)
    : ActiveAbility(composite), composite(&composite) {
    // Copies the member list, so that later growth stays with this combatant and leaves the shared
    // group as it was. A nested group becomes a plain entry, and its members are reached through
    // CompositeAbility::GetResult().
    for (::Ability* member : composite.Abilities()) {
        activeSubAbilities.emplace_back(*member);
    }
}

std::shared_ptr<AbilityResult> ActiveCompositeAbility::GetResult(OverallAbilityResult& overall) const {
    std::vector<std::shared_ptr<AbilityResult>> results;
    for (const ActiveAbility& member : activeSubAbilities) {
        results.push_back(member.GetResult(overall));
    }
    return std::make_shared<CompositeAbilityResult>(*composite, std::move(results));
}

} // namespace Game::Core::Abilities
