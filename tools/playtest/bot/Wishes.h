#pragma once

#include "foundation/data/buildings/ScriptableBuilding.h"

#include <vector>

// One thing to buy in the village.
struct Wish {
    enum class Kind { Building, Level, Spell };

    Kind kind;
    ScriptableBuilding* building; // What is upgraded, or where it is sold.
    std::vector<UpgradeRequirement> costs;
    SpellInventoryItemObjectBase* spell = nullptr;
};

// What a sensible player does with the village's resources.
struct Plan {
    // The first wish that can be paid without eating into what the wishes before it need.
    std::optional<Wish> purchase;

    // What is lacking, most urgently first.
    std::vector<PlayerInventoryItemObject*> shortages;
};

// Wishes for everything that is on offer, the cheapest first, with a liking for what brings in more.
Plan MakePlan(const std::vector<ScriptableBuilding*>& buildings);
