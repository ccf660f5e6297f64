/*
 * Reads the spell book's spells from content and turns the use of an active spell into a battle
 * result. Active and passive spells each call the shared base's Describe first, so the unlock data
 * is read alike for both.
 */
#include "foundation/data/hero/Spells.h"

#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/passives/PassiveEffects.h"
#include "engine/content/Fields.h"

namespace Data::Inventory {

void SpellInventoryItemObjectBase::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
    fields.Optional("mageTowerLevel", mageTowerLevel);
    // Required because IsUnlocked() and SetIsUnlocked() dereference it untested. It is a separate
    // item, since the spell's own amount already records whether it is equipped.
    fields.Required("unlockBit", unlockBit);
    fields.Optional("unlockCost", unlockCost);
}

void ActiveSpellInventoryItemObject::Describe(Fields& fields) {
    SpellInventoryItemObjectBase::Describe(fields);
    fields.Required("ability", ability);
    fields.Optional("cost", cost);
    fields.Optional("scope", scope);
}

void PassiveSpellInventoryItemObject::Describe(Fields& fields) {
    SpellInventoryItemObjectBase::Describe(fields);
    fields.Required("passive", passive);
}

std::shared_ptr<PowerAbilityResult> ActiveSpellInventoryItemObject::GetResult(OverallAbilityResult& overall) {
    // The ability's result is passed on together with this spell. This method itself neither tests
    // the unlock nor takes the mana.
    return std::make_shared<PowerAbilityResult>(*this, ability->GetResult(overall)->Result());
}

} // namespace Data::Inventory
