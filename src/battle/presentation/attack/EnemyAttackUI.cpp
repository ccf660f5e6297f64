/*
 * Runs the attack buttons of the player's turn, from the preview of a roll to the end of the blow.
 * Set binds a button to its enemy, hides it and subscribes it once. Each PlayerRolledSignal then
 * decides whether the button shows, whether it can be tapped and what it says, and stores the roll
 * for the tap. AttackAndSignal carries that roll through the swing, the effects on the hero and
 * Strike, between an AttackStartedSignal, which hides the buttons, and an AttackCompleteSignal.
 */
#include "battle/presentation/attack/EnemyAttackUI.h"

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/bodies/BattleCharacter.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteField.h"
#include "foundation/services/SkippableSequence.h"

#include <algorithm>

namespace UI::Core::Character {

namespace {

constexpr TimeSpan SwingTime(250);
constexpr TimeSpan PauseAfterHit(250);

// One cleaving result is enough to make the whole roll cleave.
bool Cleaves(const OverallAbilityResult& roll) {
    return std::ranges::any_of(
        roll.Results(), [](const auto& result) { return dynamic_cast<CleaveAbility*>(result->Ability()) != nullptr; });
}

} // namespace

void EnemyAttackUI::Describe(Fields& fields) {
    fields.Required("attackButton", attackButton);
    fields.Optional("followTargetUI", followTargetUI);
    fields.Required("damageTxf", damageTxf);
    fields.Required("buttonBG", buttonBG);
    fields.Required("iconImg", iconImg);
    fields.Optional("harmBG", harmBG);
    fields.Optional("killBG", killBG);
    fields.Optional("harmIcon", harmIcon);
    fields.Optional("killIcon", killIcon);
    fields.Required("specialAttackSfx", specialAttackSfx);
}

void EnemyAttackUI::Construct(Container& container) {
    container.Inject(signalBus, playerCharacter, audioManager, gate);
}

void EnemyAttackUI::Set(const Game::World::LineUp& enemies, std::shared_ptr<EnemyCharacter> enemy) {
    allEnemies = enemies;
    character = std::move(enemy);
    // With a null enemy there is nobody to follow, so the button keeps the place it has.
    if (character && followTargetUI) {
        followTargetUI->SetTarget(character->BattleCharacter()->Bounds()->Bottom());
        followTargetUI->SetRemoveTargetless(true);
    }
    // The button stays hidden until the next roll calls OnPlayerRolled.
    Hide();
    SubscribeSignalsAndEvents();
}

void EnemyAttackUI::SubscribeSignalsAndEvents() {
    // The flag is tested and set in one step, so a repeated Set adds no second set of handlers.
    // With two click handlers, one tap would start two attacks.
    if (std::exchange(subscribed, true)) {
        return;
    }
    subscriptions.push_back(Subscribe(attackButton->onClick, &EnemyAttackUI::AttackAndSignal));
    subscriptions.push_back(Subscribe(signalBus->On<AttackStartedSignal>(), &EnemyAttackUI::Hide));
    subscriptions.push_back(Subscribe(signalBus->On<ApplySpellSignal>(), &EnemyAttackUI::Hide));
    subscriptions.push_back(Subscribe(signalBus->On<RemoveSpellSignal>(), &EnemyAttackUI::Hide));
    subscriptions.push_back(Subscribe(signalBus->On<PlayerRolledSignal>(), &EnemyAttackUI::OnPlayerRolled));
}

// Clearing the flag along with the list lets SubscribeSignalsAndEvents work again afterwards.
void EnemyAttackUI::UnsubscribeSignals() {
    subscriptions.clear();
    subscribed = false;
}

void EnemyAttackUI::OnPlayerRolled(const PlayerRolledSignal& signal) {
    // The button outlives the enemy that it killed, because the rest of that attack is its flow.
    if (character && !character->HealthHandler().IsAlive()) {
        Object().Destroy();
        return;
    }
    // ActiveCondition is virtual, so the same roll can show one kind of button and hide the other.
    Object().SetActive(ActiveCondition(*signal.Roll));

    const ScriptedRoll* scripted = signal.ScriptedRoll;
    const bool forceReroll = scripted != nullptr && scripted->forceReroll;
    const bool forceCleave = scripted != nullptr && scripted->forceCleave;
    if (forceCleave) {
        Log::Info("Force cleave");
    }
    // A scripted reroll blocks the tap whatever was rolled. A scripted cleave blocks it until the
    // roll really cleaves. Without a script both flags are false and the tap is allowed.
    attackButton->SetInteractable(!forceReroll && (!forceCleave || Cleaves(*signal.Roll)));

    // Kept for AttackAndSignal, so the tap plays the same roll that the preview was worked out
    // from.
    playerAttack = signal.Roll;
    UpdateLook(*playerAttack, character.get(), allEnemies);
}

bool EnemyAttackUI::ActiveCondition(const OverallAbilityResult& roll) const {
    return !Cleaves(roll);
}

void EnemyAttackUI::UpdateLook(const OverallAbilityResult& roll, const EnemyCharacter* enemy,
                               const Game::World::LineUp& /*enemies*/) {
    if (enemy == nullptr) {
        return;
    }
    // Armour comes off the roll's total, and never turns a wound into a cure. A roll of 7 against
    // armour 2 gives 5, which kills an enemy with 5 health left; the same roll against armour 9
    // gives 0.
    const int wound = std::max(roll.Damage() - enemy->Armor(), 0);
    const bool kills = wound >= enemy->HealthHandler().CurrentHealth();
    buttonBG->SetSprite(kills ? killBG : harmBG);
    iconImg->SetSprite(kills ? killIcon : harmIcon);
    damageTxf->SetText(std::to_string(wound));
}

Task<> EnemyAttackUI::AttackAndSignal() {
    if (!gate->IsOpen()) {
        co_return;
    }
    // The attack holds its own reference, because playerAttack can be replaced by another roll
    // while this coroutine is suspended.
    const std::shared_ptr<OverallAbilityResult> roll = playerAttack;
    Utility::SkippableSequence sequence;

    // The pending cost has to be read before SpendPending below settles it.
    if (playerCharacter->ManaHandler().PendingManaCost() > 0) {
        audioManager->PlaySound(specialAttackSfx);
    }
    playerCharacter->ManaHandler().SpendPending();
    signalBus->Fire(AttackStartedSignal{.Character = playerCharacter});
    if (const auto body = playerCharacter->BattleCharacter(); body && body->Animation()) {
        body->Animation()->PlayAttack();
    }
    co_await Delay(SwingTime, sequence.Token());

    // The hero's own effects are applied before any enemy is struck.
    playerCharacter->ApplyQueuedEffects(*roll, ETarget::Self);
    // Strike gives one answer for the whole attack, so Bloodlust is applied once however many
    // enemies died.
    if (co_await Strike(roll, sequence.Token())) {
        playerCharacter->PassiveEffectHandler().ApplyBloodlust();
    }
    co_await Delay(PauseAfterHit, sequence.Token());

    // A tap in the pause menu cuts the waits short like any other, but the battle must not end behind it.
    co_await WaitUntil([] { return Time::Scale() > 0; });
    sequence.Dispose();
    // The completion signal goes out only after all hits and both waits are over, and the roll is
    // disposed of last, when no step of the attack needs it any more.
    signalBus->Fire(AttackCompleteSignal{.Character = playerCharacter});
    roll->Dispose();
}

Task<bool> EnemyAttackUI::Strike(std::shared_ptr<OverallAbilityResult> roll, CancellationToken skipToken) {
    const bool cleave = Cleaves(*roll);
    // Zero stands for no splash, and ApplyAbilitiesAndSplash then skips the other enemies.
    const int splashPower = playerCharacter->PassiveEffectHandler().SplashDamage() ? roll->LowestDie() : 0;

    // Works on a copy, so allEnemies still holds the full line-up. The dead are dropped, and
    // without a cleave so is everyone but the button's own enemy. If that enemy is dead too, the
    // list is empty and the result is false.
    Game::World::LineUp targets = allEnemies;
    std::erase_if(targets, [&](const auto& enemy) {
        return !enemy->HealthHandler().IsAlive() || (!cleave && enemy != character);
    });
    // The enemy under the button is struck first.
    if (const auto own = std::ranges::find(targets, character); own != targets.end()) {
        // Only the button's own enemy moves and the rest keep their order: with C under the
        // button, A B C becomes C A B. A button with a null enemy finds no match and leaves the
        // order alone.
        std::rotate(targets.begin(), own, own + 1);
    }

    std::vector<Task<bool>> hits;
    for (const auto& target : targets) {
        // Each hit splashes everyone except its own target. When a cleave with splash 2 strikes
        // three living enemies, each of them is therefore also due two splashes of 2 from the hits
        // on its neighbours.
        Game::World::LineUp others = allEnemies;
        std::erase(others, target);
        hits.push_back(ApplyAbilitiesAndSplash(target, roll, splashPower, std::move(others), skipToken));
    }
    const std::vector<bool> kills = co_await WhenAll(std::move(hits));
    co_return std::ranges::count(kills, true) > 0;
}

// A blow at someone who has died in the meantime does nothing.
Task<bool> EnemyAttackUI::ApplyAbilitiesAndSplash(std::shared_ptr<EnemyCharacter> primaryTarget,
                                                  std::shared_ptr<OverallAbilityResult> roll, int splashPower,
                                                  Game::World::LineUp otherEnemies, CancellationToken skipToken) {
    // The main blow is finished before the first splash starts, and the splashes follow one at a
    // time. The |= keeps an earlier kill and still awaits every splash, where a short-circuiting
    // || would skip the rest after the first death.
    bool killed = co_await primaryTarget->ApplyAbilities(roll, skipToken);
    if (splashPower != 0) {
        for (const auto& other : otherEnemies) {
            killed |= co_await other->ApplySplashDamage(splashPower, skipToken);
        }
    }
    co_return killed;
}

} // namespace UI::Core::Character
