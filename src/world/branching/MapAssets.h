#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/GameTypes.h"

#include <vector>

namespace Game::World {

enum class MapColumnAlignment { Mid, Top, Bottom, Edges };

// One column of a branching map: the events to choose between.
class MapEventCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;
    int Width() const { return static_cast<int>(mapEvents.size()); }

    std::vector<ScriptableMapEvent*> mapEvents;
    MapColumnAlignment alignment = MapColumnAlignment::Mid;
};

// A branching map, column by column.
class ScriptableMap : public DataAsset {
public:
    void Describe(Fields& fields) override;
    int Length() const { return static_cast<int>(mapColumns.size()); }

    // That of the widest column.
    int Width() const;

    std::vector<MapEventCollection*> mapColumns;
    std::vector<int> battleIndices;
    Vec2Int eliteBattles;
    float verticalRandomness = 0;
    float horizontalRandomness = 0;
};

// A pool of battles for a branching map.
class BattleEventCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<BattleEventBase*> battleEvents;
};

// A battle that is placed in a scene rather than in a chapter.
class Battle : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<EnemyData*> enemies;
    DiceScriptObject* playerDiceScript = nullptr;
    LootTable* lootTable = nullptr;
    LootTable* rewardLootTable = nullptr;
};

// Something that stands in an area of the map until its event is over.
class MapAreaVisual : public Component {
public:
    virtual void Cleanup() = 0;
};

// Marks where an area's enemies stand.
class EnemyLocator : public MapAreaVisual {
public:
    void Describe(Fields& fields) override;
    void Cleanup() override { Object().SetActive(false); }

    std::vector<Ref<Transform>> enemyLocators;
};

} // namespace Game::World
