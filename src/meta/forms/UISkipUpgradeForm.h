#pragma once

#include "engine/animation/Tween.h"
#include "meta/forms/AdvertisementListener.h"
#include "meta/forms/SignaledBuildingForm.h"

#include <optional>

namespace UI::Meta {

// Offers to finish a running upgrade at once: for an advertisement, or for free when little time remains or no
// advertisement can be had. Its building is the signal's.
class UISkipUpgradeForm : public SignaledBuildingForm<SkipUpgradeFormSignal> {
public:
    static constexpr std::string_view SkipUpgradePlacementId = "BuildingUpgradeComplete";
    static constexpr float AdButtonTimeOut = 10;

    void Describe(Fields& fields) override;
    void Close() override;

    Button* FreeButton() const { return freeButton.Get(); }
    Button* AdButton() const { return adButton.Get(); }
    // From 1 as the upgrade starts to 0 as it ends.
    float NormalizedRemainingTime() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateLevelHeader() override {}
    void UpdateStatDescription() override {}
    void OnSignaled(const SkipUpgradeFormSignal& signal) override;

    void UpdateTimer();
    void UpdateButtons();
    void ReportAndSkip(bool free);
    void Skip(bool forAdvertisement);

    Ref<Label> timeTxt;
    Ref<Image> buildingImage;
    Ref<Image> fillTimer;
    Ref<SceneObject> _buttonContainer;
    Ref<Button> adButton;
    Ref<Button> freeButton;
    Ref<SceneObject> _adSpinner;

    AdvertisementListener adListener{SkipUpgradePlacementId, [this] { ReportAndSkip(false); }};
    TimeSpan freeTreshold{};
    float _waitForAdButton = 0; // Never reset: once the player has been kept waiting, skips stay free.
    bool skipping = false;
    Tween skipSequence;
    std::optional<std::chrono::seconds> shownTime;
};

} // namespace UI::Meta
