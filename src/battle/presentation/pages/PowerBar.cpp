/*
 * Fills the power bar with spell buttons and ties the mana display to its visibility; a separate
 * item drawer closes on a tap of its background. The bar makes its buttons in OnCreate from the
 * spells that are active at that moment, and reserves ability widgets along with them. After that
 * it acts when a visibility change has ended.
 */
#include "battle/presentation/pages/PowerBar.h"

#include "engine/content/Fields.h"
#include "engine/di/Container.h"

namespace UI::Core::Character {

void PowerBar::Describe(Fields& fields) {
    UIObject::Describe(fields);
    fields.Required("spellButtonTemplate", spellButtonTemplate);
    fields.Required("spellButtonParent", spellButtonParent);
    fields.Required("spells", spells);
    fields.Required("manaContainer", manaContainer);
}

void PowerBar::Construct(Container& container) {
    container.Inject(widgets);
}

// Not left to the first frame, which a hidden bar does not get: passive spells must work before it is first shown.
void PowerBar::OnCreate() {
    UIObject::OnCreate();
    for (SpellInventoryItemObjectBase* spell : spells->Spells()) {
        if (spell->IsActive()) {
            SpawnSpellButton(*spell);
        }
    }
    // Without a single button the whole row is switched off.
    spellButtonParent->Object().SetActive(!buttons.empty());
    Listen(onVisiblityChangeEnded, &PowerBar::OnVisibilityChanged);
}

void PowerBar::SpawnSpellButton(SpellInventoryItemObjectBase& spell) {
    UICoreSpellButton& button = spellButtonTemplate.Instantiate(*spellButtonParent);
    button.Object().SetName(spell.DisplayName());
    button.SetSpell(spell);
    buttons.emplace_back(&button);
    // Only an ActiveSpellInventoryItemObject with an ability has a widget reserved ahead; any
    // other spell just gets its button.
    if (const auto* power = dynamic_cast<const ActiveSpellInventoryItemObject*>(&spell); power && power->Ability()) {
        widgets->Reserve(*power->Ability(), 1);
    }
}

void PowerBar::OnVisibilityChanged(bool visible) {
    manaContainer->SetFullyVisible(visible);
    // Pending mana is looked at once the bar has fully come in, and not when it has gone.
    if (visible) {
        manaContainer->CheckPendingMana();
    }
}

void ItemSideBar::Describe(Fields& fields) {
    UIObject::Describe(fields);
    fields.Required("backgroundButton", backgroundButton);
}

void ItemSideBar::OnCreate() {
    UIObject::OnCreate();
    Listen(backgroundButton->onClick, [this] { SetVisibility(false, false); });
}

} // namespace UI::Core::Character
