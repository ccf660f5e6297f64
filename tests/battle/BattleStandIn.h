#pragma once

#include "foundation/signals/ProjectSignals.h"
#include "world/events/BattleEventData.h"

// Does what the arena and the battle screen do for the rules, with nothing to see, and notes what happens.
// The hero attacks the first living enemy with the first roll.
class BattleStandIn : public Owner {
public:
    BattleStandIn(Container& world, std::shared_ptr<ABattleEventData> battle);

    // The initial of each combatant whose turn was started; H is the hero.
    std::string turns;
    int turnEnds = 0;
    int victories = 0;
    int exits = 0;
    std::vector<AbstractCharacter*> deaths;

private:
    Task<> StartWave();
    Task<> TakeTurn(TurnStartedSignal signal);
    Task<> Attack(std::shared_ptr<OverallAbilityResult> roll);
    Task<bool> Strike(std::shared_ptr<EnemyCharacter> target, std::shared_ptr<OverallAbilityResult> roll);
    void OnTurnEnded(const AttackCompleteSignal& signal);

    Transform& arena;
    SignalBus* bus = nullptr;
    PlayerCharacter* hero = nullptr;
    std::shared_ptr<ABattleEventData> battle;
    std::vector<AbstractCharacter*> openTurns;
};
