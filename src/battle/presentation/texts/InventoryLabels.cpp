/*
 * Writes amounts, names and icons of items to labels, and keeps the amounts current by listening
 * to the item. The counter is tied to one authored item. The fuller widget takes its item from its
 * authored fields or from code, or shows a reward, for which it adds no listener.
 */
#include "battle/presentation/texts/InventoryLabels.h"

#include "engine/content/Fields.h"

namespace UI::Core::Inventory {

void PlayerInventoryCounter::Describe(Fields& fields) {
    fields.Required("itemObject", itemObject);
    fields.Required("textField", textField);
}

void PlayerInventoryCounter::OnCreate() {
    // The listener hears only of changes, so the starting amount is written by hand.
    UpdateCounter(itemObject->Amount(), 0);
    Listen(itemObject->onAmountUpdated, &PlayerInventoryCounter::UpdateCounter);
}

void PlayerInventoryCounter::UpdateCounter(int /*amount*/, int /*difference*/) {
    // The amount is read from the item, which is why OnCreate can pass any difference.
    textField->SetText(std::to_string(itemObject->Amount()));
}

void UIInventoryItem::Describe(Fields& fields) {
    fields.Optional("amountTxf", amountTxf);
    fields.Optional("displayNameTxf", displayNameTxf);
    fields.Optional("iconImg", iconImg);
    fields.Optional("inventoryItemObject", inventoryItemObject);
    fields.Optional("hideWhenZero", hideWhenZero);
}

void UIInventoryItem::OnCreate() {
    if (inventoryItemObject != nullptr) {
        Set(inventoryItemObject, hideWhenZero);
    }
}

void UIInventoryItem::Set(PlayerInventoryItemObject* item, bool hideAtZero) {
    // The exchange yields the old value, so the first call goes on and later ones return. A second
    // pass would add another listener. An authored item bound in OnCreate uses up this one chance.
    if (std::exchange(initialized, true)) {
        return;
    }
    inventoryItemObject = item;
    hideWhenZero = hideAtZero;
    SetTextField(amountTxf, std::to_string(item->Amount()), item->Color(), false);
    SetTextField(displayNameTxf, item->DisplayName(), item->Color(), false);
    SetIcon(item->Icon());
    Listen(item->onAmountUpdated, &UIInventoryItem::UpdateAmount);
}

void UIInventoryItem::Set(const RolledLoot& lootItem) {
    // Leaves `initialized` as it is, so showing a reward does not use up the binding to an
    // inventory item.
    inventoryItemObject = lootItem.ItemObject();
    SetCustomReward(lootItem.Amount(), inventoryItemObject->DisplayName(), inventoryItemObject->Color(),
                    inventoryItemObject->Icon());
}

void UIInventoryItem::SetCustomReward(int amount, const std::string& name, Color color, const Sprite* icon) {
    SetTextField(amountTxf, std::to_string(amount), color, true);
    SetTextField(displayNameTxf, name, color, true);
    SetIcon(icon);
}

void UIInventoryItem::UpdateAmount(int amount, int /*difference*/) {
    SetTextField(amountTxf, std::to_string(amount), inventoryItemObject->Color(), false);
    if (hideWhenZero) {
        // Works both ways: a fall from 1 to 0 hides the whole widget, and a rise to 2 shows it
        // again.
        Object().SetActive(amount > 0);
    }
}

void UIInventoryItem::SetTextField(Ref<Label> label, const std::string& content, Color color, bool isReward) {
    if (!label) {
        return;
    }
    label->Object().SetActive(!content.empty());
    if (!content.empty()) {
        // An amount of 5 reads "+5" as a reward and "5" as a holding.
        label->SetText(isReward ? "+" + content : content);
        label->SetColor(color);
    }
}

void UIInventoryItem::SetIcon(const Sprite* icon) {
    if (iconImg) {
        iconImg->Object().SetActive(icon != nullptr);
        iconImg->SetSprite(icon);
    }
}

} // namespace UI::Core::Inventory
