#pragma once

#include "battle/presentation/bars/UIManaContainer.h"
#include "battle/presentation/pages/UICoreSpellButton.h"
#include "battle/presentation/queue/AbilityWidgetPool.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "ui-framework/UIObject.h"

#include <vector>

namespace UI::Core::Character {

// The mana orb, and a button for each spell that was equipped when the scene began.
class PowerBar : public Orrelin::UI::UIObject {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    void SpawnSpellButton(SpellInventoryItemObjectBase& spell);

protected:
    void OnCreate() override;

private:
    void OnVisibilityChanged(bool visible);

    Template<UICoreSpellButton> spellButtonTemplate;
    Ref<RectTransform> spellButtonParent;
    SpellInventoryObjectCollection* spells = nullptr;
    Ref<UIManaContainer> manaContainer;

    std::vector<Ref<UICoreSpellButton>> buttons;
    Abilities::AbilityWidgetPool* widgets = nullptr;
};

// A drawer for items, which a tap beside it shuts. The hero has no items to use in battle.
class ItemSideBar : public Orrelin::UI::UIObject {
public:
    void Describe(Fields& fields) override;

    static bool HasActiveItems() { return false; }

protected:
    void OnCreate() override;

private:
    Ref<Button> backgroundButton;
};

} // namespace UI::Core::Character
