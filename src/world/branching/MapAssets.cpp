/*
 * Reads branching maps, their battle pools and the battles placed in scenes from content, and
 * works out how wide a map is. Every field is optional, so users of these types must be ready for
 * empty lists and null pointers.
 */
#include "world/branching/MapAssets.h"

#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/characters/EnemyData.h"
#include "engine/content/Fields.h"
#include "foundation/data/loot/LootTable.h"
#include "world/events/BattleEvents.h"

namespace Game::World {

void MapEventCollection::Describe(Fields& fields) {
    fields.Optional("mapEvents", mapEvents);
    fields.Optional("alignment", alignment);
}

void ScriptableMap::Describe(Fields& fields) {
    fields.Optional("mapColumns", mapColumns);
    fields.Optional("battleIndices", battleIndices);
    fields.Optional("eliteBattles", eliteBattles);
    fields.Optional("verticalRandomness", verticalRandomness);
    fields.Optional("horizontalRandomness", horizontalRandomness);
}

void BattleEventCollection::Describe(Fields& fields) {
    fields.Optional("battleEvents", battleEvents);
}

void Battle::Describe(Fields& fields) {
    fields.Optional("enemies", enemies);
    fields.Optional("playerDiceScript", playerDiceScript);
    fields.Optional("lootTable", lootTable);
    fields.Optional("rewardLootTable", rewardLootTable);
}

void EnemyLocator::Describe(Fields& fields) {
    fields.Optional("enemyLocators", enemyLocators);
}

// A null column counts as 0, and so does a map without columns. For columns of 2 events, null and
// 4 events, width goes from 0 to 2, stays at 2 and ends at 4.
int ScriptableMap::Width() const {
    int width = 0;
    for (const MapEventCollection* column : mapColumns) {
        width = std::max(width, column != nullptr ? column->Width() : 0);
    }
    return width;
}

} // namespace Game::World
