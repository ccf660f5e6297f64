/*
 * Registers the types of the battle's rules: abilities, effects, enemy data and the bodies of the
 * fighters. The widgets that present them are registered by AddBattleTypes.
 */
#include "app/types/Types.h"
#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/abilities/DiceAbility.h"
#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/bodies/BattleCharacter.h"
#include "battle/rules/bodies/PoolableEffects.h"
#include "battle/rules/characters/EnemyData.h"
#include "battle/rules/passives/PassiveEffects.h"

void AddRuleTypes(TypeRegistry& types) {
    // An ability and an effect are separate types even where their names match.
    // SplashDamageAbility is in this list and SplashDamageEffect in the next, and each needs its
    // own entry.
    types.Add<DiceScriptObject, DiceAbility, CompositeAbility, AddAbility, CritAddAbility, AddStrengthAbility,
              RageAbility, BerserkAbility, CleaveAbility, SplashDamageAbility, RerollAbility, CunningAbility,
              ApplyEffectAbility, ApplyEffectOnCritAbility, ApplyEffectOnLowRollAbility>();
    types.Add<StatEffect, SkipTurnEffect, SkipQueueEffect, SplashDamageEffect, BloodlustEffect, ChangeHealthEffect>();
    types.Add<EnemyData, EnemyDataCollection, EnemyStatTemplate>();
    types.Add<CharacterBounds, CharacterBattleAnimation, BattleCharacter, PoolableHitEffect, PoolableDeathEffect>();
}
