/*
 * Declares the form that keeps one rolled gift from its first display until an advertisement pays
 * for it.
 */
#pragma once

#include "engine/ui/Label.h"
#include "foundation/data/loot/LootItem.h"
#include "meta/dice/MetaDiceTray.h"
#include "meta/forms/AdvertisementListener.h"
#include "meta/forms/UIMetaForm.h"
#include "meta/gift/UIRoyalGiftButton.h"

#include <map>

namespace UI::Meta {

// Shows the king's gift, which is rolled once a visit, and hands it over for an advertisement.
class UIRoyalGiftForm : public UIMetaForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnCreate() override;

    void RollOffer();
    void ShowOffer() const;
    void GiveLoot();

    Ref<RectTransform> content;
    Ref<Image> lootTemplate;
    Ref<Button> adButton;
    LootTable* lootTable = nullptr;
    Ref<::Meta::MetaDiceTray> diceTray;
    Ref<Label> diceTxf;
    AudioReference* giftSfx = nullptr;

    SignalBus* signalBus = nullptr;
    AudioManager* audioManager = nullptr;
    AdvertisementListener adListener{royalGiftPlacementID, [this] { GiveLoot(); }};
    // Distinct loot in the order it was rolled. Each entry must have its result in the map below,
    // which is read with at().
    std::vector<LootItem*> currentLoot;
    // Keyed by pointer, so its own order means nothing; iterate currentLoot instead.
    std::map<const LootItem*, RolledLoot> currentRolledLoot;
};

} // namespace UI::Meta
