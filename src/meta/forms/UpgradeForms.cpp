/*
 * Fills the upgrade dialogs of the castle and the tower. Describe binds each form's own references
 * after those of the base, and UpdateStatDescription then switches panels by the building's
 * current Amount. The panels preview the level to come, so a test for level 1 guards what level 2
 * brings.
 */
#include "meta/forms/UpgradeForms.h"

namespace UI::Meta {

void UICastleUpgradeForm::Describe(Fields& fields) {
    BaseUIBuildingUpgradeForm::Describe(fields);
    fields.Required("_statContainer", _statContainer);
    fields.Required("_buildingsLayout", _buildingsLayout);
    fields.Required("_mageTower", _mageTower);
    fields.Required("_quarryBuildingUnlock", _quarryBuildingUnlock);
    fields.Required("_petShopBuildingUnlock", _petShopBuildingUnlock);
}

void UICastleUpgradeForm::UpdateStatDescription() {
    _statContainer->SetActive(!building->HasMaxAmount());
    if (building->HasMaxAmount()) {
        // At the maximum there is no next stage to describe, so neither the base nor Stage is
        // consulted.
        return;
    }
    BaseUIBuildingUpgradeForm::UpdateStatDescription();
    const int level = building->Amount();
    StatDescription()->SetText(Stage(level).UpgradeStatDescription());
    _mageTower->SetActive(level == 1);
    _quarryBuildingUnlock->SetActive(level == 1);
    _petShopBuildingUnlock->SetActive(level == 2);
    // The layout holds something at levels 1 and 2 only; at 3 or above all three previews are off
    // and it goes too.
    _buildingsLayout->Object().SetActive(level == 1 || level == 2);
    Layout::MarkDirty(*_buildingsLayout);
}

void UIWizardUpgradeForm::Describe(Fields& fields) {
    BaseUIBuildingUpgradeForm::Describe(fields);
    fields.Required("_statLayout", _statLayout);
    fields.Required("_upgradeToUnlock", _upgradeToUnlock);
    fields.Required("_level2Spells", _level2Spells);
    fields.Required("_level3Spells", _level3Spells);
}

bool UIWizardUpgradeForm::UpgradeAndClose() {
    const bool upgraded = BaseUIBuildingUpgradeForm::UpgradeAndClose();
    // The mark is set only after an upgrade that went through; a refused one leaves it untouched.
    if (upgraded) {
        building->SetHasUnSeenElements(true);
    }
    return upgraded;
}

void UIWizardUpgradeForm::UpdateStatDescription() {
    const int level = building->Amount();
    // The stat runs one ahead of the level: at level 1 it shows 2 with a green +1.
    ShowGrowingStat(level + 1, "<color=green> +1</color>");
    _upgradeToUnlock->SetActive(!building->HasMaxAmount());
    _level2Spells->SetActive(level == 1);
    _level3Spells->SetActive(level == 2);
    Layout::MarkDirty(*_statLayout);
}

} // namespace UI::Meta
