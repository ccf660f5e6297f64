/*
 * Runs a turn on the hero's page or the enemies' page, from the stun check to the ability queue.
 * The hero's dice land first, then the queue plays, and the power bar comes last; an enemy's turn
 * is the queue alone. Both pages reset the queue once they have finished hiding, and ClearTurn
 * does the same for a page that stays up.
 */
#include "battle/presentation/pages/TurnPages.h"

#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/characters/AbstractCharacter.h"
#include "engine/content/Fields.h"

namespace UI::Core::Character {

void PlayerUI::Describe(Fields& fields) {
    UIPage::Describe(fields);
    fields.Required("abilityQueueUI", abilityQueueUI);
    fields.Required("rollBar", rollBar);
    fields.Required("powerBar", powerBar);
}

void PlayerUI::OnCreate() {
    UIPage::OnCreate();
    Listen(onVisibilityChangeBegan, [this](bool visible) {
        if (!visible) {
            // The bars go as the hiding begins, while the queue keeps its widgets until the hiding
            // has ended.
            PutBarsAway();
        }
    });
    Listen(onVisiblityChangeEnded, [this](bool visible) {
        if (!visible) {
            abilityQueueUI->ResetQueue();
        }
    });
}

void PlayerUI::ClearTurn() {
    PutBarsAway();
    abilityQueueUI->ResetQueue();
}

Task<> PlayerUI::TakeTurn(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) {
    AbstractCharacter& hero = result->Character();
    // A stunned hero leaves before any die is rolled, so neither the bars nor the queue are
    // touched.
    if (hero.PassiveEffectHandler().Stunned()) {
        hero.SkipTurn();
        result->Dispose();
        co_return;
    }
    co_await rollBar->DoRoll(result);
    co_await abilityQueueUI->StartAbilityQueue(result, skipToken);

    const ScriptedRoll* scripted = hero.RollScript().CurrentScriptedRoll();
    // With no scripted roll the bar is shown; a scripted roll hides it only when disableAbilities
    // is set.
    powerBar->SetVisibility(scripted == nullptr || !scripted->disableAbilities, false);
}

void PlayerUI::PutBarsAway() {
    rollBar->Clear();
    rollBar->SetVisibility(false, false);
    powerBar->SetVisibility(false, false);
}

void EnemyUI::Describe(Fields& fields) {
    UIPage::Describe(fields);
    fields.Required("abilityQueueUI", abilityQueueUI);
}

void EnemyUI::OnCreate() {
    UIPage::OnCreate();
    Listen(onVisiblityChangeEnded, [this](bool visible) {
        if (!visible) {
            ClearTurn();
        }
    });
}

Task<> EnemyUI::TakeTurn(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) {
    if (result->Character().PassiveEffectHandler().Stunned()) {
        result->Character().SkipTurn();
    } else {
        co_await abilityQueueUI->StartAbilityQueue(result, skipToken);
    }
}

} // namespace UI::Core::Character
