/*
 * Rolls a die, tells listeners of changes and turns the rolled face, counted from 1, into its
 * worth.
 */
#include "foundation/data/dice/MetaDie.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Data {

// Starts at 0, which no roll gives, until Reroll picks a face.
MetaDie::MetaDie(::DiceType diceType, ::DiceFaces& diceFaces) : MetaDie(diceType, 0, &diceFaces) {
    Reroll();
}

void MetaDie::SetDiceType(::DiceType type) {
    if (std::exchange(diceType, type) != type) {
        onDataChanged.Raise();
    }
}

void MetaDie::SetValue(int face) {
    // The new face is stored before listeners hear of it, and an equal one raises nothing.
    if (std::exchange(value, face) != face) {
        onDataChanged.Raise();
    }
}

int MetaDie::DiceFaceValue() const {
    if (diceFaces == nullptr || diceFaces->Values().empty()) {
        return value;
    }
    const std::vector<int>& values = diceFaces->Values();
    // With values 1, 1, 2, 2, 3, 3 a face of 4 is worth 2, and a face of 9 counts as the sixth.
    return values[std::clamp(value, 1, static_cast<int>(values.size())) - 1];
}

int MetaDie::FaceCount() const {
    constexpr int FacesOfACube = 6;
    return diceFaces != nullptr && diceFaces->Count() > 0 ? diceFaces->Count() : FacesOfACube;
}

void MetaDie::Reroll() {
    // The added 1 treats the upper bound as exclusive, so that the last face can come up.
    SetValue(Random::Game().Range(1, FaceCount() + 1));
}

void MetaDie::Expend() {
    // A listener may let go of the die while others are still to hear of it.
    const std::shared_ptr<MetaDie> keepAlive = weak_from_this().lock();
    onExpended.Raise(*this);
}

} // namespace Data
