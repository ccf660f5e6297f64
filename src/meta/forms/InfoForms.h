/*
 * Shows a building's level, description and stat, in one of two modes chosen by the Construction
 * flag of the signal that opened the form. OnSignaled stores that signal, and the header and stat
 * hooks read it back through ShownLevel. With the flag set, the form speaks of the level to be
 * built and shows its price; otherwise it speaks of the present level.
 */
#pragma once

#include "engine/core/Log.h"
#include "foundation/data/buildings/BuildingStage.h"
#include "meta/forms/RequirementsExtensions.h"
#include "meta/forms/SignaledBuildingForm.h"

#include <fmt/format.h>

namespace UI::Meta {

// Says what a building is for and, while it is yet to be built, offers to build it.
template <class T>
class UIInfoForm : public SignaledBuildingForm<T> {
public:
    void Describe(Fields& fields) override {
        SignaledBuildingForm<T>::Describe(fields);
        fields.Optional("_description", _description);
        fields.Optional("levelCaption", levelCaption);
        fields.Required("upgradeArea", upgradeArea);
    }

    // The result can be ignored, because StartUpgrade itself closes the form or tells the player
    // the reason.
    void UpgradeBuilding() { this->StartUpgrade(); }

protected:
    using UIBuildingFormBase::building;

    void OnCreate() override {
        SignaledBuildingForm<T>::OnCreate();
        building->SetInfoForm(this);
        this->Listen(this->UpgradeButton()->onClick, &UIInfoForm::UpgradeBuilding);
        if (_description) {
            _description->SetText(building->Description());
        }
    }

    void OnSignaled(const T& signal) override {
        // Stored before the base class shows the form, since the refresh on opening reads it
        // through ShownLevel.
        _formSignal = signal;
        SignaledBuildingForm<T>::OnSignaled(signal);
        upgradeArea->SetActive(signal.Construction);
        Log::Info("Construction: {}", signal.Construction);
    }

    void UpdateLevelHeader() override {
        if (levelCaption) {
            levelCaption->SetActive(!_formSignal.Construction);
        }
        if (_formSignal.Construction) {
            this->LevelText()->SetText(fmt::format("Level {0}", ShownLevel()));
            this->UpgradeCostTxf()->SetText(RequirementsExtensions::GetCosts(building->Costs()));
        } else {
            // The cost label is not written in this mode and keeps its last text.
            this->LevelText()->SetText(std::to_string(ShownLevel()));
        }
    }

    void UpdateStatDescription() override {
        // At amount 0 under construction this shows level 1 and stage 0. At amount 0 otherwise the
        // index is -1, which Stage turns into 0.
        this->ShowStat(this->Stage(ShownLevel() - 1).UpgradeStatDescription(), std::to_string(ShownLevel()));
    }

private:
    int ShownLevel() const { return building->Amount() + (_formSignal.Construction ? 1 : 0); }

    Ref<Label> _description;
    Ref<SceneObject> levelCaption; // Stands before the level while that is a bare number.
    Ref<SceneObject> upgradeArea;
    T _formSignal;
};

// The castle's level is the highest that the hero can reach.
class UICastleInfoForm : public UIInfoForm<CastleInfoFormSignal> {
private:
    // Replaces the stage's own description with a fixed one.
    void UpdateStatDescription() override { ShowStat("Max Hero level", std::to_string(building->Amount())); }
};

// These classes add nothing but the signal that opens them, which gives each building a form type
// of its own.
class UIArmoryInfoForm : public UIInfoForm<ArmoryInfoFormSignal> {};
class UIWizardInfoForm : public UIInfoForm<WizardInfoFormSignal> {};
class UIGoldmineInfoForm : public UIInfoForm<GoldmineInfoFormSignal> {};
class UILumbermillInfoForm : public UIInfoForm<LumberyardInfoFormSignal> {};
class UIQuarryInfoForm : public UIInfoForm<QuarryInfoFormSignal> {};

} // namespace UI::Meta
