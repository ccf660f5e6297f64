#pragma once

#include "foundation/signals/ProjectSignals.h"
#include "ui-framework/UIForm.h"
#include "world/forms/ArenaRewardButton.h"

class Label;
class SignalBus;

namespace UI::Forms {

// Deals a few cards from loot tables, of which one can be claimed.
class UIArenaRewardPage : public Orrelin::UI::UIPage {
public:
    void Describe(Fields& fields) override;

    void SetRewards(const std::vector<LootTable*>& lootTables, bool isStartingReward);
    bool HasOffer() const { return hasOffer; }

    Event<> onRewardClaimed;

private:
    void OnCreate() override;
    void OnCardClaimed();

    Ref<Label> textHeader;
    std::vector<Ref<ArenaRewardButton>> rewardButtons;
    bool hasOffer = false;
};

// The reward popup. It closes when a card is claimed, or at once if there is none to offer.
class UIRewardForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // The menu puts back whatever it found on the screen, which may have been a popup on its way out.
    void SetVisibility(bool visible, bool immediate) override {
        UIForm::SetVisibility(visible && rewardPage->HasOffer(), immediate);
    }

private:
    void OnCreate() override;
    void OnShowRewardPopup(const UIRewardPopupActivatedSignal& signal);
    void OnRewardClaimed();

    Ref<UIArenaRewardPage> rewardPage;
    SignalBus* signalBus = nullptr;
};

} // namespace UI::Forms
