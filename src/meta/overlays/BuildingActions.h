#pragma once

#include "engine/content/Fields.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "meta/overlays/UIBuildingAction.h"

namespace UI::Meta {

// Gives a ring the buttons that open one building's forms.
template <class Base, class Info, class Upgrade>
class TypedBuildingAction : public Base {
public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields.Required("buildButton", buildButton);
        fields.Required("infoButton", infoButton);
        fields.Required("upgradeButton", upgradeButton);
    }

    BuildingFormButtonBase* BuildButton() const override { return buildButton.Get(); }
    BuildingFormButtonBase* InfoButton() const override { return infoButton.Get(); }
    BuildingFormButtonBase* UpgradeButton() const override { return upgradeButton.Get(); }

protected:
    void OnFirstFrame() override {
        Base::OnFirstFrame();
        buildButton->SetConstruction(true);
    }

private:
    Ref<Info> buildButton;
    Ref<Info> infoButton;
    Ref<Upgrade> upgradeButton;
};

// The same, with a main button.
template <class Info, class Upgrade, class Main>
class TypedSpecialAction : public TypedBuildingAction<UIUpgradeableSpecialActionBuilding, Info, Upgrade> {
    using Base = TypedBuildingAction<UIUpgradeableSpecialActionBuilding, Info, Upgrade>;

public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields.Required("mainButton", mainButton);
    }

    void Construct(Container& container) override {
        Base::Construct(container);
        container.Inject(playerInventory);
    }

    BuildingFormButtonBase* MainButton() const override { return mainButton.Get(); }

protected:
    PlayerInventory* playerInventory = nullptr;

private:
    Ref<Main> mainButton;
};

// Wears a badge while the hero has the experience for a level.
class UICastleBuildingAction : public TypedSpecialAction<CastleInfoButton, CastleUpgradeButton, CastleMainButton> {
public:
    void UpdateFunctionIcons() override;
};

// Wears a badge while the weapon is below the armory's level.
class UIArmoryBuildingAction : public TypedSpecialAction<ArmoryInfoButton, ArmoryUpgradeButton, ArmoryMainButton> {
public:
    void UpdateFunctionIcons() override;
};

// Wears a badge while the spell book has pages that were not seen yet.
class UIWizardBuildingAction : public TypedSpecialAction<WizardInfoButton, WizardUpgradeButton, WizardSpellButton> {
public:
    void UpdateFunctionIcons() override;
};

namespace Old {

// The ring of a building that takes dice.
template <class Info, class Upgrade>
using UIResourceGeneratorAction = TypedBuildingAction<UIUpgradeableBuildingActionBase, Info, Upgrade>;

class UIGoldMineBuildingAction : public UIResourceGeneratorAction<GoldmineInfoButton, GoldmineUpgradeButton> {};
class UILumbermillBuildingAction : public UIResourceGeneratorAction<LumbermillInfoButton, LumberyardUpgradeButton> {};
class UIQuarryBuildingAction : public UIResourceGeneratorAction<QuarryInfoButton, QuarryUpgradeButton> {};

} // namespace Old

} // namespace UI::Meta
