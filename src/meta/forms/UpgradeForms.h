#pragma once

#include "foundation/data/inventory/InventoryItems.h"
#include "meta/forms/BaseUIBuildingUpgradeForm.h"

namespace UI::Meta {

// The upgrade of a building that turns dice into a resource, whose icon stands beside the gain.
template <class T>
class UIResourceBuildingUpgradeForm : public BaseUIBuildingUpgradeForm<T> {
public:
    void Describe(Fields& fields) override {
        BaseUIBuildingUpgradeForm<T>::Describe(fields);
        fields.Required("_statLayout", _statLayout);
    }

private:
    void UpdateStatDescription() override {
        const int icon = this->building->ResourceProduction()->SpriteAssetIndex();
        this->ShowGrowingStat(this->building->Amount(),
                              fmt::format("<color=green> +1</color> <sprite index={}>", icon));
        Layout::MarkDirty(*_statLayout);
    }

    Ref<RectTransform> _statLayout;
};

class UIGoldmineUpgradeForm : public UIResourceBuildingUpgradeForm<GoldmineUpgradeFormSignal> {};
class UILumberyardUpgradeForm : public UIResourceBuildingUpgradeForm<LumberyardUpgradeFormSignal> {};
class UIQuarryUpgradeForm : public UIResourceBuildingUpgradeForm<QuarryUpgradeFormSignal> {};
class UIArmoryUpgradeForm : public BaseUIBuildingUpgradeForm<ArmoryUpgradeFormSignal> {};

// The castle's upgrade, which also shows what its second and third levels open in the village.
class UICastleUpgradeForm : public BaseUIBuildingUpgradeForm<CastleUpgradeFormSignal> {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateStatDescription() override;

    Ref<SceneObject> _statContainer;
    Ref<RectTransform> _buildingsLayout;
    Ref<SceneObject> _mageTower;
    Ref<SceneObject> _quarryBuildingUnlock;
    Ref<SceneObject> _petShopBuildingUnlock; // Whatever the third level opens.
};

// The tower's upgrade, which also shows the spells of the next level.
class UIWizardUpgradeForm : public BaseUIBuildingUpgradeForm<WizardUpgradeFormSignal> {
public:
    void Describe(Fields& fields) override;

    bool UpgradeAndClose() override;

private:
    void UpdateStatDescription() override;

    Ref<RectTransform> _statLayout;
    Ref<SceneObject> _upgradeToUnlock;
    Ref<SceneObject> _level2Spells;
    Ref<SceneObject> _level3Spells;
};

} // namespace UI::Meta
