/*
 * Binds the authored fields of the map events to their members by name. Each event's Describe
 * calls the base version before it lists its own fields, while DialogStep is a plain struct with
 * no base to call.
 */
#include "world/events/MapEvents.h"

#include "battle/rules/abilities/DiceAbility.h"
#include "engine/content/Fields.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/loot/LootTable.h"

namespace Game::World {

void FreeRewardEvent::Describe(Fields& fields) {
    ScriptableMapEvent::Describe(fields);
    fields.Optional("isStartingReward", isStartingReward);
    fields.Required("rewardLootTable", rewardLootTable);
}

void DialogStep::Describe(Fields& fields) {
    fields.Optional("DialogSource", DialogSource);
    fields.Optional("Reward", Reward);
    fields.Optional("dialog", dialog);
}

void DialogEvent::Describe(Fields& fields) {
    ScriptableMapEvent::Describe(fields);
    fields.Required("encounter", encounter);
    fields.Optional("dialogSteps", dialogSteps);
}

// The die and the mana item must be authored, but healthItem may be left out. Its member starts as
// null, so users of HealthItem() have to allow for that.
void VillageEvent::Describe(Fields& fields) {
    ScriptableMapEvent::Describe(fields);
    fields.Required("diceAbility", diceAbility);
    fields.Optional("healthItem", healthItem);
    fields.Required("manaItem", manaItem);
    fields.Optional("healthRegen", healthRegen);
    fields.Optional("manaRegen", manaRegen);
}

} // namespace Game::World
