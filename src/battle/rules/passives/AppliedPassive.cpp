/*
 * Keeps the count of phases and triggers that an applied effect has gone through, and decides from
 * both when it ends.
 */
#include "battle/rules/passives/AppliedPassive.h"

#include "battle/rules/characters/AbstractCharacter.h"

namespace Game::Core::Passives {

bool AppliedPassive::TryExpire(EBattlePhase phase) {
    const bool expired = ShouldExpire(phase);
    if (expired) {
        onAppliedPassiveExpired.Raise(*this);
    }
    return expired;
}

bool AppliedPassive::ShouldExpire(EBattlePhase phase) {
    const auto bits = static_cast<unsigned>(phase);
    if ((static_cast<unsigned>(effect->Expiry()) & bits) == bits) {
        ++elapsed;
    }
    return effect->Expiry() != EBattlePhase::Never && elapsed >= effect->Duration();
}

Task<> AppliedTriggerablePassive::Trigger(AbstractCharacter& character) {
    ++activationCount;
    return triggerable->ApplyEffect(character);
}

bool AppliedTriggerablePassive::ShouldExpire(EBattlePhase phase) {
    const int limit = triggerable->ActivationsToExpire();
    // The base check comes first, as it is also what counts the phase; placed second, it could be
    // skipped. With a limit of 2, the third trigger ends the effect.
    return AppliedPassive::ShouldExpire(phase) || (limit > 0 && activationCount > limit);
}

} // namespace Game::Core::Passives
