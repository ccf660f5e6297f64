/*
 * Sets an enemy up from its data and any overrides, spawns its body, and runs its attack on the
 * hero. The attack is a timed sequence: a pause, the swing, the blow through the hero's
 * ApplyAbilities, and another pause before the signal that ends the turn. Life is checked again
 * after the waits that come before the swing and the blow.
 */
#include "battle/rules/characters/EnemyCharacter.h"

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/bodies/BattleCharacter.h"
#include "battle/rules/characters/AbilityHandler.h"
#include "battle/rules/characters/EnemyData.h"
#include "battle/rules/characters/HealthHandler.h"
#include "battle/rules/characters/ManaHandler.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "battle/rules/passives/PassiveEffectHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/data/loot/LootTable.h"
#include "foundation/signals/ProjectSignals.h"

#include <algorithm>

namespace Game::Core {

namespace {

constexpr TimeSpan PauseBeforeAttack(800);
constexpr TimeSpan SwingTime(500);
constexpr TimeSpan PauseAfterHit(500);

} // namespace

void EnemyCharacter::Construct(Container& container) {
    AbstractCharacter::Construct(container);
    container.Inject(playerCharacter);
    ManaHandler() = ::ManaHandler(enemyData->Mana(), enemyData->Mana());
    // Must come before the health, which adds the passives' bonus: 20 from the data and 5 from
    // passives make 25. An override replaces that whole sum. The bonus is worked out even when an
    // override is set, so the handler has to exist in either case.
    ResetPassives(enemyData->Effects());
    HealthHandler().ResetCurrentHealth(
        overrideHealth.value_or(enemyData->MaxHealth() + PassiveEffectHandler().MaxHealth()));
    AbilityHandler() = ::AbilityHandler(enemyData->Abilities());
    RollScript().SetDiceRollScript(enemyData->EnemyDiceScript());
}

LootTable* EnemyCharacter::LootTable() const {
    return enemyData->LootTable();
}

std::string EnemyCharacter::Name() const {
    // Built on each call, so a name given through SetName does not show. This also copes with an
    // enemy that has no data.
    return (isElite ? "Elite " : "") + (enemyData != nullptr ? enemyData->Name() : std::string());
}

int EnemyCharacter::Armor() const {
    // Passives may lower armour, but not below 0: 2 with a passive of -5 gives 0.
    return std::max(0, overrideArmor.value_or(enemyData->Armor()) + PassiveEffectHandler().Armor());
}

int EnemyCharacter::WeaponStrength() const {
    return overrideWeaponStrength.value_or(enemyData->WeaponStrength()) + PassiveEffectHandler().WeaponStrength();
}

BattleCharacter& EnemyCharacter::SpawnEnemy(Transform& parent) {
    const auto& eliteTemplate = enemyData->EliteCharacterTemplate();
    // An elite without a template of its own gets the ordinary body.
    auto& body = (isElite && eliteTemplate ? eliteTemplate : enemyData->CharacterTemplate()).Instantiate(parent);
    SetBattleCharacter(&body);
    return body;
}

Task<> EnemyCharacter::UseAbilityResult(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) {
    // A passive effect may kill it at any of these waits. It then strikes no blow, but its turn still ends.
    co_await Delay(PauseBeforeAttack);
    if (HealthHandler().IsAlive()) {
        if (const CharacterBattleAnimation* animation = Animation()) {
            animation->PlayAttack();
        }
        signalBus->Fire(AttackStartedSignal{.Character = this});
        co_await Delay(SwingTime);
    }
    if (HealthHandler().IsAlive()) {
        ApplyQueuedEffects(*result, ETarget::Self);
        // True only if this very blow killed the hero, and by then the death has been played.
        // Effects on the enemy itself are applied before, so they are in force when the blow
        // lands.
        if (co_await playerCharacter->ApplyAbilities(result, skipToken)) {
            PassiveEffectHandler().ApplyBloodlust();
        }
    }
    co_await Delay(PauseAfterHit);
    signalBus->Fire(AttackCompleteSignal{.Character = this});
}

Task<> EnemyCharacter::Die() {
    Log::Info("Enemy died");
    // The base plays the death and fires the signal while the body still exists. Destroying the
    // body first would leave the animation and the effect nothing to work with.
    co_await AbstractCharacter::Die();
    if (BattleCharacter()) {
        BattleCharacter()->Object().Destroy();
    }
}

} // namespace Game::Core
