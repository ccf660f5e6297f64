/*
 * Shows the outcome of the map's current event and announces when the player has claimed it. The
 * same signal is fired by the claim button and, when there is no event, straight from creation, so
 * listeners needn't tell the cases apart.
 */
#include "meta/screens/UIBattleSpoilsForm.h"

#include "engine/content/Fields.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/signals/MetaSignals.h"
#include "world/events/ABattleEventData.h"
#include "world/map/MapFetcher.h"

#include <fmt/format.h>

namespace UI::Meta {

void UIBattleSpoilsForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("victoryHeader", victoryHeader);
    fields.Required("defeatHeader", defeatHeader);
    fields.Required("diceLootTemplate", diceLootTemplate);
    fields.Required("diceLootParent", diceLootParent);
    fields.Required("xpText", xpText);
    fields.Required("claimButton", claimButton);
}

void UIBattleSpoilsForm::Construct(Container& container) {
    container.Inject(mapFetcher, signalBus);
}

void UIBattleSpoilsForm::OnCreate() {
    UIForm::OnCreate();
    Listen(claimButton->onClick, &UIBattleSpoilsForm::ClickedClaim);

    const MapEventData* event = mapFetcher->CurrentEvent().get();
    if (event == nullptr) {
        // Nothing to show, so the form hides at once and counts as claimed. The return matters,
        // because the code below reads the event.
        SetVisibility(false, true);
        signalBus->Fire<OnBattleSpoilsClaimedSignal>();
        return;
    }
    victoryHeader->SetActive(event->Completed());
    defeatHeader->SetActive(!event->Completed());
    // An event that isn't a battle gets its header but no dice, and the XP text is left as it was.
    if (const auto* battle = dynamic_cast<const ABattleEventData*>(event)) {
        ShowSpoils(*battle);
    }
}

void UIBattleSpoilsForm::ShowSpoils(const ABattleEventData& battle) const {
    // value_or yields a vector of its own that lives as long as the loop, and an empty one when no
    // loot was dropped.
    for (const RolledLoot& loot : battle.DroppedLoot().value_or(std::vector<RolledLoot>())) {
        if (dynamic_cast<const PlayerInventoryDiceCurrency*>(loot.ItemObject()) != nullptr) {
            // One picture per die, so an amount of 3 adds three. Loot of other kinds is skipped.
            for (int i = 0; i < loot.Amount(); ++i) {
                diceLootTemplate.Instantiate(*diceLootParent).SetSprite(loot.ItemObject()->Icon());
            }
        }
    }
    xpText->SetText(fmt::format("+{0} HERO XP", battle.ExperienceGained()));
}

void UIBattleSpoilsForm::ClickedClaim() {
    signalBus->Fire<OnBattleSpoilsClaimedSignal>();
    SetVisibility(false, false);
}

} // namespace UI::Meta
