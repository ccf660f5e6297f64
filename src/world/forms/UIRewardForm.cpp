/*
 * Deals loot onto the cards of a popup and signals when the popup is done. The activation signal
 * reaches the form, which has its page fill the cards; a claimed card raises an event that passes
 * through the page to the form, which hides and fires the deactivated signal. The page's hasOffer
 * ties them together, since the form refuses to become visible without it.
 */
#include "world/forms/UIRewardForm.h"

#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"

namespace UI::Forms {

void UIArenaRewardPage::Describe(Fields& fields) {
    UIPage::Describe(fields);
    fields.Required("textHeader", textHeader);
    fields.Required("rewardButtons", rewardButtons);
}

void UIArenaRewardPage::OnCreate() {
    UIPage::OnCreate();
    for (const Ref<ArenaRewardButton>& card : rewardButtons) {
        Listen(card->onRewardClaimed, &UIArenaRewardPage::OnCardClaimed);
    }
}

void UIArenaRewardPage::SetRewards(const std::vector<LootTable*>& lootTables, bool isStartingReward) {
    textHeader->SetText(isStartingReward ? "CHOOSE STARTING BONUS" : "CHOOSE REWARD");

    std::vector<LootTableItem> entries;
    for (const LootTable* table : lootTables) {
        // All tables are pooled before the draw, so the cards are not tied to one table each.
        std::ranges::copy(table->LootTableItems(), std::back_inserter(entries));
    }
    const std::vector<LootItem*> loot =
        Data::LootListExtensions::RandomizeLoot(entries, static_cast<int>(rewardButtons.size()));
    for (std::size_t i = 0; i < rewardButtons.size(); ++i) {
        // The draw may return fewer items than there are cards. With three cards and two items,
        // the third card is deactivated.
        if (i < loot.size()) {
            rewardButtons[i]->SetContent(*loot[i]);
        } else {
            rewardButtons[i]->Deactivate();
        }
    }
    hasOffer = !loot.empty();
}

void UIArenaRewardPage::OnCardClaimed() {
    // Cleared before the event is raised, so that a form put back by the menu stays hidden.
    // Withdrawing every card, not just the claimed one, limits a deal to one reward.
    hasOffer = false;
    for (const Ref<ArenaRewardButton>& card : rewardButtons) {
        card->Withdraw();
    }
    onRewardClaimed.Raise();
}

void UIRewardForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("rewardPage", rewardPage);
}

void UIRewardForm::Construct(Container& container) {
    container.Inject(signalBus);
}

void UIRewardForm::OnCreate() {
    UIForm::OnCreate();
    Listen(signalBus->On<UIRewardPopupActivatedSignal>(), &UIRewardForm::OnShowRewardPopup);
    Listen(rewardPage->onRewardClaimed, &UIRewardForm::OnRewardClaimed);
}

void UIRewardForm::OnShowRewardPopup(const UIRewardPopupActivatedSignal& signal) {
    // Has to run before SetVisibility, which reads the offer it sets. An empty offer still fires
    // the deactivated signal, so a listener waiting for the end of the popup gets it either way.
    rewardPage->SetRewards(signal.LootTable, signal.isStartingReward);
    if (rewardPage->HasOffer()) {
        SetVisibility(true, false);
        SetActivePage(rewardPage.Get());
    } else {
        signalBus->Fire<UIRewardPopupDeactivatedSignal>();
    }
}

void UIRewardForm::OnRewardClaimed() {
    SetVisibility(false, false);
    signalBus->Fire<UIRewardPopupDeactivatedSignal>();
}

} // namespace UI::Forms
