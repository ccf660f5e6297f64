/*
 * Carries out what hero and enemies share in battle: taking hits, losing health, dying and holding
 * passive effects. A hit takes on its queued effects, is reduced by armour in Wound, and reaches
 * the health through ChangeHealth, which starts Die when none is left. ResetPassives must have run
 * before a hit, since armour and death both use the passive effect handler.
 */
#include "battle/rules/characters/AbstractCharacter.h"

#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/passives/PassiveEffects.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/ProjectSignals.h"

#include <algorithm>

namespace Game::Core {

void AbstractCharacter::Construct(Container& container) {
    container.Inject(hitEffects, deathEffects, signalBus, audioManager);
}

Task<bool> AbstractCharacter::ApplyAbilities(std::shared_ptr<OverallAbilityResult> result,
                                             CancellationToken /*skipToken*/) {
    // Done before the check for life, so that the scripted roll is cleared even when the target is
    // already dead.
    result->RollScript().ClearCurrentRoll();
    if (!healthHandler.IsAlive()) {
        co_return false;
    }
    if (battleCharacter) {
        if (const auto impulseSource = battleCharacter->ImpulseSource()) {
            // Difference is zero or negative, so the minus makes the strength positive: a loss of
            // 7 gives seven times the direction.
            impulseSource->GenerateImpulse(ShakeDirection() * static_cast<float>(-Wound(result->Damage()).Difference));
        }
        hitEffects->Create(battleCharacter->Bounds()->MidPoint());
    }
    if (const CharacterBattleAnimation* animation = Animation()) {
        animation->PlayGetHit();
    }

    // An effect on armour already counts for the hit that brings it.
    ApplyQueuedEffects(*result, ETarget::Enemy);
    HealthChange change = Wound(result->Damage());
    change.Critical = result->HasCriticals();
    co_return co_await ChangeHealth(change);
}

Task<bool> AbstractCharacter::ApplySplashDamage(int splashDamage, CancellationToken /*skipToken*/) {
    return ChangeHealth(Wound(splashDamage));
}

Task<bool> AbstractCharacter::ChangeHealth(HealthChange change) {
    // The first test keeps a dead combatant from dying twice, for SetHealth reports no health left
    // on each further call. A change that is survived gives false at once.
    if (!healthHandler.IsAlive() || !healthHandler.SetHealth(change)) {
        co_return false;
    }
    // The death is the combatant's own flow, so that it is played out whatever becomes of the killer's.
    death = Start(Die());
    co_await death;
    co_return true;
}

void AbstractCharacter::ApplyQueuedEffects(const OverallAbilityResult& result, ETarget target) {
    for (const ApplyEffectAbility* ability : result.ApplyEffects) {
        if (ability->Target() == target) {
            passiveEffectHandler->ApplyEffect(ability->PassiveEffect());
        }
    }
}

void AbstractCharacter::SkipTurn() {
    signalBus->Fire(AttackCompleteSignal{.Character = this});
    onTurnSkipped.Raise();
}

void AbstractCharacter::LeaveBattle() {
    death.Stop();
    // The hero's first reset comes here before any handler has been made.
    if (passiveEffectHandler) {
        passiveEffectHandler->Dispose();
    }
}

Task<> AbstractCharacter::Die() {
    if (const CharacterBattleAnimation* animation = Animation()) {
        animation->PlayDie();
    }
    if (battleCharacter) {
        const Ref<SceneObject> effect = &deathEffects->Create(battleCharacter->Bounds()->MidPoint()).Object();
        // A pooled effect switches itself off when it is over, so its active flag tells the end.
        // The Ref is tested as well, so that an effect which is gone ends the wait.
        co_await WaitWhile([effect] { return effect && effect->ActiveSelf(); });
    }
    passiveEffectHandler->Dispose();
    signalBus->Fire(CharacterDiedSignal{.Character = this});
}

void AbstractCharacter::ResetPassives(const std::vector<PassiveEffect*>& effects) {
    // The new handler is in place before the effects are applied, so code that asks this combatant
    // for its passives meanwhile reaches the new one.
    passiveEffectHandler = std::make_unique<::PassiveEffectHandler>(*this, *signalBus, audioManager);
    for (PassiveEffect* effect : effects) {
        passiveEffectHandler->ApplyEffect(effect);
    }
}

CharacterBattleAnimation* AbstractCharacter::Animation() const {
    return battleCharacter ? battleCharacter->Animation().Get() : nullptr;
}

// Damage 10 against armour 3 gives a Difference of -7. Damage 2 against armour 3 gives 0 and not a
// gain of 1, and with Mitigated set HealthHandler reports it as blocked.
HealthChange AbstractCharacter::Wound(int damage) const {
    const int armor = Armor();
    return {.Difference = -std::max(0, damage - armor), .Mitigated = armor > 0};
}

} // namespace Game::Core
