#pragma once

#include "engine/async/Owner.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "foundation/GameTypes.h"
#include "foundation/signals/ProjectSignals.h"

#include <memory>
#include <vector>

namespace Game::Core {

// Runs the turns of the world scene's battle, moved by signals alone. Every turn that it starts must be handed back
// with an AttackCompleteSignal; every battle ends in one victory or in one exit.
class TurnManager : public Owner {
public:
    explicit TurnManager(Container& container);
    ~TurnManager() override;

    // Whose turn was started last.
    Ref<AbstractCharacter> CurrentCharacter() const { return currentCharacter; }

    // The living among those who wait for a turn, in order.
    std::vector<AbstractCharacter*> ValidCharacters() const;

    void OnBattleStarted(const EventStartedSignal& signal);
    void OnTransitionedToBattleScene(const IntroTransitionToEventSceneEnded& signal);
    void OnAttackCompleted(const AttackCompleteSignal& signal);
    void OnCharacterDeath(const CharacterDiedSignal& signal);

private:
    enum class Outcome { Open, Won, Lost, Left };

    void Enqueue(AbstractCharacter& character, bool asFirst);
    Task<> TakeNextTurn(bool awaitTurnEndEffects);
    void CloseTurn();
    void EndWave();
    Task<> Lose();
    void Leave();

    SignalBus* signalBus = nullptr;
    PlayerCharacter* playerCharacter = nullptr;
    MapFetcher* mapFetcher = nullptr;

    std::vector<Ref<AbstractCharacter>> combatants;
    std::vector<Ref<AbstractCharacter>> turnQueue;
    Ref<AbstractCharacter> currentCharacter;
    std::shared_ptr<OverallAbilityResult> openTurn;
    Outcome outcome = Outcome::Open;
};

} // namespace Game::Core
