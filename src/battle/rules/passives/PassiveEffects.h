#pragma once

#include "engine/async/Task.h"
#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"
#include "foundation/signals/BattlePhase.h"

#include <string>

namespace Game::Core::Passives {

enum class EStat { MaxHealth, Armor, WeaponStrength, MaxMana };

// A lasting condition on a combatant. It ends after `duration` of the phases named in `expiry`.
class PassiveEffect : public DataAsset {
public:
    void Describe(Fields& fields) override;

    int Power() const { return power; }
    EBattlePhase Expiry() const { return expiry; }
    int Duration() const { return duration; }
    const Sprite* Icon() const { return icon; }

protected:
    PassiveEffect() = default;

private:
    int power = 0;
    EBattlePhase expiry = EBattlePhase::Never;
    int duration = 0;
    const Sprite* icon = nullptr;
};

// Adds its power to a stat.
class StatEffect : public PassiveEffect {
public:
    void Describe(Fields& fields) override;

    EStat Stat() const { return stat; }

private:
    EStat stat = EStat::MaxHealth;
};

// A stun: the combatant's turns are skipped.
class SkipTurnEffect : public PassiveEffect {};

// An extra turn: the combatant goes to the front of the queue when its turn ends.
class SkipQueueEffect : public PassiveEffect {
public:
    void Describe(Fields& fields) override;

    const std::string& Reason() const { return reason; }

private:
    std::string reason;
};

// Makes the hero's attack splash onto the other enemies.
class SplashDamageEffect : public PassiveEffect {};

// Grants an extra turn for a kill.
class BloodlustEffect : public PassiveEffect {
public:
    void Describe(Fields& fields) override;

    ::SkipQueueEffect* SkipQueueEffect() const { return skipQueueEffect; }

private:
    ::SkipQueueEffect* skipQueueEffect = nullptr;
};

// Does something each time that its phase comes round.
class TriggerablePassiveEffect : public PassiveEffect {
public:
    void Describe(Fields& fields) override;

    EBattlePhase Activation() const { return activation; }
    int ActivationsToExpire() const { return activationsToExpire; }
    AudioReference* TriggerSfx() const { return triggerSfx; }
    bool ApplyWhenStunned() const { return applyWhenStunned; }

    virtual Task<> ApplyEffect(AbstractCharacter& character) const = 0;

    // Whether a trigger could be the combatant's death.
    virtual bool IsHarmful() const = 0;

private:
    EBattlePhase activation = EBattlePhase::Never;
    int activationsToExpire = 0; // It triggers once more than this.
    AudioReference* triggerSfx = nullptr;
    bool applyWhenStunned = false;
};

// Heals by its power or, if that is negative, hurts through any armour.
class ChangeHealthEffect : public TriggerablePassiveEffect {
public:
    void Describe(Fields& fields) override;

    const Sprite* HealthChangeBackground() const { return healthChangeBackground; }
    Task<> ApplyEffect(AbstractCharacter& character) const override;
    bool IsHarmful() const override { return Power() < 0; }

private:
    const Sprite* healthChangeBackground = nullptr;
};

} // namespace Game::Core::Passives
