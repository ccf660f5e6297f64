/*
 * Shows a slot while its spell is equipped, and lets a tap empty it when more spells are unlocked
 * than may be equipped. Set must come first, since Refresh and the tap both read the pointers it
 * stores. After that, the subscriptions made there call Refresh on each change.
 */
#include "meta/spells/ActiveSpellContainer.h"

#include "engine/content/Fields.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/inventory/InventoryCollections.h"

#include <algorithm>

namespace UI::Meta {

void ActiveSpellContainer::Describe(Fields& fields) {
    fields.Required("iconImg", iconImg);
    fields.Required("button", button);
}

void ActiveSpellContainer::Set(SpellInventoryItemObjectBase& newSpell,
                               const SpellInventoryObjectCollection& collection) {
    spell = &newSpell;
    spellCollection = &collection;
    iconImg->SetSprite(spell->Icon());
    Refresh();
    for (SpellInventoryItemObjectBase* other : collection.Spells()) {
        // Of another spell only the unlocking matters here, because it changes the count in
        // HasSpareSpells.
        PlayerInventoryItemObject* watched = other == spell ? spell : other->UnlockBit();
        subscriptions.push_back(Subscribe(watched->onAmountUpdated, &ActiveSpellContainer::Refresh));
    }
    Listen(button->onClick, &ActiveSpellContainer::SetSpellInactive);
}

void ActiveSpellContainer::Refresh() {
    SetActive(spell->IsActive());
    button->SetInteractable(HasSpareSpells());
}

void ActiveSpellContainer::SetSpellInactive() {
    if (HasSpareSpells()) {
        spell->SetIsActive(false);
    }
}

bool ActiveSpellContainer::HasSpareSpells() const {
    // With a limit of 3, three unlocked spells give false and a fourth gives true.
    return std::ranges::count_if(spellCollection->Spells(), &SpellInventoryItemObjectBase::IsUnlocked) >
           spellCollection->ActiveSpellLimit();
}

} // namespace UI::Meta
