#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

#include <vector>

namespace Data {

// A talent that the hero can learn.
class TalentData : public PlayerInventoryItemObject {
protected:
    TalentData() = default;
};

// A talent that grants loot.
class StatTalentData : public TalentData {
public:
    void Describe(Fields& fields) override;

    LootItem* Reward() const { return reward; }

private:
    LootItem* reward = nullptr;
};

// A list of talents.
class TalentDataCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<TalentData*>& Talents() const { return talents; }

private:
    std::vector<TalentData*> talents;
};

// A talent on offer: its price, and the level that it takes.
class TalentTierData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    ::TalentData* TalentData() const { return talentData; }
    int Cost() const { return cost; }
    PlayerInventoryItemObject* Currency() const { return currency; }
    int LevelRequirement() const { return levelRequirement; }

private:
    ::TalentData* talentData = nullptr;
    int cost = 0;
    PlayerInventoryItemObject* currency = nullptr;
    int levelRequirement = 0;
};

// The tiers in the order that they are offered.
class TalentTierDataCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<TalentTierData*>& TalentTiers() const { return talentTiers; }

    // Null after the last tier.
    TalentTierData* GetNextTalentTierData() const;
    void IncreaseTierIndex() { talentTierIndex->AddAmount(1); }

private:
    std::vector<TalentTierData*> talentTiers;
    PlayerInventoryItemObject* talentTierIndex = nullptr;
};

} // namespace Data
