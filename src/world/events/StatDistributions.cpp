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
    validation.Check(std::abs(TotalShare() - 1) < Tolerance, "the shares must sum to 1");
}

std::vector<StatDistribution> StatDistributionProfile::SortedSlots() const {
    std::vector<::StatDistribution> slots;
    for (const auto& slot : statDistribution) {
        slots.insert(std::ranges::upper_bound(slots, slot.StatPercentage, {}, &::StatDistribution::StatPercentage),
                     slot);
    }
    return slots;
}

float StatDistributionProfile::TotalShare() const {
    float total = 0;
    for (const auto& slot : SortedSlots()) {
        total += slot.StatPercentage;
    }
    return total;
}

bool BattleIndexDistributionCollection::Has(Vec2Int battleIndex) const {
    return battleIndex.x >= 0 && battleIndex.x < std::ssize(statDistributionLists) && battleIndex.y >= 0 &&
           battleIndex.y < std::ssize((*this)[battleIndex.x]);
}

} // namespace Game::World
