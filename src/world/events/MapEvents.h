#pragma once

#include "battle/rules/bodies/BattleCharacter.h"
#include "engine/content/DataAsset.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Math.h"
#include "foundation/GameTypes.h"

#include <string>
#include <vector>

namespace Game::World {

// One authored stop on a chapter's road.
class ScriptableMapEvent : public DataAsset {
public:
    // Checks the event for one place in a chapter: x is the difficulty, and y the wave.
    virtual void ValidateAt(const Validation& /*validation*/, Vec2Int /*battleIndex*/) const {}

protected:
    ScriptableMapEvent() = default;
};

// A stop at which nothing happens.
class EmptyEvent : public ScriptableMapEvent {};

// A choice of reward cards, for nothing.
class FreeRewardEvent : public ScriptableMapEvent {
public:
    void Describe(Fields& fields) override;

    bool IsStartingReward() const { return isStartingReward; }
    LootTableCollection* RewardLootTable() const { return rewardLootTable; }

private:
    bool isStartingReward = false;
    LootTableCollection* rewardLootTable = nullptr;
};

enum class DialogSource { Encounter, External, Player };

// One line of an encounter, and the reward that may follow it.
struct DialogStep {
    void Describe(Fields& fields);

    ::DialogSource DialogSource = ::DialogSource::Encounter;
    LootTableCollection* Reward = nullptr;
    std::string dialog;
};

// A talk with someone on the road.
class DialogEvent : public ScriptableMapEvent {
public:
    void Describe(Fields& fields) override;

    const Template<BattleCharacter>& Encounter() const { return encounter; }
    const std::vector<DialogStep>& DialogSteps() const { return dialogSteps; }

private:
    Template<BattleCharacter> encounter;
    std::vector<DialogStep> dialogSteps;
};

// A village that offers a die, health or mana.
class VillageEvent : public ScriptableMapEvent {
public:
    void Describe(Fields& fields) override;

    ::DiceAbility* DiceAbility() const { return diceAbility; }
    PlayerInventoryItemObject* HealthItem() const { return healthItem; }
    PlayerInventoryItemObject* ManaItem() const { return manaItem; }
    int HealthRegen() const { return healthRegen; }
    int ManaRegen() const { return manaRegen; }

private:
    ::DiceAbility* diceAbility = nullptr;
    PlayerInventoryItemObject* healthItem = nullptr;
    PlayerInventoryItemObject* manaItem = nullptr;
    int healthRegen = 0;
    int manaRegen = 0;
};

} // namespace Game::World
