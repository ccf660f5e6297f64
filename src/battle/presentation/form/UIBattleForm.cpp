/*
 * Drives the battle screen from signals. The start of a battle resets the pages, makes the widgets
 * and, for a battle in waves, plays the banner. Each started turn waits for that banner and for a
 * visible form with time running, then goes to the hero's page or the enemies'. TakeTurn opens the
 * turn for the rules, shows the page and awaits the page's own turn. A victory or the hero's death
 * takes the active page away; the end of the event hides the pages and the overlay at once.
 */
#include "battle/presentation/form/UIBattleForm.h"

#include "battle/rules/characters/AbstractCharacter.h"
#include "battle/rules/passives/PassiveEffects.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "foundation/services/SkippableSequence.h"
#include "ui-framework/UIActivityTransition.h"
#include "world/events/BattleEventData.h"

#include <fmt/format.h>

#include <vector>

namespace UI::Forms {

using Orrelin::UI::UIPage;

void UIBattleForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("activeEnemyUITemplate", activeEnemyUITemplate);
    fields.Required("healthUITemplate", healthUITemplate);
    fields.Optional("playerHealthUITemplate", playerHealthUITemplate);
    fields.Required("enemyAttackTemplate", enemyAttackTemplate);
    fields.Required("overlayParent", overlayParent);
    fields.Required("cleaveButton", cleaveButton);
    fields.Required("playerPage", playerPage);
    fields.Required("enemyPage", enemyPage);
    fields.Required("battleOverlay", battleOverlay);
    fields.Required("wavesBanner", wavesBanner);
    fields.Required("wavesAnimator", wavesAnimator);
    fields.Required("wavesText", wavesText);
    fields.Required("wavesSfx", wavesSfx);
    fields.Optional("abilityPageHold", abilityPageHold);
}

void UIBattleForm::Construct(Container& container) {
    container.Inject(signalBus, playerCharacter, audioManager, abilityWidgets, scrollingTexts, floatingTexts);
}

void UIBattleForm::OnCreate() {
    UIForm::OnCreate();
    Listen(signalBus->On<IntroTransitionToEventSceneStarted>(), &UIBattleForm::OnBattleStart);
    Listen(signalBus->On<TurnStartedSignal>(), &UIBattleForm::OnTurnStarted);
    Listen(signalBus->On<EventVictorySignal>(), &UIBattleForm::OnBattleVictory);
    Listen(signalBus->On<CharacterDiedSignal>(), &UIBattleForm::OnCharacterDeath);
    Listen(signalBus->On<EventFinishedSignal>(), &UIBattleForm::OnEventFinished);
}

void UIBattleForm::OnFirstFrame() {
    UIForm::OnFirstFrame();
    Reset();
}

void UIBattleForm::Reset() {
    playerPage->SetVisibility(false, true);
    enemyPage->SetVisibility(false, true);
    battleOverlay->SetVisibility(false, true);
}

Task<> UIBattleForm::OnBattleStart(IntroTransitionToEventSceneStarted signal) {
    Reset();
    Orrelin::UI::Management::UIActivityTransition::ChangeTo(std::vector<UIForm*>{this});
    auto* battle = dynamic_cast<ABattleEventData*>(signal.EventData.Get());
    // An event that is not a battle still brings this form up, but gets no widgets and no banner.
    if (battle == nullptr) {
        co_return;
    }
    CreateWidgets(battle->Enemies());

    // A form that has only just been created counts as visible until its first frame hides it.
    co_await NextFrame();
    co_await WaitUntil([this] { return IsVisible(); });
    const auto* waves = dynamic_cast<const SequencedBattleEventData*>(battle);
    wavesBanner->SetActive(waves != nullptr);
    if (waves != nullptr) {
        // Index counts from zero: index 0 with a count of 3 reads "WAVE 1 OF 3".
        wavesText->SetText(fmt::format("WAVE {0} OF {1}", waves->Index() + 1, waves->Count()));
        wavesAnimator->SetTrigger(Show);
        audioManager->PlaySound(wavesSfx);
        // Ends when the animator has reached the state that OnTurnStarted waits to see left.
        co_await WaitUntil([this] { return wavesAnimator->CurrentState() == "Visible"; });
    }
}

