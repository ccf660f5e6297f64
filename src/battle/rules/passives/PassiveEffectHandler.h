#pragma once

#include "battle/rules/passives/AppliedPassive.h"
#include "battle/rules/passives/PassiveEffects.h"
#include "engine/async/Owner.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/SignalBus.h"
#include "foundation/GameTypes.h"
#include "foundation/signals/SignalKinds.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Game::Core {

// The effects on one combatant. Each phase of the battle starts a pass that triggers them and then lets them expire;
// passes take time, and may overlap.
class PassiveEffectHandler : public Owner {
public:
    PassiveEffectHandler(AbstractCharacter& character, const SignalBus& signalBus, AudioManager* audioManager);

    // Listens to the phases anew, behind everyone who listens to them already.
    void SubscribeEvents();

    // Stops listening, and ends the passes that are under way.
    void Dispose();

    // Null is ignored.
    void ApplyEffect(PassiveEffect* effect);

    // After a kill: grants the extra turn of the first bloodlust, if there is one.
    void ApplyBloodlust();

    const std::vector<std::shared_ptr<AppliedPassive>>& Passives() const { return passives; }
    std::vector<std::shared_ptr<AppliedTriggerablePassive>> TriggerablePassives() const;

    // True while any pass is under way.
    bool TriggeringEffects() const { return std::ranges::any_of(passes, &TaskHandle::IsRunning); }
    bool IsHarmedIn(EBattlePhase phase) const;

    bool Stunned() const { return First<SkipTurnEffect>() != nullptr; }
    ::SkipQueueEffect* SkipQueueEffect() const { return First<::SkipQueueEffect>(); }
    bool SplashDamage() const { return First<SplashDamageEffect>() != nullptr; }

    int SumOfStatEffectsOfType(EStat stat) const;
    int MaxHealth() const { return SumOfStatEffectsOfType(EStat::MaxHealth); }
    int Armor() const { return SumOfStatEffectsOfType(EStat::Armor); }
    int WeaponStrength() const { return SumOfStatEffectsOfType(EStat::WeaponStrength); }
    int MaxMana() const { return SumOfStatEffectsOfType(EStat::MaxMana); }

    Event<AppliedPassive&> onEffectApplied;

private:
    template <class Effect>
    Effect* First() const {
        for (const auto& applied : passives) {
            if (auto* effect = dynamic_cast<Effect*>(applied->Effect())) {
                return effect;
            }
        }
        return nullptr;
    }

    template <DI::Signals::IBattlePhaseSignal Signal>
    void HandleBattlePhaseSignal(const Signal& signal);

    template <class... Signals>
    void SubscribeToPhases();

    Task<> TriggerEffects(EBattlePhase phase);
    void ClearExpiredEffects(EBattlePhase phase);

    AbstractCharacter& character;
    const SignalBus& signalBus;
    AudioManager* audioManager;
    std::vector<std::shared_ptr<AppliedPassive>> passives;
    std::vector<TaskHandle> passes;
    std::vector<Subscription> phaseSubscriptions;
};

} // namespace Game::Core
