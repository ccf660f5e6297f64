#pragma once

#include "engine/core/Math.h"
#include "foundation/GameTypes.h"
#include "world/events/ABattleEventData.h"
#include "world/events/MapEventData.h"
#include "world/events/StatDistributions.h"

#include <memory>
#include <vector>

namespace Game::World {

// A battle against the authored line-up.
class ScriptedBattleEventData : public ABattleEventData {
public:
    explicit ScriptedBattleEventData(ScriptedBattleEvent& mapEvent) : ABattleEventData(mapEvent), scripted(mapEvent) {}

protected:
    LineUp GetEnemies() override;

private:
    const ScriptedBattleEvent& scripted;
};

// A battle in waves, each a battle event of its own.
class SequencedBattleEventData : public ABattleEventData {
public:
    SequencedBattleEventData(const MapEventData::Factory& factory, SequencedBattleEvent& mapEvent, Vec2Int battleIndex);

    void Reset() override;

    int Index() const { return index; }
    void SetIndex(int value);
    int Count() const { return static_cast<int>(battleEventData.size()); }
    bool Complete() const { return index >= Count(); }

    // The wave being fought, or the last one once all are won.
    ABattleEventData* CurrentEvent() const;

    // Builds the waves not yet fought too.
    LineUp AllEnemies() override;

protected:
    LineUp GetEnemies() override;

private:
    std::vector<std::shared_ptr<ABattleEventData>> battleEventData;
    int index = 0;
};

// A battle whose enemies share out a budget of health, armour and strength, drawn anew for every attempt.
class SmartBattleEventData : public ABattleEventData {
public:
    // Throws if the table has no row for the battle index.
    SmartBattleEventData(const BattleIndexDistributionCollection& statDistributions, ::SmartBattleEvent& mapEvent,
                         Vec2Int battleIndex)
        : ABattleEventData(mapEvent),
          smart(&mapEvent),
          battleIndexStatDistribution(statDistributions[battleIndex.x].at(battleIndex.y)) {}

    ::SmartBattleEvent* SmartBattleEvent() const { return smart; }

protected:
    LineUp GetEnemies() override;

private:
    struct Stats {
        int health;
        int armor;
        int strength;
    };

    std::shared_ptr<EnemyCharacter> MakeEnemy(EnemyData& data, const Stats& budget, float share, bool eliteSlot) const;

    ::SmartBattleEvent* smart;
    BattleIndexStatDistribution battleIndexStatDistribution;
};

} // namespace Game::World
