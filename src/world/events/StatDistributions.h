#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "foundation/GameTypes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Game::World {

// One enemy's share of a generated battle's budget, and whether that enemy may be elite.
struct StatDistribution {
    void Describe(Fields& fields);

    bool elite = false;
    float StatPercentage = 0;
};

// One way to split a budget among enemies.
class StatDistributionProfile : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<::StatDistribution>& StatDistribution() const { return statDistribution; }
    void OnValidate(Validation& validation) override;

    bool Elite() const { return std::ranges::any_of(statDistribution, &::StatDistribution::elite); }

    // As the slots are filled: smallest share first, and equal shares in their authored order.
    std::vector<::StatDistribution> SortedSlots() const;
    float TotalShare() const;

    // For tuning a profile: changes one share, and spreads the rest over the other slots so that the sum stays 1. The
    // slot that was changed before it keeps its share too, if that leaves any to take up the rest.
    void EditShare(int index, float share);

    // Makes the shares even the first time, and after that makes up for the one that was edited. The content check
    // does not: there, a wrong sum is a fault.
    void Rebalance();

private:
    void Assign(int index, float share);

    std::vector<::StatDistribution> statDistribution;
    std::vector<::StatDistribution> validatedStatDistribution;
    std::optional<int> lastEditedIndex;
};

// The budget of one generated battle.
struct BattleIndexStatDistribution {
    void Describe(Fields& fields);

    int health = 0;
    int healthDiff = 0;
    int armor = 0;
    int armorDiff = 0;
    int strength = 0;
    int strengthDiff = 0;

    // Each is a fresh draw, from the base less its spread up to but not including the base plus its spread.
    int Health() const { return health + Random::Game().Range(-healthDiff, healthDiff); }
    int Armor() const { return armor + Random::Game().Range(-armorDiff, armorDiff); }
    int Strength() const { return strength + Random::Game().Range(-strengthDiff, strengthDiff); }
};

// The budgets of one difficulty, wave by wave.
struct BattleIndexStatDistributionList {
    void Describe(Fields& fields);

    std::vector<BattleIndexStatDistribution> statDistributions;
};

// The budgets of every difficulty.
class BattleIndexDistributionCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // Throws for a difficulty that has no row.
    const std::vector<BattleIndexStatDistribution>& operator[](int difficulty) const {
        return statDistributionLists.at(difficulty).statDistributions;
    }
    bool Has(Vec2Int battleIndex) const;

private:
    std::vector<BattleIndexStatDistributionList> statDistributionLists;
};

} // namespace Game::World
