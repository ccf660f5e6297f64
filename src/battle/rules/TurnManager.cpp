/*
 * Drives a battle as a loop between signals: TakeNextTurn starts a turn, AttackCompleteSignal
 * closes it and queues the character again, and the next turn follows. The queue holds those who
 * wait, without the character whose turn is running, while combatants keeps everyone who joined,
 * for the busy check and for leaving. The outcome is read again after waits, since a battle may be
 * lost or left while a coroutine is suspended.
 */
#include "battle/rules/TurnManager.h"

#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/characters/AbstractCharacter.h"
#include "battle/rules/characters/EnemyCharacter.h"
#include "battle/rules/characters/HealthHandler.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "battle/rules/passives/PassiveEffectHandler.h"
#include "engine/core/Time.h"
#include "engine/preferences/Preferences.h"
#include "foundation/signals/SignalKinds.h"
#include "world/events/ABattleEventData.h"
#include "world/events/BattleEventData.h"
#include "world/events/MapEventData.h"
#include "world/map/MapFetcher.h"

#include <algorithm>

namespace Game::Core {

namespace {

constexpr TimeSpan PauseAfterDefeat(1500);

ABattleEventData* AsBattle(MapEventData* event) {
    return dynamic_cast<ABattleEventData*>(event);
}

ABattleEventData* AsBattle(const DI::Signals::EventSignal auto& signal) {
    return AsBattle(signal.EventData.Get());
}

} // namespace

TurnManager::TurnManager(Container& container) {
    container.Inject(signalBus, playerCharacter, mapFetcher);
    combatants.emplace_back(playerCharacter);
    // The loop must hear a turn end first, while an extra turn that expires with it is still there.
    playerCharacter->PassiveEffectHandler().SubscribeEvents();
    Listen(signalBus->On<ExitGameSignal>(), &TurnManager::Leave);
}

TurnManager::~TurnManager() {
    // May follow an earlier exit; CloseTurn then finds no open turn and does nothing.
    Leave();
}

std::vector<AbstractCharacter*> TurnManager::ValidCharacters() const {
    std::vector<AbstractCharacter*> valid;
    for (const Ref<AbstractCharacter>& character : turnQueue) {
        if (character && character->HealthHandler().IsAlive()) {
            valid.push_back(character.Get());
        }
    }
    return valid;
}

void TurnManager::OnBattleStarted(const EventStartedSignal& signal) {
    ABattleEventData* battle = AsBattle(signal);
    if (battle == nullptr) {
        return;
    }
    // The player is queued before the enemies and so acts first: player, first enemy, second
    // enemy. The constructor has already put the player among the combatants, so only enemies are
    // added there.
    Enqueue(*playerCharacter, false);
    for (const auto& enemy : battle->Enemies()) {
        enemy->PassiveEffectHandler().SubscribeEvents();
        combatants.emplace_back(enemy.get());
        Enqueue(*enemy, false);
    }
}

void TurnManager::OnTransitionedToBattleScene(const IntroTransitionToEventSceneEnded& signal) {
    if (AsBattle(signal) != nullptr) {
        Start(TakeNextTurn(false));
    }
}

void TurnManager::OnAttackCompleted(const AttackCompleteSignal& signal) {
    // Drops a completion that arrives while no turn is open or that names another character.
    // Without this, one turn could queue its character twice and start two loops.
    if (!openTurn || signal.Character != currentCharacter) {
        return;
    }
    CloseTurn();
    const PassiveEffectHandler& passives = currentCharacter->PassiveEffectHandler();
    // With player, A and B, the queue is A, B while the player acts. It becomes A, B, player
    // afterwards, or player, A, B when a skip-queue effect grants an extra turn.
    Enqueue(*currentCharacter, passives.SkipQueueEffect() != nullptr);
    Start(TakeNextTurn(passives.IsHarmedIn(EBattlePhase::TurnEnd)));
}

void TurnManager::OnCharacterDeath(const CharacterDiedSignal& signal) {
    if (signal.Character.Get() == playerCharacter) {
        Start(Lose());
    } else {
        std::erase(turnQueue, signal.Character);
    }
}

void TurnManager::Enqueue(AbstractCharacter& character, bool asFirst) {
    turnQueue.emplace(asFirst ? turnQueue.begin() : turnQueue.end(), &character);
}

Task<> TurnManager::TakeNextTurn(bool awaitTurnEndEffects) {
    // Who is left is only known once every death has played out. A turn begun earlier might find nobody to attack.
    if (awaitTurnEndEffects) {
        // Gives harm done at the turn's end a frame to begin, so that the busy check below can see
        // it.
        co_await NextFrame();
    }
    co_await WaitWhile(
        [this] { return std::ranges::any_of(combatants, [](const auto& one) { return one && one->IsBusy(); }); });
    if (outcome != Outcome::Open) {
        co_return;
    }

    const std::vector<AbstractCharacter*> valid = ValidCharacters();
    if (!playerCharacter->HealthHandler().IsAlive()) {
        co_await Lose();
    } else if (valid.size() < 2) {
        EndWave();
    } else {
        currentCharacter = valid.front();
        std::erase(turnQueue, currentCharacter);
        co_await currentCharacter->StartTurn();
        // Opened only after StartTurn has finished, so an attack completed before that is ignored
        // by OnAttackCompleted.
        openTurn = std::make_shared<OverallAbilityResult>(*currentCharacter, *signalBus);
        signalBus->Fire(TurnStartedSignal{.Result = openTurn});
    }
}

void TurnManager::CloseTurn() {
    // The field is emptied before Dispose runs, so anything that reacts to the disposal finds no
    // open turn.
    if (const auto turn = std::exchange(openTurn, nullptr)) {
        turn->Dispose();
    }
}

void TurnManager::EndWave() {
    turnQueue.clear();
    const std::shared_ptr<MapEventData> event = mapFetcher->CurrentEvent();
    if (auto* waves = dynamic_cast<SequencedBattleEventData*>(event.get())) {
        waves->SetIndex(waves->Index() + 1);
        if (!waves->Complete()) {
            // More waves remain, so the outcome stays open and no loot is given yet. With three
            // waves, index 0 becomes 1 and the method leaves here.
            signalBus->Fire(VictoryScreenDoneSignal{.EventData = event.get()});
            return;
        }
    }

    outcome = Outcome::Won;
    {
        // The inner scope ends the transaction before listeners hear of the victory.
        const Preferences::Transaction transaction;
        mapFetcher->CompleteEvent();
        if (ABattleEventData* battle = AsBattle(event.get())) {
            battle->GiveLoot();
        }
    }
    signalBus->Fire(EventVictorySignal{.EventData = event.get()});
}

Task<> TurnManager::Lose() {
    // Both the death signal and TakeNextTurn can lead here; the first call settles the outcome, so
    // loot is given once.
    if (outcome != Outcome::Open) {
        co_return;
    }
    outcome = Outcome::Lost;
    if (ABattleEventData* battle = AsBattle(mapFetcher->CurrentEvent().get())) {
        battle->GiveLoot();
    }
    co_await Delay(PauseAfterDefeat);
    // The player may have left during the pause, and a second exit must not be fired.
    if (outcome != Outcome::Left) {
        signalBus->Fire<ExitGameSignal>();
    }
}

void TurnManager::Leave() {
    outcome = Outcome::Left;
    CloseTurn();
    for (const Ref<AbstractCharacter>& character : combatants) {
        if (character) {
            character->LeaveBattle();
        }
    }
}

} // namespace Game::Core
