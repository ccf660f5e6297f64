#pragma once

#include "engine/content/ObjectTemplate.h"
#include "foundation/GameTypes.h"
#include "ui-framework/UIForm.h"

namespace UI::Core::Inventory {
class UIInventoryItem;
} // namespace UI::Core::Inventory

namespace UI::Forms {

// Lists how much the player has of each item of a collection.
class UIInventoryForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    const PlayerInventoryObjectCollection* inventoryObjectCollection = nullptr;
    Template<Core::Inventory::UIInventoryItem> inventoryItemTemplate;
    Ref<RectTransform> content;
    bool hideWhenZero = false;
};

} // namespace UI::Forms