void UIBattleForm::CreateWidgets(const Game::World::LineUp& enemies) {
    // The hero's plate is made once and kept for later battles, while the enemies' widgets are
    // made anew for each line-up.
    if (!playerHealthUI) {
        playerHealthUI =
            &(playerHealthUITemplate ? playerHealthUITemplate : healthUITemplate).Instantiate(*overlayParent);
        playerHealthUI->SetCharacter(*playerCharacter, nullptr, true);
    }
    for (const auto& enemy : enemies) {
        healthUITemplate.Instantiate(*overlayParent).SetCharacter(*enemy, nullptr, true);
        activeEnemyUITemplate.Instantiate(*overlayParent).SetCharacter(*enemy);
        enemyAttackTemplate.Instantiate(*overlayParent).Set(enemies, enemy);
    }
    cleaveButton->Set(enemies, nullptr);

    // The widgets of the turns to come are made while the battle opens, so that no turn has to wait for them.
    std::vector<AbstractCharacter*> lineUp;
    for (const auto& enemy : enemies) {
        lineUp.push_back(enemy.get());
    }
    abilityWidgets->ReserveForBattle(*playerCharacter, lineUp);
    scrollingTexts->WakeIdle();
    floatingTexts->WakeIdle();
}

void UIBattleForm::OnCharacterDeath(const CharacterDiedSignal& signal) {
    // An enemy's death changes no page; the hero's closes the active one.
    if (signal.Character.Get() == playerCharacter) {
        SetActivePage(nullptr);
    }
}

// The pause menu hides the form, and afterwards brings back the page that it found. That must still be the right one.
Wait UIBattleForm::Unpaused() const {
    return WaitUntil([this] { return IsVisible() && Time::Scale() > 0; });
}

// Page is PlayerUI or EnemyUI, which both offer ClearTurn and TakeTurn. The result is held by
// value, which keeps it alive through the waits below.
template <class Page>
Task<> UIBattleForm::TakeTurn(Ref<Page> page, std::shared_ptr<OverallAbilityResult> result) {
    AbstractCharacter& character = result->Character();
    page->ClearTurn();
    if (const SkipQueueEffect* extraTurn = character.PassiveEffectHandler().SkipQueueEffect()) {
        character.SkipQueue(extraTurn->Reason());
    }
    // Fired before the wait, so that any effects it sets off are waited for as well.
    signalBus->Fire(TurnTransitionEndedSignal{.Character = &character});
    co_await WaitWhile([&character] { return character.PassiveEffectHandler().TriggeringEffects(); });
    co_await Unpaused();

    // The character may have died during the waits above. Its turn then ends here: the attack is
    // reported complete, the result is disposed of and no page is shown.
    if (!character.HealthHandler().IsAlive()) {
        signalBus->Fire(AttackCompleteSignal{.Character = &character});
        result->Dispose();
        co_return;
    }

    // One token serves both the page's entry and its turn. The sequence is a local of the
    // coroutine, so it lasts until the page is done.
    const Utility::SkippableSequence sequence;
    co_await ShowPage(page.Get(), abilityPageHold, sequence.Token());
    co_await page->TakeTurn(result, sequence.Token());
}

Task<> UIBattleForm::OnTurnStarted(TurnStartedSignal signal) {
    // The banner is inactive in a battle without waves, so such a turn goes straight on.
    co_await WaitWhile([this] { return wavesBanner->ActiveSelf() && wavesAnimator->CurrentState() == "Visible"; });
    co_await Unpaused();
    if (!battleOverlay->IsVisible()) {
        battleOverlay->SetVisibility(true, false);
    }

    const AbstractCharacter& character = signal.Result->Character();
    // Compared by address: the character is the hero only if it is the injected object itself.
    const bool isPlayer = &character == playerCharacter;
    Log::Info("[BATTLE] Started {0} turn", isPlayer ? "Player" : character.Name());
    co_await (isPlayer ? TakeTurn(playerPage, signal.Result) : TakeTurn(enemyPage, signal.Result));
}

Task<> UIBattleForm::ShowPage(Ref<UIPage> page, float hold, CancellationToken skipToken) {
    // A page that is not the active one is visible only because it is still on its way out.
    if (!page->IsVisible() || GetActivePage() != page.Get()) {
        // A page that finishes going out reports false, so the wait goes on until the page has
        // really come in.
        bool shown = false;
        const Subscription ended = Subscribe(page->onVisiblityChangeEnded, [&shown](bool visible) { shown = visible; });
        SetActivePage(page.Get());
        // A skip ends the wait with false, and the page is then put in place without its
        // transition.
        if (!co_await WaitUntil([&shown] { return shown; }, skipToken)) {
            page->SetVisibility(true, true);
        }
    }
    co_await Delay(hold, skipToken);
}

} // namespace UI::Forms
