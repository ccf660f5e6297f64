/*
 * Turns one mixed list of requirements into two texts by the type of each item: currencies become
 * a price, buildings become required levels.
 */
#include "meta/forms/RequirementsExtensions.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/inventory/InventoryItems.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace UI::Meta::RequirementsExtensions {

std::string GetCosts(std::span<const UpgradeRequirement> requirements) {
    std::vector<std::string> costs;
    for (const UpgradeRequirement& requirement : requirements) {
        // The cast also gives null for a requirement without an item, which is thus passed over.
        if (dynamic_cast<const PlayerInventoryCurrencyObject*>(requirement.ItemObject()) != nullptr) {
            costs.push_back(requirement.CostText());
        }
    }
    // Requirements that are not currencies do not count here, so a list of buildings alone reads
    // FREE!
    return costs.empty() ? "FREE!" : fmt::format("Cost:  {}", fmt::join(costs, ", "));
}

std::string GetRequirements(std::span<const UpgradeRequirement> requirements) {
    std::vector<std::string> levels;
    for (const UpgradeRequirement& requirement : requirements) {
        if (const auto* building = dynamic_cast<const ScriptableBuilding*>(requirement.ItemObject())) {
            // Buildings are listed whether or not their level has been reached.
            levels.push_back(fmt::format("{0} level {1}", building->DisplayName(), requirement.Amount()));
        }
    }
    return fmt::format("Requires {}", fmt::join(levels, ", "));
}

} // namespace UI::Meta::RequirementsExtensions
