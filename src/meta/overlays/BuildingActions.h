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

    BuildingFormButtonBase* MainButton() const override { return mainButton.Get(); }

private:
    Ref<Main> mainButton;
};

// Wears a badge while the hero has the experience for a level.
class UICastleBuildingAction : public TypedSpecialAction<CastleInfoButton, CastleUpgradeButton, CastleMainButton> {
public:
    void Construct(Container& container) override;
    void UpdateFunctionIcons() override;

private:
    PlayerInventory* playerInventory = nullptr;
};

// Wears a badge while the weapon is below the armory's level.
class UIArmoryBuildingAction : public TypedSpecialAction<ArmoryInfoButton, ArmoryUpgradeButton, ArmoryMainButton> {
public:
    void Construct(Container& container) override;
    void UpdateFunctionIcons() override;

private:
    PlayerInventory* _playerInventory = nullptr;
};

// Wears a badge while the spell book has pages that were not seen yet.
class UIWizardBuildingAction : public TypedSpecialAction<WizardInfoButton, WizardUpgradeButton, WizardSpellButton> {
public:
    void UpdateFunctionIcons() override;
};

namespace Old {

// The ring of a building that takes dice.
template <class Info, class Upgrade>
using TypedResourceAction = TypedBuildingAction<UIUpgradeableBuildingActionBase, Info, Upgrade>;

class UIGoldMineBuildingAction : public TypedResourceAction<GoldmineInfoButton, GoldmineUpgradeButton> {};
class UILumbermillBuildingAction : public TypedResourceAction<LumbermillInfoButton, LumberyardUpgradeButton> {};
class UIQuarryBuildingAction : public TypedResourceAction<QuarryInfoButton, QuarryUpgradeButton> {};

// A resource building's ring with a switch of its own, which starts off.
class UIResourceGeneratorAction : public UIUpgradeableBuildingActionBase {
public:
    void Describe(Fields& fields) override {
        UIUpgradeableBuildingActionBase::Describe(fields);
        fields.Required("toggle", toggle);
    }

protected:
    void OnFirstFrame() override {
        UIUpgradeableBuildingActionBase::OnFirstFrame();
        toggle->SetIsOn(false);
    }

private:
    Ref<Toggle> toggle;
};

} // namespace Old

} // namespace UI::Meta
