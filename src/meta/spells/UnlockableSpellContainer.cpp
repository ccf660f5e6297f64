/*
 * Draws a spell's card and carries out its tap. Set stores what the card works with and subscribes
 * to the spell; OnEnable and OnDisable start and stop the watch on the currency. Changes arrive
 * through Refresh, which redraws the card from the spell, the price and the tower, or through
 * RefreshIfChanged, which first compares them with what was last drawn. A tap goes to
 * SetSpellActive, which passes a locked spell on to Unlock and turns down what cannot be done
 * through Refuse.
 */
#include "meta/spells/UnlockableSpellContainer.h"

#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/BuildingSignals.h"

#include <fmt/format.h>

#include <algorithm>

namespace UI::Meta {

void UnlockableSpellContainer::Describe(Fields& fields) {
    fields.Required("iconImg", iconImg);
    fields.Required("button", button);
    fields.Required("title", title);
    fields.Required("description", description);
    fields.Required("cost", cost);
    fields.Required("lockedText", lockedText);
    fields.Required("manaCost", manaCost);
    fields.Required("costOrbs", costOrbs);
    fields.Required("unlockAction", unlockAction);
    fields.Required("equipAction", equipAction);
    fields.Required("equippedAction", equippedAction);
    fields.Required("lockedAction", lockedAction);
    fields.Required("unlockParticles", unlockParticles);
    fields.Required("unlockSfx", unlockSfx);
    fields.Required("equipSfx", equipSfx);
    fields.Required("refusalSfx", refusalSfx);
}

void UnlockableSpellContainer::Construct(Container& container) {
    container.Inject(audioManager);
}

void UnlockableSpellContainer::Set(SignalBus& bus, SpellInventoryItemObjectBase& newSpell,
                                   const ScriptableBuilding& tower, const SpellInventoryObjectCollection& collection,
                                   Core::Abilities::UIFloatingText::Factory& texts) {
    // The pointers are stored before anything else, as TowerRequirement, WatchPrice and Refresh
    // below read them without a check.
    signalBus = &bus;
    spell = &newSpell;
    mageTower = &tower;
    spellCollection = &collection;
    floatingTextFactory = &texts;

    title->SetText(spell->DisplayName());
    description->SetText(spell->Description());
    iconImg->SetSprite(spell->Icon());
    lockedText->SetText(TowerRequirement());
    // A spell of another type has no mana cost to show, so the cast gives null and the whole group
    // is hidden.
    const auto* power = dynamic_cast<const ActiveSpellInventoryItemObject*>(spell);
    manaCost->SetActive(power != nullptr);
    for (int i = 0; i < std::ssize(costOrbs); ++i) {
        // A cost of 2 lights orbs 0 and 1. A cost above the number of orbs simply lights them all.
        costOrbs[i]->SetActive(power != nullptr && i < power->Cost());
    }

    Listen(button->onClick, &UnlockableSpellContainer::SetSpellActive);
    subscriptions.push_back(Subscribe(spell->onAmountUpdated, &UnlockableSpellContainer::Refresh));
    // A card that was enabled before it had a spell skipped the work in OnEnable, so the watch
    // starts here. A card that is still disabled gets it from OnEnable later.
    if (IsActiveAndEnabled()) {
        WatchPrice();
    }
    Refresh();
}

void UnlockableSpellContainer::OnEnable() {
    // The component may be enabled before Set has given it a spell, and then there is nothing to
    // watch or draw.
    if (spell != nullptr) {
        WatchPrice();
        Refresh();
    }
}

void UnlockableSpellContainer::WatchPrice() {
    // Buying one spell may put the price of its neighbours out of reach. A card out of sight is brought up to date when
    // it is shown, so it listens to the purse only while it is, and a shower of coins in the village asks nothing of
    // the closed book.
    if (PlayerInventoryItemObject* currency = spell->UnlockCost().ItemObject()) {
        // Assigning replaces the former subscription, so enabling the card again leaves one watch
        // and not two. A price without a currency item needs none.
        priceChanges = Subscribe(currency->onAmountUpdated, &UnlockableSpellContainer::RefreshIfChanged);
    }
}

void UnlockableSpellContainer::Refresh() {
    // Both values are remembered for RefreshIfChanged, so they have to be taken on every redraw.
    // The card does not subscribe to the tower: a new level shows at the next redraw, for instance
    // when the card is enabled.
    shownTowerTooLow = TowerTooLow();
    shownAffordable = spell->UnlockCost().Complete();
    lockedAction->SetActive(shownTowerTooLow);
    unlockAction->SetActive(!shownTowerTooLow && !spell->IsUnlocked());
    cost->SetText(spell->UnlockCost().CostText());
    equipAction->SetActive(spell->IsUnlocked() && !spell->IsActive());
    equippedAction->SetActive(spell->IsActive());
}

void UnlockableSpellContainer::RefreshIfChanged() {
    // Coins arrive one after another; most of them change nothing on the card.
    if (spell->UnlockCost().Complete() != shownAffordable || TowerTooLow() != shownTowerTooLow) {
        Refresh();
    }
}

void UnlockableSpellContainer::SetSpellActive() {
    const auto& spells = spellCollection->Spells();
    const int limit = spellCollection->ActiveSpellLimit();
    // Counted before anything changes, and handed to Unlock as well, so that a newly bought spell
    // is equipped at once only if a slot is free. With a limit of 3 and two active spells there is
    // room; with three there is not.
    const bool hasRoom = std::ranges::count_if(spells, &SpellInventoryItemObjectBase::IsActive) < limit;
    if (spell->IsActive()) {
        // While there are slots for all of them, every unlocked spell stays equipped.
        const bool mayUnequip = std::ranges::count_if(spells, &SpellInventoryItemObjectBase::IsUnlocked) >= limit;
        spell->SetIsActive(!mayUnequip);
        audioManager->PlaySound(mayUnequip ? equipSfx : refusalSfx);
    } else if (!spell->IsUnlocked()) {
        Unlock(hasRoom);
    } else if (hasRoom) {
        spell->SetIsActive(true);
        audioManager->PlaySound(equipSfx);
    } else {
        Refuse("Too many spells active");
    }
}

void UnlockableSpellContainer::Unlock(bool equip) {
    const UpgradeRequirement& price = spell->UnlockCost();
    if (TowerTooLow() || !price.Complete()) {
        // The tower is named first, so a player who lacks both the level and the resources reads
        // about the level.
        Refuse(TowerTooLow() ? TowerRequirement() : "Not enough resources");
        return;
    }
    {
        // Payment, unlocking and equipping share one transaction. The block closes it before the
        // signal is fired, so the listeners run after the whole purchase and not in the middle of
        // it.
        const Preferences::Transaction transaction;
        // A price without an item object takes nothing from the player.
        if (price.ItemObject() != nullptr) {
            price.ItemObject()->AddAmount(-price.Amount());
        }
        spell->SetIsUnlocked(true);
        spell->SetIsActive(equip);
    }
    signalBus->Fire(UnlockSpellSignal{.Spell = spell});
    audioManager->PlaySound(unlockSfx);
    unlockParticles->Restart();
    Refresh();
}

void UnlockableSpellContainer::Refuse(const std::string& reason) const {
    floatingTextFactory->Create(reason, button->GetRectTransform(), Vec3(0), false);
    audioManager->PlaySound(refusalSfx);
}

bool UnlockableSpellContainer::TowerTooLow() const {
    // Reaching the level is enough: a level 3 spell is open to a tower of level 3 and closed to
    // one of level 2.
    return mageTower->Level() < spell->MageTowerLevel();
}

std::string UnlockableSpellContainer::TowerRequirement() const {
    // Serves both the label on a locked card and the floating refusal, which keeps their wording
    // the same.
    return fmt::format("Requires Wizard's Tower level {0}", spell->MageTowerLevel());
}

} // namespace UI::Meta
