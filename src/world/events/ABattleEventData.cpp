/*
 * Holds what the kinds of battle share at run time: a line-up built on demand and the spoils of
 * the fight. Enemies() caches what the subclass returns from GetEnemies, until ForgetLineUp drops
 * it. GiveLoot reads Completed() to choose between winning and losing, so that flag must be set
 * before it is called.
 */
#include "world/events/ABattleEventData.h"

#include "engine/preferences/Preferences.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "foundation/data/loot/LootTable.h"

#include <set>

namespace Game::World {

void ABattleEventData::Construct(Container& container) {
    MapEventData::Construct(container);
    container.Inject(enemyCharacterFactory, playerInventory);
}

void ABattleEventData::Reset() {
    ForgetLineUp();
    droppedLoot.reset();
    experienceGained = 0;
    SetCompleted(false);
}

const LineUp& ABattleEventData::Enemies() {
    // An empty line-up counts as built, so GetEnemies is not asked again.
    if (!enemies) {
        enemies = GetEnemies();
    }
    return *enemies;
}

void ABattleEventData::GiveLoot() {
    const Preferences::Transaction transaction;
    const int roll = LootTable::Roll();
    std::vector<const LootTable*> tables{Completed() ? TypedMapEvent()->WinningLootTable()
                                                     : TypedMapEvent()->LosingLootTable()};
    experienceGained = tables.front()->Experience();
    // Enemies add their tables even to a lost battle, but their experience counts only in a won
    // one.
    for (const auto& enemy : AllEnemies()) {
        if (const LootTable* table = enemy->LootTable()) {
            tables.push_back(table);
            experienceGained += Completed() ? table->Experience() : 0;
        }
    }
    playerInventory->CurrentHero()->Experience()->AddAmount(experienceGained);

    std::set<const LootItem*> given;
    // From here the list is present even if nothing drops, which tells an empty haul from loot not
    // yet given.
    droppedLoot.emplace();
    for (const LootTable* table : tables) {
        for (const LootItem* loot : Data::LootListExtensions::RollLoot(table->LootTableItems(), roll)) {
            // Items are compared by address, and the event's own table comes first.
            if (given.insert(loot).second) {
                droppedLoot->push_back(loot->GiveLoot());
            }
        }
    }
}

void ABattleEventData::ForgetLineUp() {
    // Whoever else still holds one of these enemies, it must hear no more of any battle.
    for (const auto& enemy : std::exchange(enemies, std::nullopt).value_or(LineUp())) {
        // The member is already empty at this point, so the loop works on a line-up that Enemies()
        // no longer returns.
        enemy->LeaveBattle();
    }
}

} // namespace Game::World
