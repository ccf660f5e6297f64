#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"

#include <ranges>
#include <span>
#include <vector>

namespace Data {

// A kind of loot, and the number that a roll must exceed to win it.
struct LootTableItem {
    bool operator==(const LootTableItem&) const = default;

    // Never while the item is at its maximum.
    bool DropsOn(int roll) const;

    void Describe(Fields& fields);

    LootItem* lootItem = nullptr;
    int minimumRoll = 0;
};

// What a battle, an enemy or a gift can yield.
class LootTable : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<LootTableItem>& LootTableItems() const { return lootTableItems; }
    int Experience() const { return experience; }

    // From 1 to 6.
    static int Roll();

private:
    std::vector<LootTableItem> lootTableItems;
    int experience = 0;
};

// The tables from which reward cards are drawn.
class LootTableCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<LootTable*>& LootTables() const { return lootTables; }

private:
    std::vector<LootTable*> lootTables;
};

// The ways of picking loot from a list of entries.
struct LootListExtensions {
    // The loot of every entry that drops on this roll. Each is tested as it is reached, so one whose item was filled
    // up earlier in the same walk is passed over.
    static auto RollLoot(std::span<const LootTableItem> entries, int roll) {
        return entries | std::views::filter([roll](const LootTableItem& entry) { return entry.DropsOn(roll); }) |
               std::views::transform(&LootTableItem::lootItem);
    }

    // Up to `amount` reward cards. A coin toss sends each entry to the front or the back half, where it keeps its
    // order.
    static std::vector<LootItem*> RandomizeLoot(std::span<const LootTableItem> entries, int amount);
};

} // namespace Data
