/*
 * Holds what the building forms share: finding a stage, paying, starting an upgrade and refusing
 * one with floating text and a sound. StartUpgrade is the common path for buildings, while the
 * armory's and castle's main forms do their own checks and use Pay and Refuse directly.
 */
#include "meta/forms/UIBuildingFormBase.h"

#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "foundation/data/buildings/BuildingStage.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/BuildingSignals.h"
#include "meta/forms/RequirementsExtensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace UI::Meta {

void UIBuildingFormBase::Describe(Fields& fields) {
    UIMetaForm::Describe(fields);
    // Optional, as a form can also get its building from a signal, like UISkipUpgradeForm.
    fields.Optional("building", building);
    fields.Optional("upgradeButton", upgradeButton);
    fields.Optional("refusalSfx", refusalSfx);
}

void UIBuildingFormBase::Construct(Container& container) {
    container.Inject(signalBus, floatingTextFactory, audioManager);
}

std::string UIBuildingFormBase::StatText(int value, int gain) {
    // A gain of zero or less is left out, which callers use to hide it.
    return gain > 0 ? fmt::format("{0}<color=green>+{1}", value, gain) : std::to_string(value);
}

// Does not check that the player can afford the costs; the caller must do so first.
void UIBuildingFormBase::Pay(const std::vector<UpgradeRequirement>& costs) {
    for (const UpgradeRequirement& cost : costs) {
        if (cost.ItemObject() != nullptr) {
            cost.ItemObject()->AddAmount(-cost.Amount());
        }
    }
}

const BuildingStage& UIBuildingFormBase::Stage(int index) const {
    const auto& stages = building->BuildingStages();
    // With three stages, index -1 gives stage 0 and index 3 gives stage 2. There must be at least
    // one stage.
    return *stages[std::clamp(index, 0, static_cast<int>(stages.size()) - 1)];
}

bool UIBuildingFormBase::StartUpgrade() {
    const int before = building->Amount();
    if (building->UpgradePossible()) {
        building->Upgrade();
    }
    // Only a risen amount counts as success. The building is still read after Close, so a form
    // that uses this method must not clear it there.
    if (building->Amount() > before) {
        Close();
        signalBus->Fire(SetBuildingLevelSignal{.Building = building, .Level = building->Amount()});
        return true;
    }
    if (!building->CanUpgrade()) {
        Refuse(FullyUpgraded);
    } else if (building->FillsRequirements()) {
        Refuse(NotEnoughResources);
    } else {
        Refuse(RequirementsExtensions::GetRequirements(building->Requirements()));
    }
    return false;
}

void UIBuildingFormBase::Refuse(std::string_view reason) const {
    // The text appears at the upgrade button, so a form without one must not call this.
    floatingTextFactory->Create(std::string(reason), upgradeButton->GetRectTransform(), Vec3(0), false);
    PlaySound(refusalSfx);
}

void UIBuildingFormBase::PlaySound(const AudioReference* sound) const {
    if (sound != nullptr) {
        audioManager->PlaySound(sound);
    }
}

} // namespace UI::Meta
