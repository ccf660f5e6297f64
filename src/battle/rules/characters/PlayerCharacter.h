#pragma once

#include "battle/rules/characters/AbstractCharacter.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "foundation/GameTypes.h"
#include "foundation/signals/ProjectSignals.h"

#include <memory>
#include <vector>

namespace Game::Core {

// The hero, who lasts for the whole run and is rebuilt from the inventory on setting off for each event.
class PlayerCharacter : public AbstractCharacter {
public:
    void Construct(Container& container) override;

    int Armor() const override;
    int WeaponStrength() const override;

    // The effects of the passives that the player owns.
    std::vector<PassiveEffect*> Effects() const;

    void ResetCharacter();

    // The dice of the first group of abilities, which is the weapon.
    static constexpr int MaxDice = 4;
    int DiceCount();

    // Adds a die in front of the weapon's own, until the next battle is won or lost. The loan is saved.
    void BorrowDie(Ability& die);
    Task<> StartTurn() override;

    // Hands the roll to the player, who then decides on the attack.
    Task<> UseAbilityResult(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) override;

    // The marker above the hero on the world map.
    Ref<Transform> TopOfWorldPlayer() const { return topOfWorldPlayer; }
    void InitializeTopOfPlayer(const Component& topOfPlayer);

    Event<PlayerCharacter&, Transform&> onTopOfPlayerInitilized;

protected:
    Vec3 ShakeDirection() const override { return Math::Right; }

private:
    void OnEventStarted(const EventStartedSignal& signal);
    void OnEventFinished(const EventFinishedSignal& signal);
    void Regenerate(int mana, int health);
    ActiveCompositeAbility* Weapon();
    void AddDie(Ability& die);
    void ReturnBorrowedDice();

    PlayerInventory* playerInventory = nullptr;
    TutorialState* tutorialState = nullptr;
    Ref<Transform> topOfWorldPlayer;
    std::vector<Ability*> borrowedDice;
};

} // namespace Game::Core
