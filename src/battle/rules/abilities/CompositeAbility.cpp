/*
 * Treats a list of abilities as one: it gathers their results into a single result and later
 * applies each through its own ability. Authored groups may nest, so validation walks the whole
 * tree to refuse a cycle, which would otherwise make GetResult() recurse without end.
 */
#include "battle/rules/abilities/CompositeAbility.h"

#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/ActiveAbility.h"
#include "battle/rules/abilities/DiceAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/content/Fields.h"
#include "engine/content/Validation.h"

namespace Game::Core::Abilities {

void CompositeAbility::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Optional("title", title);
    fields.Required("abilities", abilities);
}

void CompositeAbility::OnValidate(Validation& validation) {
    validation.Check(std::ranges::count(Descendants(), this) == 0, "a group cannot contain itself");
}

std::vector<const Ability*> CompositeAbility::Descendants() const {
    std::vector<const Ability*> found(abilities.begin(), abilities.end());
    // The list grows while it is walked, so the loop goes by index; iterators would not survive
    // the growth.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (const auto* group = dynamic_cast<const CompositeAbility*>(found[i])) {
            // Skipping what is already found is what ends the walk on a cycle. If A holds B and B
            // holds A, A starts with [B], adds A, then finds B present and stops; OnValidate()
            // sees A in its own list and reports it.
            std::ranges::copy_if(group->abilities, std::back_inserter(found),
                                 [&found](const Ability* member) { return std::ranges::count(found, member) == 0; });
        }
    }
    return found;
}

std::shared_ptr<AbilityResult> CompositeAbility::GetResult(OverallAbilityResult& overall) {
    // A temporary active group serves callers that have only the shared ability, so its members
    // are those authored.
    return ActiveCompositeAbility(*this).GetResult(overall);
}

void CompositeAbility::ApplyResult(OverallAbilityResult& overall, const AbilityResult& abilityResult) {
    // Any other kind of result is ignored, since it has no members to apply.
    if (const auto* composite = dynamic_cast<const CompositeAbilityResult*>(&abilityResult)) {
        for (const auto& result : composite->SubAbilityResults()) {
            result->Ability()->ApplyResult(overall, *result);
        }
    }
}

std::shared_ptr<CompositeAbilityResult> CompositeAbility::GetPreResult(OverallAbilityResult& overall) {
    std::vector<std::shared_ptr<AbilityResult>> results;
    for (Ability* ability : abilities) {
        // A die here gets an empty result, so it takes no entry from the roll script. Other
        // members are asked as usual.
        auto* die = dynamic_cast<DiceAbility*>(ability);
        results.push_back(die != nullptr ? die->GetEmptyResult() : ability->GetResult(overall));
    }
    return std::make_shared<CompositeAbilityResult>(*this, std::move(results));
}

} // namespace Game::Core::Abilities
