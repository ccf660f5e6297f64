/*
 * Turns a click on a building's button into a signal asking for a form. The base holds the
 * building, the template above it builds and fires the signal, and the info variant adds a
 * construction flag. The signal is built on the first click and reused after that, so the building
 * and the flag must be set before then.
 */
#pragma once

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/controls/Button.h"
#include "foundation/signals/BuildingSignals.h"

namespace UI::Meta {

// A button of a building's overlay.
class BuildingFormButtonBase : public Button {
public:
    ScriptableBuilding* Building() const { return building; }
    void SetBuilding(ScriptableBuilding* value) { building = value; }

protected:
    BuildingFormButtonBase() = default;

private:
    // Not owned, and null until SetBuilding is called.
    ScriptableBuilding* building = nullptr;
};

// Asks for a form by firing its signal.
template <class Signal>
class BuildingFormButton : public BuildingFormButtonBase {
public:
    void Construct(Container& container) override { container.Inject(signalBus); }

protected:
    // Needs a signal type that can be initialised with a Building member; override it to fill in
    // more.
    virtual Signal MakeSignal() const { return {.Building = Building()}; }

private:
    void OnCreate() override {
        Listen(onClick, [this] {
            // Built here and not in OnCreate, which leaves time for the building to be assigned
            // after creation. Later calls to SetBuilding do not alter a signal already kept.
            if (!cachedSignal) {
                cachedSignal = MakeSignal();
            }
            signalBus->Fire(*cachedSignal);
        });
    }

    SignalBus* signalBus = nullptr;
    // Empty until the first click.
    std::optional<Signal> cachedSignal;
};

// Asks for an info form, which for a build button opens in its construction mode.
template <class Signal>
class InfoFormButton : public BuildingFormButton<Signal> {
public:
    bool Construction() const { return construction; }
    // Takes effect only before the first click, as the flag is copied into the kept signal.
    void SetConstruction(bool value) { construction = value; }

private:
    // The base depends on the template argument, so Building is found only through this.
    Signal MakeSignal() const override { return {.Building = this->Building(), .Construction = construction}; }

    // Stays false for a plain info button; the ring sets it on its build button.
    bool construction = false;
};

// The classes from here on add no code. Each gives one signal a button type of its own, which the
// rings take as template arguments.
class CastleInfoButton : public InfoFormButton<CastleInfoFormSignal> {};
class CastleUpgradeButton : public BuildingFormButton<CastleUpgradeFormSignal> {};
class CastleMainButton : public BuildingFormButton<CastleMainFormSignal> {};
class ArmoryInfoButton : public InfoFormButton<ArmoryInfoFormSignal> {};
class ArmoryUpgradeButton : public BuildingFormButton<ArmoryUpgradeFormSignal> {};
class ArmoryMainButton : public BuildingFormButton<ArmoryMainFormSignal> {};
class WizardInfoButton : public InfoFormButton<WizardInfoFormSignal> {};
class WizardUpgradeButton : public BuildingFormButton<WizardUpgradeFormSignal> {};
class WizardSpellButton : public BuildingFormButton<WizardSpellFormSignal> {};
class GoldmineInfoButton : public InfoFormButton<GoldmineInfoFormSignal> {};
class GoldmineUpgradeButton : public BuildingFormButton<GoldmineUpgradeFormSignal> {};
// Fires the signal named after the lumberyard, as does the upgrade button below.
class LumbermillInfoButton : public InfoFormButton<LumberyardInfoFormSignal> {};
class LumberyardUpgradeButton : public BuildingFormButton<LumberyardUpgradeFormSignal> {};
class QuarryInfoButton : public InfoFormButton<QuarryInfoFormSignal> {};
class QuarryUpgradeButton : public BuildingFormButton<QuarryUpgradeFormSignal> {};
class SkipUpgradeButton : public BuildingFormButton<SkipUpgradeFormSignal> {};

} // namespace UI::Meta
