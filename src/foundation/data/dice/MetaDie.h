#pragma once

#include "engine/core/Event.h"
#include "foundation/GameTypes.h"
#include "foundation/data/dice/DiceFaces.h"

namespace Data {

// A die in the village's tray, waiting to be spent on a building.
class MetaDie : public std::enable_shared_from_this<MetaDie> {
public:
    MetaDie(::DiceType diceType, int value, ::DiceFaces* diceFaces = nullptr)
        : diceType(diceType), value(value), diceFaces(diceFaces) {}

    // Starts with a random face.
    MetaDie(::DiceType diceType, ::DiceFaces& diceFaces);

    // The listeners stay with the original.
    MetaDie(const MetaDie& other) : MetaDie(other.diceType, other.value, other.diceFaces) {}

    ::DiceType DiceType() const { return diceType; }
    void SetDiceType(::DiceType type);
    int Value() const { return value; }
    void SetValue(int face);
    ::DiceFaces* DiceFaces() const { return diceFaces; }

    // What the rolled face is worth.
    int DiceFaceValue() const;
    int FaceCount() const;

    void Reroll();
    void Expend();

    Event<> onDataChanged;
    Event<MetaDie&> onExpended;

private:
    ::DiceType diceType;
    int value;
    ::DiceFaces* diceFaces;
};

} // namespace Data
