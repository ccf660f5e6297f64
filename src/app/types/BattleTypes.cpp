/*
 * Registers the widgets of the battle: characters, dice, the ability queue, bars and texts. The
 * abilities and fighters themselves are registered by AddRuleTypes. FollowTargetUI, the base of
 * ActiveEnemyArrowUI, is in AddMetaTypes.
 */
#include "app/types/Types.h"
#include "battle/presentation/bars/UIManaContainer.h"
#include "battle/presentation/dice/DiceUI.h"
#include "battle/presentation/form/TurnObject.h"
#include "battle/presentation/form/UIBattleForm.h"
#include "battle/presentation/pages/RerollButton.h"
#include "battle/presentation/queue/AbilityWidgets.h"
#include "battle/presentation/texts/InventoryLabels.h"

void AddBattleTypes(TypeRegistry& types) {
    using namespace UI::Core::Abilities;
    using namespace UI::Core::Character;
    types.Add<UI::Forms::UIBattleForm, UI::Forms::TurnObject>();
    types.Add<PlayerUI, EnemyUI, RollBar, RerollButton, PowerBar, UICoreSpellButton, ItemSideBar>();
    types.Add<EnemyAttackUI, CleaveButton, ActiveEnemyArrowUI>();
    types.Add<AbilityQueueUI, AttackDamageUI, StaticAbilityUI, ModifierAbilityUI, CompositeAbilityUI,
              AdditiveCompositeAbilityUI, AbilityQueueDividerUI, DiceUI, DiceAnimator>();
    types.Add<HealthUI, FillableBar, UIHeroStatus, UIManaContainer, PassiveEffectIndicator, ScrollingBattleText>();
    // Only Abilities and Character are opened above, so names from Inventory, like those from
    // Forms, are spelled out.
    types.Add<UI::Core::Inventory::PlayerInventoryCounter, UI::Core::Inventory::UIInventoryItem>();
}
