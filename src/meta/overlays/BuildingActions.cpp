/*
 * Decides the badges on the castle, armory and wizard rings from the current hero, the current
 * weapon and the building's unseen elements.
 */
#include "meta/overlays/BuildingActions.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"

namespace UI::Meta {

void UICastleBuildingAction::Construct(Container& container) {
    // The base still needs its own injection, which this override would otherwise replace.
    TypedSpecialAction::Construct(container);
    container.Inject(playerInventory);
}

void UICastleBuildingAction::UpdateFunctionIcons() {
    ShowBadges(playerInventory->CurrentHero()->HasRequiredExperience(), false);
}

void UIArmoryBuildingAction::Construct(Container& container) {
    TypedSpecialAction::Construct(container);
    container.Inject(_playerInventory);
}

void UIArmoryBuildingAction::UpdateFunctionIcons() {
    // Reads the current weapon afresh on each call, so a changed weapon counts at the next update.
    ShowBadges(_playerInventory->CurrentWeapon()->HasRequiredBuildingAmount(), false);
}

void UIWizardBuildingAction::UpdateFunctionIcons() {
    // Uses the second flag, where the two rings above use the first.
    ShowBadges(false, Building()->HasUnSeenElements());
}

} // namespace UI::Meta
