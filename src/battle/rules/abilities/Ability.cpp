/*
 * Supplies the defaults that abilities fall back on: they count only when no die missed, and their
 * result freezes Value() as it stood when the result was made.
 */
#include "battle/rules/abilities/Ability.h"

#include "battle/presentation/queue/AbilityUI.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/content/Fields.h"
#include "foundation/services/Saturate.h"
#include "foundation/services/audio/AudioReference.h"

#include <cstdint>

namespace Game::Core::Abilities {

void Ability::Describe(Fields& fields) {
    fields.Optional("abilityUI", abilityUI);
    fields.Optional("abilitySfx", abilitySfx);
}

bool Ability::PreconditionsMet(const OverallAbilityResult& overall) const {
    return !overall.HasMisses();
}

std::shared_ptr<AbilityResult> Ability::GetResult(OverallAbilityResult& overall) {
    return std::make_shared<AbilityResult>(*this, Value(overall));
}

void DamageAbility::ApplyResult(OverallAbilityResult& overall, const AbilityResult& abilityResult) {
    // The sum is made in 64 bits, so it cannot overflow before BoundStat() narrows it. Damage()
    // reads 0 while a die misses, which would lose the sum so far.
    overall.SetDamage(Utility::BoundStat(std::int64_t{overall.Damage()} + abilityResult.Result()));
}

} // namespace Game::Core::Abilities
