#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "foundation/GameTypes.h"
#include "world/events/MapEvents.h"

#include <vector>

namespace Game::World {

// A Random battle is elite only if something makes it so.
enum class EEliteChance { Random, Always, Never };

// An authored battle of any kind.
class BattleEventBase : public ScriptableMapEvent {
public:
    void Describe(Fields& fields) override;

    DiceScriptObject* PlayerDiceScript() const { return playerDiceScript; }
    LootTable* WinningLootTable() const { return winningLootTable; }
    LootTable* LosingLootTable() const { return losingLootTable; }
    EEliteChance EliteChance() const { return eliteChance; }
    bool Boss() const { return boss; }

    // The most enemies that can stand in the arena at once.
    virtual int LongestLineUp() const = 0;

private:
    DiceScriptObject* playerDiceScript = nullptr;
    LootTable* winningLootTable = nullptr;
    LootTable* losingLootTable = nullptr;
    EEliteChance eliteChance = EEliteChance::Random;
    bool boss = false;
};

// A battle against a fixed line-up.
class ScriptedBattleEvent : public BattleEventBase {
public:
    void Describe(Fields& fields) override;

    const std::vector<EnemyData*>& Enemies() const { return enemies; }
    void OnValidate(Validation& validation) override;
    int LongestLineUp() const override { return static_cast<int>(enemies.size()); }

private:
    std::vector<EnemyData*> enemies;
};

// Several battles, fought one after another as waves.
class SequencedBattleEvent : public BattleEventBase {
public:
    void Describe(Fields& fields) override;

    const std::vector<BattleEventBase*>& BattleEvents() const { return battleEvents; }
    void OnValidate(Validation& validation) override;
    void ValidateAt(const Validation& validation, Vec2Int battleIndex) const override;
    int LongestLineUp() const override;

private:
    std::vector<BattleEventBase*> battleEvents;
};

// A battle whose line-up is drawn from a pool to fit the budget of its difficulty.
class SmartBattleEvent : public BattleEventBase {
public:
    void Describe(Fields& fields) override;

    EnemyDataCollection* EnemyCollection() const { return enemyCollection; }
    EnemyStatTemplate* StatTemplate() const { return statTemplate; }
    const std::vector<StatDistributionProfile*>& StatDistributionProfiles() const { return statDistributionProfiles; }
    void OnValidate(Validation& validation) override;
    void ValidateAt(const Validation& validation, Vec2Int battleIndex) const override;
    int LongestLineUp() const override;

    // An elite battle takes only profiles with an elite slot.
    std::vector<StatDistributionProfile*> EligibleProfiles(bool elite) const;

private:
    std::vector<StatDistributionProfile*> AuthoredProfiles() const {
        return EligibleProfiles(EliteChance() == EEliteChance::Always);
    }

    EnemyDataCollection* enemyCollection = nullptr;
    EnemyStatTemplate* statTemplate = nullptr;
    std::vector<StatDistributionProfile*> statDistributionProfiles;
};

} // namespace Game::World
