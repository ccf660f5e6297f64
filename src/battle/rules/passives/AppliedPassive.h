#pragma once

#include "battle/rules/passives/PassiveEffects.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "foundation/GameTypes.h"
#include "foundation/signals/BattlePhase.h"

namespace Game::Core::Passives {

// One application of an effect to one combatant.
class AppliedPassive : public std::enable_shared_from_this<AppliedPassive> {
public:
    explicit AppliedPassive(PassiveEffect& effect) : effect(&effect) {}
    virtual ~AppliedPassive() = default;

    PassiveEffect* Effect() const { return effect; }
    int Elapsed() const { return elapsed; }
    void SetElapsed(int value) { elapsed = value; }

    // Counts the phase, and tells the listeners if that was the end.
    bool TryExpire(EBattlePhase phase);

    Event<AppliedPassive&> onAppliedPassiveExpired;

protected:
    virtual bool ShouldExpire(EBattlePhase phase);

private:
    PassiveEffect* effect;
    int elapsed = 0;
};

// An application that also counts how often it has triggered.
class AppliedTriggerablePassive : public AppliedPassive {
public:
    explicit AppliedTriggerablePassive(::TriggerablePassiveEffect& effect)
        : AppliedPassive(effect), triggerable(&effect) {}

    ::TriggerablePassiveEffect* TriggerablePassiveEffect() const { return triggerable; }
    int ActivationCount() const { return activationCount; }
    void SetActivationCount(int value) { activationCount = value; }
    Task<> Trigger(AbstractCharacter& character);

protected:
    bool ShouldExpire(EBattlePhase phase) override;

private:
    ::TriggerablePassiveEffect* triggerable;
    int activationCount = 0;
};

} // namespace Game::Core::Passives
