/*
 * Holds one upgrade step as authored data that is only read after loading; ScriptableBuilding
 * keeps the steps in order and picks one by its amount.
 */
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Time.h"
#include "foundation/GameTypes.h"
#include "foundation/data/buildings/UpgradeRequirement.h"

#include <string>
#include <vector>

namespace Data {

// One upgrade of a building: what it needs, and how long it takes.
class BuildingStage : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::vector<UpgradeRequirement>& Requirements() const { return requirements; }
    const std::string& UpgradeStatDescription() const { return _upgradeStatDescription; }
    // The parts add up, so 1 minute and 90 seconds give 150 seconds.
    TimeSpan UpgradeTime() const { return std::chrono::minutes(upgradeMinutes) + std::chrono::seconds(upgradeSeconds); }

private:
    std::vector<UpgradeRequirement> requirements;
    int upgradeSeconds = 0;
    int upgradeMinutes = 0;
    std::string _upgradeStatDescription;
};

} // namespace Data
