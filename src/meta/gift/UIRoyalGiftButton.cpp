/*
 * Decides when the royal gift button shows itself and when it withdraws. The check runs after
 * creation and again whenever the application is entered, each time following a short delay. A
 * click fires RoyalGiftFormSignal with CompletedOffer false; the same signal with true comes back
 * once the gift is handed over, and the button then stops taking input and plays its hiding
 * animation.
 */
#include "meta/gift/UIRoyalGiftButton.h"

#include "engine/content/Fields.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/services/Advertisements.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/data/progress/TutorialState.h"
#include "world/events/MapEventData.h"
#include "world/map/MapFetcher.h"

namespace UI::Meta {

namespace {

constexpr float AppearDelay = 3;
constexpr float HideDelay = 0.5F;

} // namespace

void UIRoyalGiftButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Required("animator", animator);
    fields.Optional("awayTimeForAd", awayTimeForAd);
}

void UIRoyalGiftButton::Construct(Container& container) {
    container.Inject(mapFetcher, tutorialState, focusHelper, signalBus);
}

bool UIRoyalGiftButton::AdReady() {
    return Engine::Service<Advertisements>().State(royalGiftPlacementID) == PlacementState::Ready;
}

bool UIRoyalGiftButton::CanGiveGift() const {
    return tutorialState->IsComplete(ETutorialStep::All) && AdReady();
}

bool UIRoyalGiftButton::WasDefeated() const {
    // A current event that is not completed counts as a defeat, but only until the button has
    // appeared once, for whatever reason.
    return !consumedDefeat && mapFetcher->CurrentEvent() != nullptr && !mapFetcher->CurrentEvent()->Completed();
}

void UIRoyalGiftButton::OnCreate() {
    Object().SetActive(false);
    Start(AppearAfterDelay());
    Listen(focusHelper->OnApplicationEntered, &UIRoyalGiftButton::AppearAfterDelay);
    Listen(onClick, [this] { signalBus->Fire(RoyalGiftFormSignal{.CompletedOffer = false}); });
    Listen(signalBus->On<RoyalGiftFormSignal>(), &UIRoyalGiftButton::OnRoyalGift);
}

Task<> UIRoyalGiftButton::AppearAfterDelay() {
    co_await Delay(AppearDelay);
    // The conditions are read after the wait, so an advertisement that becomes ready during it
    // still counts. With the default of 600 seconds, 601 seconds away is enough and exactly 600 is
    // not.
    if (CanGiveGift() && (WasDefeated() || WasAway())) {
        Object().SetActive(true);
        consumedDefeat = true;
        SetOffered(true);
        animator->SetTrigger("Appear");
    }
}

Task<> UIRoyalGiftButton::OnRoyalGift(RoyalGiftFormSignal signal) {
    if (signal.CompletedOffer) {
        // Input goes off before the wait, so the button cannot be pressed during the half second
        // before it hides.
        SetOffered(false);
        focusHelper->ResetExitTime();
        co_await Delay(HideDelay);
        animator->SetTrigger("Hide");
    }
}

void UIRoyalGiftButton::SetOffered(bool offered) {
    SetInteractable(offered);
    // The canvas group is optional; without one only the button's own state changes.
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->SetInteractable(offered);
        group->SetBlocksRaycasts(offered);
    }
}

} // namespace UI::Meta
