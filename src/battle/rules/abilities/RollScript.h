#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"

#include <deque>
#include <vector>

namespace Game::Core::Dice {

// How one die is made to fall, and what the turn then allows.
struct ScriptedRoll {
    void Describe(Fields& fields);

    int roll = 0;
    bool forceReroll = false;
    bool forceCleave = false;
    bool disableAbilities = false; // Only the dice count, and no powers are offered.
};

// Rolls that are decided in advance, one for each die rolled.
class IDiceScript {
public:
    virtual const std::vector<ScriptedRoll>& Rolls() const = 0;

protected:
    ~IDiceScript() = default;
};

// A script that is made in code. It must last for as long as its rolls are queued or in use.
class DiceScript final : public IDiceScript {
public:
    explicit DiceScript(std::vector<ScriptedRoll> rolls) : rolls(std::move(rolls)) {}

    const std::vector<ScriptedRoll>& Rolls() const override { return rolls; }

private:
    std::vector<ScriptedRoll> rolls;
};

// An authored script.
class DiceScriptObject : public DataAsset, public IDiceScript {
public:
    void Describe(Fields& fields) override;

    const std::vector<ScriptedRoll>& Rolls() const override { return rolls; }

private:
    std::vector<ScriptedRoll> rolls;
};

// Hands out one combatant's scripted rolls. Once they run out the dice are random again.
class RollScript {
public:
    // Replaces the queue; null empties it.
    void SetDiceRollScript(const IDiceScript* diceScript);

    // The roll is not copied: it belongs to a script.
    void AddScriptedRoll(const ScriptedRoll& roll);

    // The entry in use, or else the next one.
    const ScriptedRoll* CurrentScriptedRoll() const;

    // Takes the next entry into use.
    const ScriptedRoll* NextScriptedRoll();
    void ClearCurrentRoll() { currentScriptedRoll = nullptr; }

private:
    std::deque<const ScriptedRoll*> scriptedRolls;
    const ScriptedRoll* currentScriptedRoll = nullptr;
};

} // namespace Game::Core::Dice
