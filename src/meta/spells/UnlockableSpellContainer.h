/*
 * Declares the card that the spell book makes for each spell on its pages. The owner calls Set
 * once after creating it and Dispose when the book is destroyed; in between, enabling and
 * disabling the card turn its watch on the currency on and off. The objects passed to Set are kept
 * as plain pointers, so they must outlive the card's use of them.
 */
#pragma once

#include "battle/presentation/UIFloatingText.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/GameTypes.h"

// Declared outside the namespace, since inside it the name would mean a different class,
// UI::Meta::SignalBus.
class SignalBus;

namespace UI::Meta {

// A spell's card in the book. A tap unlocks the spell, equips it or unequips it.
class UnlockableSpellContainer : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    void Set(SignalBus& bus, SpellInventoryItemObjectBase& newSpell, const ScriptableBuilding& tower,
             const SpellInventoryObjectCollection& collection, Core::Abilities::UIFloatingText::Factory& texts);
    void Dispose() {
        subscriptions.clear();
        priceChanges = {};
    }

    SpellInventoryItemObjectBase* Spell() const { return spell; }
    ::Button* Button() const { return button.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override { priceChanges = {}; }

    void WatchPrice();
    void Refresh();
    // For a change of the purse: refreshes only if the price or the tower now reads otherwise.
    void RefreshIfChanged();
    void SetSpellActive();
    void Unlock(bool equip);
    void Refuse(const std::string& reason) const;
    bool TowerTooLow() const;
    std::string TowerRequirement() const;

    Ref<Image> iconImg;
    // The leading colons are needed because the method Button hides the type of that name within
    // this class.
    Ref<::Button> button;
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> cost;
    Ref<Label> lockedText;
    Ref<SceneObject> manaCost;
    std::vector<Ref<SceneObject>> costOrbs;
    Ref<SceneObject> unlockAction;
    Ref<SceneObject> equipAction;
    Ref<SceneObject> equippedAction;
    Ref<SceneObject> lockedAction;
    Ref<ParticleEmitter> unlockParticles;
    AudioReference* unlockSfx = nullptr;
    AudioReference* equipSfx = nullptr;
    AudioReference* refusalSfx = nullptr;

    AudioManager* audioManager = nullptr;
    SignalBus* signalBus = nullptr;
    // Null until Set, which is how OnEnable knows whether the card is ready.
    SpellInventoryItemObjectBase* spell = nullptr;
    const ScriptableBuilding* mageTower = nullptr;
    const SpellInventoryObjectCollection* spellCollection = nullptr;
    Core::Abilities::UIFloatingText::Factory* floatingTextFactory = nullptr;
    std::vector<Subscription> subscriptions;
    // Kept apart from the other subscriptions because it ends whenever the card is disabled, while
    // those last until Dispose.
    Subscription priceChanges;
    // What the last Refresh saw, for RefreshIfChanged to compare with.
    bool shownAffordable = false;
    bool shownTowerTooLow = false;
};

} // namespace UI::Meta
