#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/loot/LootItem.h"

#include <string>

namespace UI::Core::Inventory {

// Shows how much of one item the player has.
class PlayerInventoryCounter : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateCounter(int amount, int difference);

protected:
    void OnCreate() override;

private:
    PlayerInventoryItemObject* itemObject = nullptr;
    Ref<Label> textField;
};

// An item's icon, name and amount, any of which may be left out. It follows the inventory, or shows a reward.
class UIInventoryItem : public Component {
public:
    void Describe(Fields& fields) override;

    // Only the first binding counts. `hideWhenZero` takes effect once the amount changes.
    void Set(PlayerInventoryItemObject* item, bool hideAtZero);

    void Set(const RolledLoot& lootItem);
    void SetCustomReward(int amount, const std::string& name, Color color, const Sprite* icon);

    void UpdateAmount(int amount, int difference);

protected:
    void OnCreate() override;

private:
    static void SetTextField(Ref<Label> label, const std::string& content, Color color, bool isReward);
    void SetIcon(const Sprite* icon);

    Ref<Label> amountTxf;
    Ref<Label> displayNameTxf;
    Ref<Image> iconImg;
    PlayerInventoryItemObject* inventoryItemObject = nullptr;
    bool hideWhenZero = false;
    bool initialized = false;
};

} // namespace UI::Core::Inventory
