/*
 * Fills an upgrade form from the state of its building and sends a tap on the button to
 * StartUpgrade, which either closes the form or says why it refuses. The text is rebuilt in
 * UpdateUI, which first lets the base class call the header and stat hooks overridden here.
 * Nothing is cached, so each refresh reads the building anew.
 */
#pragma once

#include "foundation/data/buildings/BuildingStage.h"
#include "meta/forms/RequirementsExtensions.h"
#include "meta/forms/SignaledBuildingForm.h"

#include <fmt/format.h>

namespace UI::Meta {

// Offers a building's next level: what it brings, and what it costs or still requires.
template <class T>
class BaseUIBuildingUpgradeForm : public SignaledBuildingForm<T> {
public:
    void Describe(Fields& fields) override {
        SignaledBuildingForm<T>::Describe(fields);
        fields.Required("shinyUpgradeButton", shinyUpgradeButton);
    }

    // False if the upgrade was refused.
    virtual bool UpgradeAndClose() { return this->StartUpgrade(); }

protected:
    using UIBuildingFormBase::building;

    void OnCreate() override {
        SignaledBuildingForm<T>::OnCreate();
        building->SetUpgradeForm(this);
        // Names from a base that depends on T are only found through this->. The lambda makes a
        // virtual call, so an override of UpgradeAndClose takes effect.
        this->Listen(this->UpgradeButton()->onClick, [this] { UpgradeAndClose(); });
    }

    void UpdateUI(bool justLeveledOrUpgraded) override {
        SignaledBuildingForm<T>::UpdateUI(justLeveledOrUpgraded);
        this->UpgradeButton()->Object().SetActive(!building->HasMaxAmount());
        shinyUpgradeButton->SetActive(building->UpgradePossible());
        // The price shows only once the requirements are met; until then the label names them
        // instead.
        if (building->HasMaxAmount()) {
            this->UpgradeCostTxf()->SetText(this->FullyUpgraded);
        } else if (building->FillsRequirements()) {
            this->UpgradeCostTxf()->SetText(RequirementsExtensions::GetCosts(building->Costs()));
        } else {
            this->UpgradeCostTxf()->SetText(RequirementsExtensions::GetRequirements(building->Requirements()));
        }
    }

    void UpdateLevelHeader() override {
        // At amount 3 this reads LEVEL 3, followed by a green 4 unless 3 is the maximum.
        std::string header = fmt::format("LEVEL {0}", building->Amount());
        if (!building->HasMaxAmount()) {
            header += fmt::format(" -> <color=green>{0}</color>", building->Amount() + 1);
        }
        this->LevelText()->SetText(header);
    }

    void UpdateStatDescription() override { ShowGrowingStat(building->Amount(), "<color=#00FF14> +1</color>"); }

    // The gain is left out at the last level.
    void ShowGrowingStat(int value, std::string_view gain) const {
        // Levels count from 1 and stages from 0, so level 3 is described by stage 2.
        this->ShowStat(this->Stage(building->Amount() - 1).UpgradeStatDescription(),
                       fmt::format("{0} {1}", value, building->CanUpgrade() ? gain : ""));
    }

private:
    Ref<SceneObject> shinyUpgradeButton;
};

} // namespace UI::Meta
