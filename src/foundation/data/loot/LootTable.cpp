/*
 * Decides which entries of a loot list drop on a roll, and draws reward cards from such a list.
 * Both pass over entries whose item is at its maximum, going by the amount at that moment.
 */
#include "foundation/data/loot/LootTable.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/loot/LootItem.h"

namespace Data {

namespace {

bool HasRoom(const LootTableItem& entry) {
    return !entry.lootItem->InventoryItemObject()->HasMaxAmount();
}

} // namespace

void LootTableItem::Describe(Fields& fields) {
    fields.Required("lootItem", lootItem);
    fields.Optional("minimumRoll", minimumRoll);
}

void LootTable::Describe(Fields& fields) {
    fields.Optional("lootTableItems", lootTableItems);
    fields.Optional("experience", experience);
}

void LootTableCollection::Describe(Fields& fields) {
    fields.Optional("lootTables", lootTables);
}

bool LootTableItem::DropsOn(int roll) const {
    // The bound itself does not drop: with a minimum of 3, rolls of 4, 5 and 6 win. A minimum of 0
    // wins on each roll of the die, and 6 on none.
    return HasRoom(*this) && minimumRoll < roll;
}

int LootTable::Roll() {
    return Random::Game().Range(1, 7);
}

std::vector<LootItem*> LootListExtensions::RandomizeLoot(std::span<const LootTableItem> entries, int amount) {
    std::vector<LootTableItem> order;
    std::vector<LootTableItem> backHalf;
    for (const LootTableItem& entry : entries) {
        if (HasRoom(entry)) {
            (Random::Game().Value() > 0.5F ? backHalf : order).push_back(entry);
        }
    }
    // If A and D of the entries A, B, C, D are sent to the back, the order is B, C, A, D.
    order.insert(order.end(), backHalf.begin(), backHalf.end());

    std::vector<LootItem*> loot;
    for (auto entry = order.begin(); entry != order.end() && std::ssize(loot) < amount; ++entry) {
        // Takes an entry only where it first occurs, so repeats use up none of the amount and the
        // result may be shorter. Entries are equal if both loot and minimum match; the same loot
        // with two minimums can be drawn twice.
        if (std::find(order.begin(), entry, *entry) == entry) {
            loot.push_back(entry->lootItem);
        }
    }
    return loot;
}

} // namespace Data
