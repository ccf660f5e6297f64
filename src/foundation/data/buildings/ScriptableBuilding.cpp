/*
 * Runs a building's upgrades from two saved numbers, the amount of stages started and the
 * completion time; level, progress and the next stage are worked out from them on each call.
 * Upgrade pays the next stage's costs, sets the time and raises the amount, after which the clock
 * alone ends the upgrade. UpgradeWasInProgress stays true past that end, until ConsumeUpgrade
 * writes -1.
 */
#include "foundation/data/buildings/ScriptableBuilding.h"

#include "engine/content/Fields.h"
#include "engine/core/Engine.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteField.h"
#include "foundation/data/buildings/BuildingStage.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/services/UnixTime.h"
#include "foundation/services/audio/AudioReference.h"
#include "meta/overlays/UIBuildingAction.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace Data {

namespace {

// A clock that is set back lengthens an upgrade. Set back by more than this, perhaps by years, it ends it.
constexpr std::chrono::hours LongestClockCorrection{2};

// The requirements of a stage whose item is a Kind. A view, as the village asks for them every frame.
template <class Kind>
auto OfKind(const BuildingStage* stage) {
    // A null stage gives an empty view, so callers can pass NextStage() unchecked. Entries without
    // an item drop out too, as the cast of null is null. The view borrows the stage's own list.
    return (stage != nullptr ? std::span(stage->Requirements()) : std::span<const UpgradeRequirement>()) |
           std::views::filter(
               [](const UpgradeRequirement& entry) { return dynamic_cast<Kind*>(entry.ItemObject()) != nullptr; });
}

} // namespace

void ScriptableBuilding::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
    fields.Optional("image", image);
    fields.Optional("acceptableDice", acceptableDice);
    fields.Optional("resourceProduction", resourceProduction);
    fields.Optional("spriteReceptacle", spriteReceptacle);
    fields.Optional("buildingUITemplate", buildingUITemplate);
    // Required, like the stages below, because the timing methods use both with no fallback.
    fields.Required("progressCompletionTime", progressCompletionTime);
    fields.Required("buildingStages", buildingStages);
    fields.Optional("requirePermit", requirePermit);
    fields.Optional("primaryAudioDieActivation", primaryAudioDieActivation);
    fields.Optional("secondaryAudioDieActivation", secondaryAudioDieActivation);
    fields.Optional("_buildingAppearSound", _buildingAppearSound);
    fields.Optional("_buildingUpgradeCompleteSound", _buildingUpgradeCompleteSound);
    fields.Optional("upgradeLoop", upgradeLoop);
    fields.Optional("_buildingAnimations", _buildingAnimations);
}

void ScriptableBuilding::OnValidate(Validation& validation) {
    validation.Check(!buildingStages.empty(), "a building needs at least one stage");
    // Upgrade stops at MaxAmount and NextStage at the end of the list, so the two limits have to
    // agree.
    validation.Check(AuthoredMaxAmount() == std::ssize(buildingStages),
                     "a building's maximum must equal its number of stages");
}

// Zero or less means that no upgrade runs. For a 10 minute stage, 2 h 5 min left is still
// believed, while 3 h left is over the 2 h 10 min limit and counts as ended.
TimeSpan ScriptableBuilding::RemainingTime() const {
    const TimeSpan remaining = Utility::ConvertFromUnixTimestamp(progressCompletionTime->Amount()) - Time::UtcNow();
    // Most buildings run no upgrade, and then there is no stage to look up: no stage takes less than no time.
    if (remaining <= TimeSpan(0)) {
        return remaining;
    }
    return remaining <= CurrentBuildingStage()->UpgradeTime() + LongestClockCorrection ? remaining : TimeSpan(0);
}

int ScriptableBuilding::Level() const {
    // With three stages started the level is 2 while the timer runs and 3 afterwards. The floor
    // keeps an amount of 0 from giving -1 when a completion time still lies ahead.
    return std::max(0, StagesStarted() - (InProgress() ? 1 : 0));
}

BuildingStage* ScriptableBuilding::CurrentBuildingStage() const {
    // Amounts 0 and 1 both give the first stage; amount 3 gives index 2.
    return buildingStages.at(std::max(0, StagesStarted() - 1));
}

