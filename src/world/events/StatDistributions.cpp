/*
 * Describes and checks the authored budget tables, and keeps a profile's shares at a sum of 1
 * while they are tuned. EditShare writes one share and calls Rebalance, which finds the changed
 * slot by comparing the live list with validatedStatDistribution and spreads the remainder over
 * the others. Assign writes both lists at once, so a later difference between them marks a new
 * edit.
 */
#include "world/events/StatDistributions.h"

#include "engine/content/Fields.h"

namespace Game::World {

void StatDistribution::Describe(Fields& fields) {
    fields.Optional("elite", elite);
    fields.Required("StatPercentage", StatPercentage);
}

void StatDistributionProfile::Describe(Fields& fields) {
    fields.Required("statDistribution", statDistribution);
}

void BattleIndexStatDistribution::Describe(Fields& fields) {
    fields.Required("health", health);
    fields.Optional("healthDiff", healthDiff);
    fields.Optional("armor", armor);
    fields.Optional("armorDiff", armorDiff);
    fields.Optional("strength", strength);
    fields.Optional("strengthDiff", strengthDiff);
}

void BattleIndexStatDistributionList::Describe(Fields& fields) {
    fields.Required("statDistributions", statDistributions);
}

void BattleIndexDistributionCollection::Describe(Fields& fields) {
    fields.Optional("statDistributionLists", statDistributionLists);
}

void StatDistributionProfile::OnValidate(Validation& validation) {
    constexpr float Tolerance = 1e-4F;
    // Float shares such as three thirds may miss 1 by a rounding error, which the tolerance lets
    // through. Shares of 0.5, 0.3 and 0.1 sum to 0.9 and fail.
    validation.Check(std::abs(TotalShare() - 1) < Tolerance, "the shares must sum to 1");
}

std::vector<StatDistribution> StatDistributionProfile::SortedSlots() const {
    std::vector<::StatDistribution> slots;
    for (const auto& slot : statDistribution) {
        // upper_bound inserts after any equal share already there, which is what keeps ties in
        // authored order; lower_bound would reverse them.
        slots.insert(std::ranges::upper_bound(slots, slot.StatPercentage, {}, &::StatDistribution::StatPercentage),
                     slot);
    }
    return slots;
}

float StatDistributionProfile::TotalShare() const {
    float total = 0;
    // Adding in sorted order, smallest first, limits rounding loss and makes the sum independent
    // of the authored order.
    for (const auto& slot : SortedSlots()) {
        total += slot.StatPercentage;
    }
    return total;
}

void StatDistributionProfile::EditShare(int index, float share) {
    statDistribution.at(index).StatPercentage = share;
    Rebalance();
}

void StatDistributionProfile::Rebalance() {
    const int count = static_cast<int>(statDistribution.size());
    // A differing count means the first call, or slots added or removed since. All shares are then
    // overwritten evenly, 0.25 each for four slots, and the remembered edit is dropped because its
    // index may no longer fit.
    if (std::ssize(validatedStatDistribution) != count) {
        validatedStatDistribution.assign(count, {});
        lastEditedIndex.reset();
        for (int slot = 0; slot < count; ++slot) {
            Assign(slot, 1 / static_cast<float>(count));
        }
    }
    if (count == 0 || Math::Approximately(TotalShare(), 1)) {
        return;
    }

    const auto share = &::StatDistribution::StatPercentage;
    const auto changed =
        std::ranges::mismatch(statDistribution, validatedStatDistribution, Math::Approximately, share, share).in1;
    // If no slot differs although the sum is off, slot 0 counts as the edited one, so the end
    // iterator is never turned into an index.
    const int edited = changed != statDistribution.end() ? static_cast<int>(changed - statDistribution.begin()) : 0;
    Assign(edited, statDistribution[edited].StatPercentage);

    // Take four slots at 0.25. Setting slot 0 to 0.4 leaves 0.6, so the others get 0.2 each.
    // Setting slot 1 to 0.3 next keeps slot 0 at 0.4 and gives the last two 0.15 each. With two
    // slots only the edited one is kept, or nothing could take up the rest.
    const int kept = count >= 3 ? lastEditedIndex.value_or(edited) : edited;
    const float rest =
        1 - statDistribution[edited].StatPercentage - (kept != edited ? statDistribution[kept].StatPercentage : 0);
    const int fixed = kept != edited ? 2 : 1;
    for (int slot = 0; slot < count; ++slot) {
        if (slot != edited && slot != kept) {
            Assign(slot, rest / static_cast<float>(count - fixed));
        }
    }
    lastEditedIndex = edited;
}

void StatDistributionProfile::Assign(int index, float share) {
    statDistribution[index].StatPercentage = validatedStatDistribution[index].StatPercentage = share;
}

bool BattleIndexDistributionCollection::Has(Vec2Int battleIndex) const {
    // The tests on x must come first, because operator[] throws for a difficulty without a row.
    return battleIndex.x >= 0 && battleIndex.x < std::ssize(statDistributionLists) && battleIndex.y >= 0 &&
           battleIndex.y < std::ssize((*this)[battleIndex.x]);
}

} // namespace Game::World
