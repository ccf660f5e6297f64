/*
 * Queues the rolls decided in advance for a combatant and tracks the one in use. Entries are
 * pointers into the scripts, taken from the front, one for each die rolled. The entry in use
 * outlasts its place in the queue, so that the turn can still read its flags.
 */
#include "battle/rules/abilities/RollScript.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace Game::Core::Dice {

void ScriptedRoll::Describe(Fields& fields) {
    fields.Required("roll", roll);
    fields.Optional("forceReroll", forceReroll);
    fields.Optional("forceCleave", forceCleave);
    fields.Optional("disableAbilities", disableAbilities);
}

void DiceScriptObject::Describe(Fields& fields) {
    fields.Optional("rolls", rolls);
}

void RollScript::SetDiceRollScript(const IDiceScript* diceScript) {
    // Empties only the queue. An entry already in use stays so until ClearCurrentRoll() or the
    // next roll.
    scriptedRolls.clear();
    if (diceScript != nullptr) {
        for (const ScriptedRoll& roll : diceScript->Rolls()) {
            AddScriptedRoll(roll);
        }
    }
}

void RollScript::AddScriptedRoll(const ScriptedRoll& roll) {
    Log::Info("[DICE SCRIPT] Adding scripted roll for {0}", roll.roll);
    scriptedRolls.push_back(&roll);
}

const ScriptedRoll* RollScript::CurrentScriptedRoll() const {
    // With nothing in use and nothing queued, this gives the null that currentScriptedRoll holds.
    return currentScriptedRoll != nullptr || scriptedRolls.empty() ? currentScriptedRoll : scriptedRolls.front();
}

const ScriptedRoll* RollScript::NextScriptedRoll() {
    // Cleared first, so that an empty queue gives null, which tells the die to roll at random.
    currentScriptedRoll = nullptr;
    if (!scriptedRolls.empty()) {
        currentScriptedRoll = scriptedRolls.front();
        scriptedRolls.pop_front();
    }
    return currentScriptedRoll;
}

} // namespace Game::Core::Dice