std::vector<UpgradeRequirement> ScriptableBuilding::Requirements() const {
    auto prerequisites = OfKind<ScriptableBuilding>(NextStage());
    return {prerequisites.begin(), prerequisites.end()};
}

std::vector<UpgradeRequirement> ScriptableBuilding::Costs() const {
    auto costs = OfKind<PlayerInventoryCurrencyObject>(NextStage());
    return {costs.begin(), costs.end()};
}

bool ScriptableBuilding::FillsRequirements() const {
    // CanUpgrade has to be asked first: past the last stage the view is empty, and all_of would be
    // true for it.
    return CanUpgrade() && std::ranges::all_of(OfKind<ScriptableBuilding>(NextStage()), &UpgradeRequirement::Complete);
}

bool ScriptableBuilding::CanAffordUpgrade() const {
    return CanUpgrade() &&
           std::ranges::all_of(OfKind<PlayerInventoryCurrencyObject>(NextStage()), &UpgradeRequirement::Complete);
}

bool ScriptableBuilding::UpgradePossible() const {
    // The permit matters only for the construction, when no stage has been started; later upgrades
    // skip it.
    return (StagesStarted() != 0 || !requirePermit || allowedToBuild) && FillsRequirements() && CanAffordUpgrade();
}

void ScriptableBuilding::Upgrade() {
    const BuildingStage* stage = NextStage();
    // Nothing is paid unless every requirement is met, so a refused upgrade changes nothing. The
    // null test comes first because the stage is read in the last one.
    if (stage == nullptr || StagesStarted() == MaxAmount() || !UpgradeRequirement::AllComplete(stage->Requirements())) {
        return;
    }
    const Preferences::Transaction transaction;
    // Costs looks up the next stage by the amount, so paying has to come before the amount is
    // raised, or the following stage's price would be taken.
    for (const UpgradeRequirement& cost : Costs()) {
        cost.ItemObject()->AddAmount(-cost.Amount());
    }
    progressCompletionTime->SetAmount(Utility::ConvertToUnixTimestamp(Time::UtcNow() + stage->UpgradeTime()));
    // Raised after the timer is set; the other way round, Level would briefly count the new stage
    // as finished.
    SetAmount(StagesStarted() + 1);
}

void ScriptableBuilding::SkipUpgradeTime() {
    // A site that is shown the end at once marks the upgrade as consumed, and a kill finds both or neither.
    const Preferences::Transaction transaction;
    // The present time, not -1, so that UpgradeWasInProgress still holds and the end can be shown.
    progressCompletionTime->SetAmount(Utility::ConvertToUnixTimestamp(Time::UtcNow()));
    SendUpdateEvent();
}

std::vector<Subscription>
ScriptableBuilding::SubscribeToRequirementsChanges(const std::function<void(int, int)>& handler) const {
    std::vector<Subscription> subscriptions;
    // Every item is of this kind, so the filter only leaves out entries without one. The stage is
    // looked up once: after an upgrade starts, the old subscriptions still follow the previous
    // stage's items and have to be made anew.
    for (const UpgradeRequirement& requirement : OfKind<PlayerInventoryItemObject>(NextStage())) {
        subscriptions.push_back(requirement.ItemObject()->onAmountUpdated.Subscribe(handler));
    }
    return subscriptions;
}

bool ScriptableBuilding::HasUnSeenElements() const {
    // Read from the preferences on the first call and then kept; the setter updates both, so they
    // stay in step.
    if (!hasUnSeenElements) {
        hasUnSeenElements = Engine::Service<Preferences>().GetInt(UnSeenElementsKey()) == 1;
    }
    return *hasUnSeenElements;
}

void ScriptableBuilding::SetHasUnSeenElements(bool value) {
    Engine::Service<Preferences>().SetInt(UnSeenElementsKey(), value ? 1 : 0);
    hasUnSeenElements = value;
}

int ScriptableBuilding::StagesStarted() const {
    // With five stages, a saved 7 counts as 5 and a saved -1 as 0, which keeps the lookups by
    // index in range.
    return std::clamp(Amount(), 0, static_cast<int>(buildingStages.size()));
}

BuildingStage* ScriptableBuilding::NextStage() const {
    // The amount is also the index of the next stage: after two started, index 2 is the third.
    // Null once all are started.
    const int next = StagesStarted();
    return next < std::ssize(buildingStages) ? buildingStages[next] : nullptr;
}

} // namespace Data
