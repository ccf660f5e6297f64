#pragma once

#include "engine/async/Owner.h"
#include "engine/di/SignalBus.h"

namespace UI::Core::Character {

// Says whether the game is waiting for the player's move. It opens when the hero's roll is handed over, and the first
// reroll, power or attack shuts it again, so that no two of them are ever under way at once.
class PlayerTurnGate : public Owner {
public:
    void Construct(Container& container);

    bool IsOpen() const { return open; }

private:
    template <class... Signals>
    void ShutOn(const SignalBus& signalBus);

    bool open = false;
};

} // namespace UI::Core::Character
