#pragma once

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/bodies/BattleCharacter.h"
#include "battle/rules/bodies/PoolableEffects.h"
#include "battle/rules/characters/AbilityHandler.h"
#include "battle/rules/characters/HealthHandler.h"
#include "battle/rules/characters/ManaHandler.h"
#include "battle/rules/passives/PassiveEffectHandler.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Owner.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/di/SignalBus.h"
#include "foundation/GameTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Core {

// The hero or one enemy in a battle. A combatant dies once, and the dead take no further hits.
class AbstractCharacter : public Owner, public std::enable_shared_from_this<AbstractCharacter> {
public:
    virtual void Construct(Container& container);

    virtual std::string Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    virtual int Armor() const = 0;
    virtual int WeaponStrength() const = 0;

    // The body in the arena.
    Ref<::BattleCharacter> BattleCharacter() const { return battleCharacter; }
    void SetBattleCharacter(Ref<::BattleCharacter> value) { battleCharacter = value; }

    ::HealthHandler& HealthHandler() { return healthHandler; }
    const ::HealthHandler& HealthHandler() const { return healthHandler; }
    ::ManaHandler& ManaHandler() { return manaHandler; }
    ::AbilityHandler& AbilityHandler() { return abilityHandler; }
    ::PassiveEffectHandler& PassiveEffectHandler() const { return *passiveEffectHandler; }
    ::RollScript& RollScript() { return rollScript; }

    virtual Task<> StartTurn() { return {}; }
    virtual Task<> UseAbilityResult(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) = 0;

    // These three give whether they killed, and in that case last until the death has been played.
    virtual Task<bool> ApplyAbilities(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken = {});
    Task<bool> ApplySplashDamage(int splashDamage, CancellationToken skipToken = {});
    Task<bool> ChangeHealth(HealthChange change);

    // Takes on the effects that a turn has queued for this side of the attack.
    void ApplyQueuedEffects(const OverallAbilityResult& result, ETarget target);

    void SkipTurn();
    void SkipQueue(const std::string& reason) const { onQueueSkipped.Raise(reason); }
    void UpdateArmor() const { OnArmorUpdated.Raise(Armor()); }

    // Dying, or in the middle of a passive effect.
    bool IsBusy() const { return death.IsRunning() || passiveEffectHandler->TriggeringEffects(); }

    // Ends whatever is still going on. Combatants outlive the arena, and nothing of a battle may follow them out.
    void LeaveBattle();

    Event<> onTurnSkipped;
    Event<const std::string&> onQueueSkipped;
    Event<int> OnArmorUpdated;

protected:
    virtual Task<> Die();

    // Replaces the effects, and whatever they were doing.
    void ResetPassives(const std::vector<PassiveEffect*>& effects);

    // Null without a body, or for one that is not animated.
    CharacterBattleAnimation* Animation() const;

    // The way that a blow throws the camera.
    virtual Vec3 ShakeDirection() const = 0;

    SignalBus* signalBus = nullptr;

private:
    HealthChange Wound(int damage) const;

    AudioManager* audioManager = nullptr;
    MemoryPool<PoolableHitEffect>* hitEffects = nullptr;
    MemoryPool<PoolableDeathEffect>* deathEffects = nullptr;

    std::string name;
    Ref<::BattleCharacter> battleCharacter;
    ::HealthHandler healthHandler;
    ::ManaHandler manaHandler;
    ::AbilityHandler abilityHandler;
    ::RollScript rollScript;
    std::unique_ptr<::PassiveEffectHandler> passiveEffectHandler;
    TaskHandle death;
};

} // namespace Game::Core
