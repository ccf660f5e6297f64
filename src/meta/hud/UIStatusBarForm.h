#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/GameTypes.h"
#include "ui-framework/UIForm.h"

namespace UI::Meta::StatusBar {

// One currency's icon and amount.
class UIStatusBarCurrency : public Component {
public:
    void Describe(Fields& fields) override;

    void Set(::PlayerInventoryItemObject& item);
    ::PlayerInventoryItemObject* PlayerInventoryItemObject() const { return playerInventoryItemObject; }

private:
    void ShowAmount(int amount) const { textAmount->SetText(std::to_string(amount)); }

    Ref<Label> textAmount;
    Ref<Image> imageIcon;
    ::PlayerInventoryItemObject* playerInventoryItemObject = nullptr;
    Subscription amountChanges;
};

// The bar along the top of the village. Its entries are where fly-by icons land.
class UIStatusBarForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    PlayerInventoryCurrencyCollection* inventoryObjectCollection = nullptr;
    Template<UIStatusBarCurrency> statusBarCurrencyTemplate;
    Ref<RectTransform> contentCurrency;
};

} // namespace UI::Meta::StatusBar
