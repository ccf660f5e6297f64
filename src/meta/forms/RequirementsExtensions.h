#pragma once

#include "foundation/data/buildings/UpgradeRequirement.h"

#include <span>
#include <string>

// Words for what an upgrade needs.
namespace UI::Meta::RequirementsExtensions {

// Rich text: the currencies among the requirements.
std::string GetCosts(std::span<const UpgradeRequirement> requirements);
// The buildings among the requirements.
std::string GetRequirements(std::span<const UpgradeRequirement> requirements);

} // namespace UI::Meta::RequirementsExtensions
