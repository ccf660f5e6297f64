/*
 * Fills one reward card from a loot item and pays it out when its button is clicked. SetContent
 * rolls the loot and stores it in rolledLoot, ClaimReward pays that stored roll and raises
 * onRewardClaimed, and Withdraw empties it. Whether rolledLoot holds a value therefore decides if
 * the card can still pay.
 */
#include "world/forms/ArenaRewardButton.h"

#include "engine/content/Fields.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/hero/Spells.h"

namespace UI::Forms {

void ArenaRewardButton::Describe(Fields& fields) {
    fields.Required("typeText", typeText);
    fields.Required("titleText", titleText);
    fields.Required("descriptionText", descriptionText);
    fields.Required("button", button);
    fields.Required("imageIcon", imageIcon);
    fields.Required("imageBanner", imageBanner);
    fields.Required("spriteBannerUpgrade", spriteBannerUpgrade);
    fields.Required("spriteBannerPower", spriteBannerPower);
    fields.Required("colorUpgrade", colorUpgrade);
    fields.Required("colorPower", colorPower);
}

void ArenaRewardButton::OnCreate() {
    Listen(button->onClick, &ArenaRewardButton::ClaimReward);
}

void ArenaRewardButton::SetContent(const LootItem& item) {
    Object().SetActive(true);
    lootItem = &item;
    rolledLoot = lootItem->RollLoot();

    const PlayerInventoryItemObject& prize = *lootItem->InventoryItemObject();
    // The cast gives null for any prize that is not an active spell. That one result picks the
    // caption, title colour and banner, and only a power gets the line with its mana cost.
    const auto* power = dynamic_cast<const ActiveSpellInventoryItemObject*>(&prize);
    typeText->SetText(power != nullptr ? "POWER" : "UPGRADE");
    titleText->SetText(prize.DisplayName());
    titleText->SetColor(power != nullptr ? colorPower : colorUpgrade);
    descriptionText->SetText(
        (power != nullptr ? fmt::format("<i>Activation cost: {} mana</i><br>", power->Cost()) : "") +
        prize.Description());
    imageIcon->SetSprite(prize.Icon());
    imageBanner->SetSprite(power != nullptr ? spriteBannerPower : spriteBannerUpgrade);
    button->SetInteractable(true);
}

void ArenaRewardButton::Withdraw() {
    rolledLoot.reset();
    button->SetInteractable(false);
}

void ArenaRewardButton::ClaimReward() {
    // Works on a copy, since Withdraw empties rolledLoot before the loot is applied. Withdrawing
    // first means that a second click, or a listener that leads back here, finds nothing left to
    // pay.
    if (const std::optional<RolledLoot> claimed = rolledLoot) {
        // If the claim ends the event, the two are saved together.
        const Preferences::Transaction transaction;
        Withdraw();
        LootItem::ApplyLoot(*claimed);
        onRewardClaimed.Raise(*claimed);
    }
}

} // namespace UI::Forms
