#pragma once

#include "engine/core/Ref.h"
#include "foundation/GameTypes.h"
#include "foundation/data/dice/DiceFaces.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

namespace Data::Inventory {

// An item that is earned and spent.
class PlayerInventoryCurrencyObject : public PlayerInventoryItemObject {
public:
    void Describe(Fields& fields) override;

    int SpriteAssetIndex() const { return spriteAssetIndex; }
    AudioReference* AcquisitionSound() const { return acquisitionSound; }

    // Where rewards of this currency fly to.
    Ref<Transform> CurrentFlyByTarget() const { return currentFlyByTarget; }
    void SetCurrentFlyByTarget(Ref<Transform> value) { currentFlyByTarget = value; }

private:
    int spriteAssetIndex = 0; // Its icon in rich text.
    AudioReference* acquisitionSound = nullptr;
    Ref<Transform> currentFlyByTarget;
};

// Counts the dice of one type that were won but have not reached the village's tray yet.
class PlayerInventoryDiceCurrency : public PlayerInventoryCurrencyObject {
public:
    void Describe(Fields& fields) override;

    ::DiceFaces* DiceFaces() const { return diceFaces; }
    ::DiceType DiceType() const { return diceType; }

private:
    ::DiceFaces* diceFaces = nullptr;
    ::DiceType diceType = ::DiceType::None;
};

// Gives the hero a passive effect while its amount is above 0.
class PlayerPassiveInventoryItemObject : public PlayerInventoryItemObject {
public:
    void Describe(Fields& fields) override;

    PassiveEffect* Effect() const { return effect; }

private:
    PassiveEffect* effect = nullptr;
};

} // namespace Data::Inventory
