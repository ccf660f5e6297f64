/*
 * Declares two kinds of attack button that share their whole flow and differ only in the rolls
 * they appear for. EnemyAttackUI shows for a roll that does not cleave and CleaveButton for one
 * that does, so any roll satisfies exactly one of the two conditions. Set must come before the
 * first roll, since it supplies the enemies and makes the subscriptions through which rolls
 * arrive.
 */
#pragma once

#include "battle/presentation/FollowTargetUI.h"
#include "battle/presentation/pages/PlayerTurnGate.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/characters/EnemyCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"
#include "foundation/signals/ProjectSignals.h"
#include "world/events/ABattleEventData.h"

#include <memory>
#include <vector>

namespace UI::Core::Character {

// The button under an enemy, which shows what the hero's roll would do to it. A tap on it plays the hero's attack.
class EnemyAttackUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // The enemy is null for a button that strikes them all.
    void Set(const Game::World::LineUp& enemies, std::shared_ptr<EnemyCharacter> enemy);

    Button* AttackButton() const { return attackButton.Get(); }
    // Null for a button that was set without an enemy.
    const EnemyCharacter* Character() const { return character.get(); }
    // Null until the first roll has reached this button.
    const std::shared_ptr<OverallAbilityResult>& PlayerAttack() const { return playerAttack; }

    // Does nothing while the button is already subscribed.
    void SubscribeSignalsAndEvents();
    void UnsubscribeSignals();
    void Hide() { Object().SetActive(false); }

    // Returns at once if the gate is closed. It uses the stored roll, so a roll must have arrived
    // first.
    Task<> AttackAndSignal();

    // Gives whether anyone died.
    static Task<bool> ApplyAbilitiesAndSplash(std::shared_ptr<EnemyCharacter> primaryTarget,
                                              std::shared_ptr<OverallAbilityResult> roll, int splashPower,
                                              Game::World::LineUp otherEnemies, CancellationToken skipToken);

protected:
    // Fills in the preview. It is called after every roll that leaves the button in being, even
    // one that hides it.
    virtual void UpdateLook(const OverallAbilityResult& roll, const EnemyCharacter* enemy,
                            const Game::World::LineUp& enemies);
    // Decides from the roll alone whether the button is shown.
    virtual bool ActiveCondition(const OverallAbilityResult& roll) const;

private:
    void OnPlayerRolled(const PlayerRolledSignal& signal);
    Task<bool> Strike(std::shared_ptr<OverallAbilityResult> roll, CancellationToken skipToken);

    Ref<Button> attackButton;
    Ref<FollowTargetUI> followTargetUI;
    Ref<Label> damageTxf;
    Ref<Image> buttonBG;
    Ref<Image> iconImg;
    const Sprite* harmBG = nullptr;
    const Sprite* killBG = nullptr;
    const Sprite* harmIcon = nullptr;
    const Sprite* killIcon = nullptr;
    AudioReference* specialAttackSfx = nullptr;

    SignalBus* signalBus = nullptr;
    PlayerCharacter* playerCharacter = nullptr;
    AudioManager* audioManager = nullptr;
    PlayerTurnGate* gate = nullptr;

    // Shared ownership keeps the enemy valid for as long as the button refers to it, even after
    // its death.
    std::shared_ptr<EnemyCharacter> character;
    std::shared_ptr<OverallAbilityResult> playerAttack;
    // The line-up as given to Set. It may contain enemies who have died since, so Strike filters
    // it anew for each attack.
    Game::World::LineUp allEnemies;
    std::vector<Subscription> subscriptions;
    // True exactly while the handlers in subscriptions are in place.
    bool subscribed = false;
};

// Takes the place of all the enemies' buttons when the roll cleaves.
class CleaveButton : public EnemyAttackUI {
protected:
    // Negates the base condition instead of testing the roll itself, so the two kinds cannot drift
    // apart.
    bool ActiveCondition(const OverallAbilityResult& roll) const override {
        return !EnemyAttackUI::ActiveCondition(roll);
    }
};

} // namespace UI::Core::Character
