/*
 * Presents the first unmet objective and watches it until it is met. Initialize chooses and shows
 * it, and OnUpdate polls it and shows the checkmark. Apart from that, a die added to the tray
 * makes the tracker check the collection's targeted objective and announce a finished grand one.
 */
#include "meta/hud/UIObjectiveTracker.h"

#include "engine/animation/Tweens.h"
#include "engine/content/Fields.h"
#include "foundation/data/progress/Objectives.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/MetaSignals.h"

namespace UI::Meta::StatusBar {

namespace {

constexpr float TickTime = 0.25F;

} // namespace

void UIObjectiveTracker::Describe(Fields& fields) {
    fields.Required("objectiveCollection", objectiveCollection);
    fields.Required("objectiveDescriptionTxf", objectiveDescriptionTxf);
    fields.Required("content", content);
    fields.Required("checkmarkImg", checkmarkImg);
    fields.Required("objectiveAnimation", objectiveAnimation);
    fields.Required("newObjectiveSfx", newObjectiveSfx);
}

void UIObjectiveTracker::Construct(Container& container) {
    container.Inject(signalBus, audioManager);
}

void UIObjectiveTracker::OnCreate() {
    // Stays hidden until Initialize finds something to show.
    content->SetActive(false);
    checkmarkImg->Object().SetActive(false);
    Listen(signalBus->On<DiceAddedToTraySignal>(), [this] { OnDiceAddedToTray(); });
}

void UIObjectiveTracker::OnFirstFrame() {
    Listen(objectiveCollection->onAmountUpdated, [this] { Initialize(true); });
    // At start-up a missing or finished target leaves the panel hidden; the next amount change
    // presents what is open.
    if (const Objective* targeted = objectiveCollection->CurrentObjective();
        targeted != nullptr && !targeted->Complete()) {
        Initialize(false);
    }
}

void UIObjectiveTracker::OnUpdate() {
    if (currentObjective != nullptr && currentObjective->Complete()) {
        // Cleared so that the tick plays once and not on every later update.
        currentObjective = nullptr;
        checkmarkImg->Object().SetActive(true);
        Tweens::Scale(checkmarkImg->GetTransform(), Vec3(1), TickTime).From(Vec3(0)).SetEase(Ease::OutBounce);
    }
}

void UIObjectiveTracker::Initialize(bool animate) {
    const std::vector<Objective*>& objectives = objectiveCollection->Objectives();
    // Goes by list order, not by the targeted objective: if the first two are complete, the third
    // is shown. With all complete, the pointer becomes null and the panel is hidden.
    const auto open = std::ranges::find_if_not(objectives, &Objective::Complete);
    currentObjective = open != objectives.end() ? *open : nullptr;
    content->SetActive(currentObjective != nullptr);
    if (currentObjective == nullptr) {
        return;
    }
    // Played on the first frame too, where the animation is left out.
    audioManager->PlaySound(newObjectiveSfx);
    objectiveDescriptionTxf->SetText(currentObjective->Description());
    // Removes the tick left by the objective before.
    checkmarkImg->Object().SetActive(false);
    if (animate) {
        objectiveAnimation->Play();
    }
}

void UIObjectiveTracker::OnDiceAddedToTray() const {
    Objective* targeted = objectiveCollection->CurrentObjective();
    // An objective without completion guides counts as an ordinary one and is not announced.
    if (targeted != nullptr && targeted->Complete() && !targeted->GrandCompletion().empty()) {
        signalBus->Fire(ShowGrandObjectiveCompleteSignal{.Objective = targeted});
    }
}

} // namespace UI::Meta::StatusBar
