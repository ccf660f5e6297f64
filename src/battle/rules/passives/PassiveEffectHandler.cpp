/*
 * Turns battle signals into passes over the effects on one combatant. A signal starts a coroutine
 * that triggers the effects of its phase one after another and then expires those whose time is
 * up. The handles in `passes` let the handler report and stop that work. Since a pass waits
 * between steps, the list of passives can change under it, so the loops that wait or erase walk a
 * copy.
 */
#include "battle/rules/passives/PassiveEffectHandler.h"

#include "battle/rules/characters/AbstractCharacter.h"
#include "battle/rules/characters/HealthHandler.h"
#include "engine/core/Time.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/ProjectSignals.h"

namespace Game::Core {

namespace {

// Before and after each trigger, so that the player can follow.
constexpr TimeSpan TriggerPause(300);

} // namespace

PassiveEffectHandler::PassiveEffectHandler(AbstractCharacter& character, const SignalBus& signalBus,
                                           AudioManager* audioManager)
    : character(character), signalBus(signalBus), audioManager(audioManager) {
    SubscribeEvents();
}

template <DI::Signals::IBattlePhaseSignal Signal>
void PassiveEffectHandler::HandleBattlePhaseSignal(const Signal& signal) {
    if constexpr (DI::Signals::CharacterSignal<Signal>) {
        // A signal about one character concerns only that character's handler; a signal without
        // one starts a pass in every subscribed handler.
        if (signal.Character.Get() != &character) {
            return;
        }
    }
    const TaskHandle pass = Start(TriggerEffects(Signal::BattlePhase));
    // Finished passes are dropped here, so the list does not grow with each phase.
    std::erase_if(passes, [](const TaskHandle& other) { return !other.IsRunning(); });
    passes.push_back(pass);
}

template <class... Signals>
void PassiveEffectHandler::SubscribeToPhases() {
    (phaseSubscriptions.push_back(
         signalBus.On<Signals>().Subscribe([this](const Signals& signal) { HandleBattlePhaseSignal(signal); })),
     ...);
}

void PassiveEffectHandler::SubscribeEvents() {
    // Without this, a second call would leave two subscriptions per signal and run each phase
    // twice.
    phaseSubscriptions.clear();
    SubscribeToPhases<IntroTransitionToEventSceneStarted, TurnTransitionEndedSignal, AttackStartedSignal,
                      AttackCompleteSignal, EventVictorySignal>();
}

void PassiveEffectHandler::Dispose() {
    // Comes first, so that no signal can start a new pass once the others are stopped.
    phaseSubscriptions.clear();
    StopAll(passes);
}

void PassiveEffectHandler::ApplyEffect(PassiveEffect* effect) {
    if (effect == nullptr) {
        return;
    }
    auto* triggerable = dynamic_cast<TriggerablePassiveEffect*>(effect);
    const auto applied = triggerable != nullptr ? std::make_shared<AppliedTriggerablePassive>(*triggerable)
                                                : std::make_shared<AppliedPassive>(*effect);
    passives.push_back(applied);
    onEffectApplied.Raise(*applied);
}

void PassiveEffectHandler::ApplyBloodlust() {
    if (const auto* bloodlust = First<BloodlustEffect>()) {
        ApplyEffect(bloodlust->SkipQueueEffect());
    }
}

std::vector<std::shared_ptr<AppliedTriggerablePassive>> PassiveEffectHandler::TriggerablePassives() const {
    std::vector<std::shared_ptr<AppliedTriggerablePassive>> triggerables;
    for (const auto& applied : passives) {
        if (auto triggerable = std::dynamic_pointer_cast<AppliedTriggerablePassive>(applied)) {
            triggerables.push_back(std::move(triggerable));
        }
    }
    return triggerables;
}

bool PassiveEffectHandler::IsHarmedIn(EBattlePhase phase) const {
    return std::ranges::any_of(TriggerablePassives(), [phase](const auto& applied) {
        const TriggerablePassiveEffect& effect = *applied->TriggerablePassiveEffect();
        return effect.Activation() == phase && effect.IsHarmful();
    });
}

// Applications stack: armour effects of 2 and 3 give 5, and a negative power lowers the sum.
int PassiveEffectHandler::SumOfStatEffectsOfType(EStat stat) const {
    int sum = 0;
    for (const auto& applied : passives) {
        const auto* effect = dynamic_cast<const StatEffect*>(applied->Effect());
        if (effect != nullptr && effect->Stat() == stat) {
            sum += effect->Power();
        }
    }
    return sum;
}

Task<> PassiveEffectHandler::TriggerEffects(EBattlePhase phase) {
    for (const auto& applied : TriggerablePassives()) {
        const TriggerablePassiveEffect& effect = *applied->TriggerablePassiveEffect();
        if (effect.Activation() != phase || (Stunned() && !effect.ApplyWhenStunned())) {
            continue;
        }
        co_await Delay(TriggerPause);
        // The character may have died during the pause. Returning here also leaves the phase
        // uncounted for expiry.
        if (!character.HealthHandler().IsAlive()) {
            co_return;
        }
        if (effect.TriggerSfx() != nullptr) {
            audioManager->PlaySound(effect.TriggerSfx());
        }
        co_await applied->Trigger(character);
        co_await Delay(TriggerPause);
    }
    // Expiry follows the triggers, so an effect in its last phase still acts, and a stun that ends
    // now has still held back the others.
    ClearExpiredEffects(phase);
}

void PassiveEffectHandler::ClearExpiredEffects(EBattlePhase phase) {
    // Erasing from the list being walked would invalidate the loop. Listeners hear of the expiry
    // while the effect is still in `passives`.
    for (const auto& applied : std::vector(passives)) {
        if (applied->TryExpire(phase)) {
            std::erase(passives, applied);
        }
    }
}

} // namespace Game::Core
