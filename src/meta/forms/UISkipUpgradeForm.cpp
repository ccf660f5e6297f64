/*
 * Shows the time left on a building's upgrade and lets the player skip it, by an advertisement or
 * for free. OnSignaled takes the building, and OnUpdate then refreshes the timer and buttons each
 * time until the upgrade ends or a skip begins. ReportAndSkip announces the skip and starts the
 * closing animation, whose last step is Close. A null building means that the form is idle, and
 * skipping means that the animation has taken over.
 */
#include "meta/forms/UISkipUpgradeForm.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/services/RemoteSettings.h"
#include "foundation/data/buildings/BuildingStage.h"
#include "meta/overlays/RemainingTime.h"

#include <algorithm>

namespace UI::Meta {

namespace {

constexpr float CloseDelay = 1;

} // namespace

void UISkipUpgradeForm::Describe(Fields& fields) {
    SignaledBuildingForm::Describe(fields);
    fields.Required("timeTxt", timeTxt);
    fields.Required("buildingImage", buildingImage);
    fields.Required("fillTimer", fillTimer);
    fields.Required("_buttonContainer", _buttonContainer);
    fields.Required("adButton", adButton);
    fields.Required("freeButton", freeButton);
    fields.Required("_adSpinner", _adSpinner);
}

void UISkipUpgradeForm::Close() {
    // Closing by hand during the animation must also stop its pending Close, which could otherwise
    // shut the form after it was opened again.
    skipSequence.Kill();
    // From here on OnUpdate and ReportAndSkip do nothing until the next signal.
    building = nullptr;
    skipping = false;
    SignaledBuildingForm::Close();
}

float UISkipUpgradeForm::NormalizedRemainingTime() const {
    const std::chrono::duration<float> total = building->CurrentBuildingStage()->UpgradeTime();
    // With 30 of 120 seconds left this gives 0.25. A stage that takes no time gives 0 instead of a
    // division by zero.
    return total.count() > 0 ? std::clamp(building->RemainingTime() / total, 0.0F, 1.0F) : 0;
}

void UISkipUpgradeForm::OnCreate() {
    SignaledBuildingForm::OnCreate();
    // This only shows the advertisement; the upgrade time is untouched until ReportAndSkip runs.
    Listen(adButton->onClick, [this] { Skip(true); });
    Listen(freeButton->onClick, [this] { ReportAndSkip(true); });
    Listen(onVisibilityChangeBegan, [this](bool visible) { adListener.SetListening(visible); });
}

void UISkipUpgradeForm::OnUpdate() {
    // During a skip the building may already be done, and closing here would cut the animation
    // short.
    if (skipping || building == nullptr) {
        return;
    }
    if (building->InProgress()) {
        UpdateTimer();
        UpdateButtons();
    } else {
        Close();
    }
}

void UISkipUpgradeForm::OnSignaled(const SkipUpgradeFormSignal& signal) {
    const auto& settings = Engine::Service<RemoteSettings>();
    // Both settings add up: 1 minute and 30 seconds make the skip free below 90 seconds.
    freeTreshold = std::chrono::minutes(settings.GetInt("freeMinutesTreshold")) +
                   std::chrono::seconds(settings.GetInt("freeSecondsTreshold"));
    // Set before the base class shows the form, so that the building is there for whatever opening
    // triggers.
    building = signal.Building;
    buildingImage->SetSprite(building->Image());
    // An earlier skip left the buttons hidden.
    _buttonContainer->SetActive(true);
    // Forces the text to be written again, even if the last building had the same time left.
    shownTime.reset();
    SignaledBuildingForm::OnSignaled(signal);
    UpdateTimer();
    UpdateButtons();
}

void UISkipUpgradeForm::UpdateTimer() {
    const auto remaining = std::chrono::floor<std::chrono::seconds>(building->RemainingTime());
    // The label changes only when the whole second does, while the bar below moves on each call.
    if (std::exchange(shownTime, remaining) != remaining) {
        timeTxt->SetText(FormatRemainingTime(remaining));
    }
    RectTransform& fill = fillTimer->GetRectTransform();
    fill.SetSize({(1 - NormalizedRemainingTime()) * fill.ParentRect()->Size().x, fill.Size().y});
}

void UISkipUpgradeForm::UpdateButtons() {
    const PlacementState state = Engine::Service<Advertisements>().State(SkipUpgradePlacementId);
    const bool almostDone = building->RemainingTime() < freeTreshold;
    if (!almostDone && state != PlacementState::Ready) {
        // Waiting adds up the time, and any other state that is not ready goes straight to the
        // limit, so the free button appears at once. While an advertisement is ready the count
        // stands still.
        _waitForAdButton = state == PlacementState::Waiting ? _waitForAdButton + Time::Delta() : AdButtonTimeOut;
    }
    // Once the limit is reached the free button stays, even if an advertisement becomes ready
    // afterwards.
    const bool free = almostDone || _waitForAdButton >= AdButtonTimeOut;
    freeButton->Object().SetActive(free);
    adButton->Object().SetActive(!free && state == PlacementState::Ready);
    _adSpinner->SetActive(!free && state == PlacementState::Waiting);
}

void UISkipUpgradeForm::ReportAndSkip(bool free) {
    // An advertisement can finish after the form was closed or a skip has begun; the guard
    // prevents a second report.
    if (building != nullptr && !skipping) {
        signalBus->Fire(SkipBuildingUpgradeSignal{.Building = building, .Free = free});
        Skip(false);
    }
}

void UISkipUpgradeForm::Skip(bool forAdvertisement) {
    if (forAdvertisement) {
        Engine::Service<Advertisements>().Show(SkipUpgradePlacementId);
        return;
    }
    _buttonContainer->SetActive(false);
    // Set before the time is skipped, so that OnUpdate does not close the form as soon as the
    // building is done.
    skipping = true;
    skipSequence = Sequence(*this)
                       .Append(Tweens::SizeDelta(fillTimer->GetRectTransform(), Vec2(0), NormalizedRemainingTime())
                                   .SetEase(Ease::InBack))
                       .AppendInterval(CloseDelay)
                       .AppendCallback([this] { Close(); });
    timeTxt->SetText("");
    building->SkipUpgradeTime();
}

} // namespace UI::Meta
