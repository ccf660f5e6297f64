#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "foundation/services/FocusHelper.h"
#include "foundation/signals/BuildingSignals.h"

class SignalBus;

namespace UI::Meta {

inline constexpr std::string_view royalGiftPlacementID = "RoyalGift";

// Offers the king's gift to a player who has lost a battle or been away for a while.
class UIRoyalGiftButton : public Button {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    static bool AdReady();
    bool CanGiveGift() const;
    bool WasDefeated() const;
    bool WasAway() const { return focusHelper->ExitTimeSpan() > std::chrono::duration<float>(awayTimeForAd); }

private:
    void OnCreate() override;

    Task<> AppearAfterDelay();
    Task<> OnRoyalGift(RoyalGiftFormSignal signal);
    void SetOffered(bool offered);

    Ref<Animator> animator;
    float awayTimeForAd = 600; // Seconds.

    MapFetcher* mapFetcher = nullptr;
    TutorialState* tutorialState = nullptr;
    Utility::FocusHelper* focusHelper = nullptr;
    SignalBus* signalBus = nullptr;
    bool consumedDefeat = false;
};

} // namespace UI::Meta
