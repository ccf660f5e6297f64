#pragma once

#include "battle/rules/characters/EnemyCharacter.h"
#include "engine/di/Container.h"
#include "foundation/GameTypes.h"
#include "foundation/data/loot/LootItem.h"
#include "world/events/BattleEvents.h"
#include "world/events/MapEventData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game::World {

using LineUp = std::vector<std::shared_ptr<EnemyCharacter>>;

// A battle of any kind: who is fought, and what was won. The spoils stay for the village to show.
class ABattleEventData : public TypedMapEventData<BattleEventBase> {
public:
    using TypedMapEventData::TypedMapEventData;

    void Construct(Container& container) override;
    void Reset() override;

    // Built on first use, and kept until the next reset or wave.
    const LineUp& Enemies();
    virtual LineUp AllEnemies() { return Enemies(); }

    bool IsElite() const { return elite || TypedMapEvent()->EliteChance() == EEliteChance::Always; }
    bool IsBoss() const { return TypedMapEvent()->Boss(); }
    void SetElite() { elite = true; }

    // One roll decides for the event's table, winning or losing, and for every enemy's. No kind of loot drops twice.
    void GiveLoot();

    // Absent until loot has been given.
    const std::optional<std::vector<RolledLoot>>& DroppedLoot() const { return droppedLoot; }
    int ExperienceGained() const { return experienceGained; }

protected:
    virtual LineUp GetEnemies() = 0;
    void ForgetLineUp();

    EnemyCharacter::Factory* enemyCharacterFactory = nullptr;

private:
    PlayerInventory* playerInventory = nullptr;
    std::optional<LineUp> enemies;
    bool elite = false;
    std::optional<std::vector<RolledLoot>> droppedLoot;
    int experienceGained = 0;
};

} // namespace Game::World
