/*
 * Rolls the king's gift, displays it and pays it out after an advertisement. OnCreate rolls first
 * and then draws, since drawing and giving both read the same two containers: currentLoot for the
 * order, currentRolledLoot for the results. What the player sees is therefore exactly what
 * GiveLoot hands over. RoyalGiftFormSignal drives visibility: false in CompletedOffer opens the
 * form, true closes it.
 */
#include "meta/gift/UIRoyalGiftForm.h"

#include "engine/content/Fields.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/data/loot/LootTable.h"
#include "foundation/services/audio/AudioManager.h"

#include <fmt/format.h>

namespace UI::Meta {

namespace {

constexpr int BestRoll = 6;

} // namespace

void UIRoyalGiftForm::Describe(Fields& fields) {
    UIMetaForm::Describe(fields);
    fields.Required("content", content);
    fields.Required("lootTemplate", lootTemplate);
    fields.Required("adButton", adButton);
    fields.Required("lootTable", lootTable);
    fields.Required("diceTray", diceTray);
    fields.Required("diceTxf", diceTxf);
    fields.Required("giftSfx", giftSfx);
}

void UIRoyalGiftForm::Construct(Container& container) {
    container.Inject(signalBus, audioManager);
}

void UIRoyalGiftForm::OnCreate() {
    UIMetaForm::OnCreate();
    Listen(onVisibilityChangeBegan, [this](bool visible) {
        // Listening only while visible keeps the form from giving loot for an advertisement that
        // ends when it is closed.
        adListener.SetListening(visible);
        if (visible) {
            // A click disables the button, so each opening has to enable it again.
            adButton->SetInteractable(true);
        }
    });
    RollOffer();
    ShowOffer();
    Listen(adButton->onClick, [this] {
        adButton->SetInteractable(false);
        Engine::Service<Advertisements>().Show(royalGiftPlacementID);
    });
    Listen(signalBus->On<RoyalGiftFormSignal>(),
           [this](const RoyalGiftFormSignal& signal) { SetVisibility(!signal.CompletedOffer, false); });
}

void UIRoyalGiftForm::RollOffer() {
    for (LootItem* loot : Data::LootListExtensions::RollLoot(lootTable->LootTableItems(), BestRoll)) {
        // Loot drawn twice keeps its first result: emplace refuses the second, and currentLoot
        // gains no duplicate that would be shown and given again.
        if (currentRolledLoot.emplace(loot, loot->RollLoot()).second) {
            currentLoot.push_back(loot);
        }
    }
}

void UIRoyalGiftForm::ShowOffer() const {
    for (Transform* child : content->Children()) {
        // The template may itself be a child of the content, and the icons below are cloned from
        // it, so it must survive the clearing.
        if (child != &lootTemplate->GetTransform()) {
            child->Object().Destroy();
        }
    }
    int dice = 0;
    for (const LootItem* loot : currentLoot) {
        const RolledLoot& rolled = currentRolledLoot.at(loot);
        if (dynamic_cast<const PlayerInventoryDiceCurrency*>(rolled.ItemObject()) != nullptr) {
            dice += rolled.Amount();
        }
        // One icon is made per unit, while only dice add to the total. Rolls of 3 dice and 2 dice
        // give five icons and "GET 5 DICE".
        for (int i = 0; i < rolled.Amount(); ++i) {
            SceneObject& icon = lootTemplate->Object().Clone(*content);
            icon.GetComponent<Image>()->SetSprite(rolled.ItemObject()->Icon());
            icon.SetActive(true);
        }
    }
    lootTemplate->Object().SetActive(false);
    diceTxf->SetText(fmt::format("GET {0} DICE", dice));
}

void UIRoyalGiftForm::GiveLoot() {
    {
        // The block ends the transaction before the sound plays and the signal goes out.
        const Preferences::Transaction transaction;
        for (const LootItem* loot : currentLoot) {
            const RolledLoot& rolled = currentRolledLoot.at(loot);
            if (const auto* dice = dynamic_cast<const PlayerInventoryDiceCurrency*>(rolled.ItemObject())) {
                // Dice go into the tray one by one, each as a MetaDie of its own; other loot is
                // applied in one call with its whole amount.
                for (int i = 0; i < rolled.Amount(); ++i) {
                    diceTray->StoreDie(std::make_shared<MetaDie>(dice->DiceType(), *dice->DiceFaces()));
                }
            } else {
                LootItem::ApplyLoot(rolled);
            }
        }
    }
    audioManager->PlaySound(giftSfx);
    signalBus->Fire(RoyalGiftFormSignal{.CompletedOffer = true});
}

} // namespace UI::Meta
