/*
 * Builds one entry for each item of the authored collection when the form is created, by
 * instantiating the template under content.
 */
#include "world/forms/UIInventoryForm.h"

#include "battle/presentation/texts/InventoryLabels.h"
#include "engine/content/Fields.h"
#include "engine/scene/RectTransform.h"
#include "foundation/data/inventory/InventoryCollections.h"

namespace UI::Forms {

void UIInventoryForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("inventoryObjectCollection", inventoryObjectCollection);
    fields.Required("inventoryItemTemplate", inventoryItemTemplate);
    fields.Required("content", content);
    fields.Optional("hideWhenZero", hideWhenZero);
}

void UIInventoryForm::OnCreate() {
    UIForm::OnCreate();
    for (PlayerInventoryItemObject* item : inventoryObjectCollection->InventoryItems()) {
        // Each entry receives its item and the same hideWhenZero flag; the form itself does not
        // look at amounts.
        inventoryItemTemplate.Instantiate(*content).Set(item, hideWhenZero);
    }
}

} // namespace UI::Forms
