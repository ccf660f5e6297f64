/*
 * Fills the status bar with one entry per currency in the collection. Each entry shows its item's
 * icon and then follows its amount through a subscription.
 */
#include "meta/hud/UIStatusBarForm.h"

#include "engine/content/Fields.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/InventoryItems.h"

namespace UI::Meta::StatusBar {

void UIStatusBarCurrency::Describe(Fields& fields) {
    fields.Required("textAmount", textAmount);
    fields.Required("imageIcon", imageIcon);
}

void UIStatusBarCurrency::Set(::PlayerInventoryItemObject& item) {
    playerInventoryItemObject = &item;
    imageIcon->SetSprite(item.Icon());
    // Shown by hand once, since the subscription reports only later changes.
    ShowAmount(item.Amount());
    // The callback receives the new amount first, so the item need not be read again.
    amountChanges = Subscribe(item.onAmountUpdated, [this](int amount, int /*change*/) { ShowAmount(amount); });
}

void UIStatusBarForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("inventoryObjectCollection", inventoryObjectCollection);
    fields.Required("statusBarCurrencyTemplate", statusBarCurrencyTemplate);
    fields.Required("contentCurrency", contentCurrency);
}

void UIStatusBarForm::OnCreate() {
    UIForm::OnCreate();
    for (PlayerInventoryCurrencyObject* currency : inventoryObjectCollection->Currencies()) {
        UIStatusBarCurrency& entry = statusBarCurrencyTemplate.Instantiate(*contentCurrency);
        entry.Set(*currency);
        // Points the currency at its own entry, so that its fly-by icons know where to land.
        currency->SetCurrentFlyByTarget(&entry.GetTransform());
    }
}

} // namespace UI::Meta::StatusBar
