/*
 * Ties a form to the signal T. The signal reaches OnSignaled, which shows the form; the start of
 * that change calls UpdateUI, which runs the two hooks for header and stat, and its end flushes
 * the layout. A derived form fills in the hooks, or overrides UpdateUI to draw everything itself.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/signals/BuildingSignals.h"
#include "meta/forms/UIBuildingFormBase.h"

namespace UI::Meta {

// A building's form that opens on the signal T, and is brought up to date whenever it does.
template <class T>
class SignaledBuildingForm : public UIBuildingFormBase {
public:
    void Describe(Fields& fields) override {
        UIBuildingFormBase::Describe(fields);
        // Optional, because a form may bring labels of its own, as the armory's and the castle's
        // main forms do.
        fields.Optional("levelTxf", levelTxf);
        fields.Optional("_statDescription", _statDescription);
        fields.Optional("_statAmount", _statAmount);
        fields.Optional("_upgradeCostTxf", _upgradeCostTxf);
    }

    Ref<Label> LevelText() const { return levelTxf; }
    Ref<Label> StatDescription() const { return _statDescription; }
    Ref<Label> StatAmount() const { return _statAmount; }
    Ref<Label> UpgradeCostTxf() const { return _upgradeCostTxf; }

protected:
    void OnCreate() override {
        UIBuildingFormBase::OnCreate();
        Listen(onVisibilityChangeBegan, [this](bool visible) {
            if (visible) {
                // False, since opening is no upgrade; the main forms use the flag to hide the
                // gains just after one.
                UpdateUI(false);
            }
        });
        Listen(onVisiblityChangeEnded, [](bool visible) {
            if (visible) {
                Layout::Flush();
            }
        });
        // Construct must have run before this, as it supplies signalBus.
        Listen(signalBus->On<T>(), [this](const T& signal) { OnSignaled(signal); });
    }

    virtual void UpdateUI(bool /*justLeveledOrUpgraded*/) {
        UpdateLevelHeader();
        UpdateStatDescription();
    }
    virtual void UpdateLevelHeader() = 0;
    virtual void UpdateStatDescription() = 0;
    // An override must store what it needs from the signal before calling this, because showing
    // the form starts the refresh.
    virtual void OnSignaled(const T& /*signal*/) { SetVisibility(true, false); }

    // A form may leave the description out, and name its stat in its layout.
    void ShowStat(std::string_view description, std::string_view amount) const {
        if (_statDescription) {
            _statDescription->SetText(description);
        }
        _statAmount->SetText(amount);
    }

private:
    Ref<Label> levelTxf;
    Ref<Label> _statDescription;
    Ref<Label> _statAmount;
    Ref<Label> _upgradeCostTxf;
};

} // namespace UI::Meta
