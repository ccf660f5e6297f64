#pragma once

#include "foundation/GameTypes.h"

namespace DI::Signals::Core::Types {

// The signals of the village's buildings and their forms.

// Opens a form for a building. The tag only tells one form's signal from another's.
template <class Tag>
struct BuildingFormSignal {
    ScriptableBuilding* Building = nullptr;
};

template <class Tag>
struct InfoFormSignal {
    ScriptableBuilding* Building = nullptr;
    bool Construction = false; // The building is yet to be built.
};

using SkipUpgradeFormSignal = BuildingFormSignal<struct SkipUpgradeTag>;
using ArmoryMainFormSignal = BuildingFormSignal<struct ArmoryMainTag>;
using ArmoryInfoFormSignal = InfoFormSignal<struct ArmoryInfoTag>;
using ArmoryUpgradeFormSignal = BuildingFormSignal<struct ArmoryUpgradeTag>;
using CastleMainFormSignal = BuildingFormSignal<struct CastleMainTag>;
using CastleInfoFormSignal = InfoFormSignal<struct CastleInfoTag>;
using CastleUpgradeFormSignal = BuildingFormSignal<struct CastleUpgradeTag>;
using WizardSpellFormSignal = BuildingFormSignal<struct WizardSpellTag>;
using WizardInfoFormSignal = InfoFormSignal<struct WizardInfoTag>;
using WizardUpgradeFormSignal = BuildingFormSignal<struct WizardUpgradeTag>;
using GoldmineUpgradeFormSignal = BuildingFormSignal<struct GoldmineUpgradeTag>;
using GoldmineInfoFormSignal = InfoFormSignal<struct GoldmineInfoTag>;
using LumberyardUpgradeFormSignal = BuildingFormSignal<struct LumberyardUpgradeTag>;
using LumberyardInfoFormSignal = InfoFormSignal<struct LumberyardInfoTag>;
using QuarryUpgradeFormSignal = BuildingFormSignal<struct QuarryUpgradeTag>;
using QuarryInfoFormSignal = InfoFormSignal<struct QuarryInfoTag>;

struct SetBuildingLevelSignal {
    ScriptableBuilding* Building = nullptr;
    int Level = 0;
};

struct SkipBuildingUpgradeSignal {
    ScriptableBuilding* Building = nullptr;
    bool Free = false; // Not paid for with an advertisement.
};

struct UnlockSpellSignal {
    SpellInventoryItemObjectBase* Spell = nullptr;
};

struct RoyalGiftFormSignal {
    bool CompletedOffer = false;
};

} // namespace DI::Signals::Core::Types

using namespace DI::Signals::Core::Types;
