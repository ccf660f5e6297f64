#include "foundation/data/hero/Spells.h"

#include "engine/content/Fields.h"

namespace Data::Inventory {

void SpellInventoryItemObjectBase::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
    fields.Optional("mageTowerLevel", mageTowerLevel);
    fields.Required("unlockBit", unlockBit);
    fields.Optional("unlockCost", unlockCost);
}

void ActiveSpellInventoryItemObject::Describe(Fields& fields) {
    SpellInventoryItemObjectBase::Describe(fields);
    fields.Optional("cost", cost);
    fields.Optional("scope", scope);
}

void PassiveSpellInventoryItemObject::Describe(Fields& fields) {
    SpellInventoryItemObjectBase::Describe(fields);
}

} // namespace Data::Inventory
