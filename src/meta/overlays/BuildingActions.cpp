#include "meta/overlays/BuildingActions.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"

namespace UI::Meta {

void UICastleBuildingAction::UpdateFunctionIcons() {
    ShowBadges(playerInventory->CurrentHero()->HasRequiredExperience(), false);
}

void UIArmoryBuildingAction::UpdateFunctionIcons() {
    ShowBadges(playerInventory->CurrentWeapon()->HasRequiredBuildingAmount(), false);
}

void UIWizardBuildingAction::UpdateFunctionIcons() {
    ShowBadges(false, Building()->HasUnSeenElements());
}

} // namespace UI::Meta
