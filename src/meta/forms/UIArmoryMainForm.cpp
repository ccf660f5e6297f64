/*
 * Shows the current weapon with its dice, stats and price, and sells its next level. UpdateUI
 * redraws the whole form without the base class's hooks, which are empty here. A tap runs
 * TryUpgradeWeapon, which checks, pays, raises the level and then calls UpdateUI(true), so that
 * the new values stand alone without the gains of the level after.
 */
#include "meta/forms/UIArmoryMainForm.h"

#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/abilities/DiceAbility.h"
#include "engine/di/Container.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"
#include "meta/forms/RequirementsExtensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace UI::Meta {

namespace {

// Looks only at the direct parts of the attack; dice nested in a further composite are not
// counted.
std::ptrdiff_t CountDice(const CompositeAbility& attack) {
    return std::ranges::count_if(attack.Abilities(),
                                 [](const Ability* part) { return dynamic_cast<const DiceAbility*>(part) != nullptr; });
}

} // namespace

void UIArmoryMainForm::Describe(Fields& fields) {
    SignaledBuildingForm::Describe(fields);
    fields.Required("weaponImage", weaponImage);
    fields.Required("weaponName", weaponName);
    fields.Required("weaponLevel", weaponLevel);
    fields.Required("diceImages", diceImages);
    fields.Required("strengthTxf", strengthTxf);
    fields.Required("rerollTxf", rerollTxf);
    fields.Required("upgradeCostTxf", upgradeCostTxf);
    fields.Required("shinyUpgradeButton", shinyUpgradeButton);
    fields.Required("celebrationParticles", celebrationParticles);
    fields.Optional("baseDiceTint", baseDiceTint);
    fields.Optional("newDiceTint", newDiceTint);
    fields.Optional("upgradeWeaponSfx", upgradeWeaponSfx);
}

void UIArmoryMainForm::Construct(Container& container) {
    SignaledBuildingForm::Construct(container);
    container.Inject(playerInventory);
}

void UIArmoryMainForm::OnCreate() {
    SignaledBuildingForm::OnCreate();
    building->SetMainForm(this);
    // Fills the form once at creation; later openings refresh it through the base class.
    UpdateUI(false);
    Listen(UpgradeButton()->onClick, &UIArmoryMainForm::TryUpgradeWeapon);
}

void UIArmoryMainForm::UpdateUI(bool justUpgraded) {
    const WeaponInventoryItemObject& weapon = *playerInventory->CurrentWeapon();
    const WeaponLevelData& next = *weapon.NextLevel();
    weaponImage->SetSprite(weapon.Image());
    weaponName->SetText(weapon.DisplayName());
    weaponLevel->SetText(fmt::format("LEVEL {0}", weapon.Amount()));
    UpdateDice(weapon);
    // With strength 5 and a gain of 2 the label shows 5 and a green +2. Right after the upgrade it
    // shows a plain 7, and the next gain appears when the form is opened again.
    const bool showGains = !justUpgraded && !weapon.HasMaxAmount();
    strengthTxf->SetText(StatText(weapon.CurrentStrength(), showGains ? next.StrengthToAdd() : 0));
    rerollTxf->SetText(StatText(weapon.CurrentRerolls(), showGains ? next.RerollAdd() : 0));
    if (weapon.HasMaxAmount()) {
        upgradeCostTxf->SetText(FullyUpgraded);
    } else if (weapon.HasRequiredBuildingAmount()) {
        upgradeCostTxf->SetText(RequirementsExtensions::GetCosts(next.UpgradeCosts()));
    } else {
        // Weapon and armory levels go in step: a weapon at level 3 needs the armory at level 4.
        upgradeCostTxf->SetText(fmt::format("Requires Armory Level {0}", weapon.Amount() + 1));
    }
    UpgradeButton()->Object().SetActive(!weapon.HasMaxAmount());
    shinyUpgradeButton->SetActive(weapon.CanUpgrade());
}

void UIArmoryMainForm::UpdateDice(const WeaponInventoryItemObject& weapon) const {
    const std::ptrdiff_t current = CountDice(*weapon.CurrentWeaponAbility());
    // At the maximum both counts are equal, so no die gets the tint for new ones.
    const std::ptrdiff_t next = weapon.HasMaxAmount() ? current : CountDice(*weapon.NextLevel()->Weapon());
    for (std::ptrdiff_t i = 0; i < std::ssize(diceImages); ++i) {
        // With 2 dice now and 3 at the next level, images 0 and 1 get the base tint, image 2 the
        // new one, and the rest are hidden.
        diceImages[i]->Object().SetActive(i < next);
        diceImages[i]->SetColor(i < current ? baseDiceTint : newDiceTint);
    }
}

void UIArmoryMainForm::TryUpgradeWeapon() {
    WeaponInventoryItemObject& weapon = *playerInventory->CurrentWeapon();
    // Checked first so that the player hears of the armory; a refusal after this is put down to
    // resources.
    if (!weapon.HasRequiredBuildingAmount()) {
        Refuse(fmt::format("Requires Armory level {0}", weapon.Amount() + 1));
        return;
    }
    if (!weapon.CanUpgrade()) {
        Refuse(NotEnoughResources);
        return;
    }
    {
        // The transaction spans the payment and the new level, and ends before the effects and the
        // redraw. The price must be read before AddAmount, while NextLevel still means the level
        // being bought.
        const Preferences::Transaction transaction;
        Pay(weapon.NextLevel()->UpgradeCosts());
        weapon.AddAmount(1);
    }
    PlaySound(upgradeWeaponSfx);
    celebrationParticles->Restart();
    UpdateUI(true);
}

} // namespace UI::Meta
