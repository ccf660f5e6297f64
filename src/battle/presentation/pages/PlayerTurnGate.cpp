/*
 * Turns battle signals into one flag: the player's roll opens it, and any of a list of others
 * shuts it.
 */
#include "battle/presentation/pages/PlayerTurnGate.h"

#include "engine/di/Container.h"
#include "foundation/signals/ProjectSignals.h"

namespace UI::Core::Character {

// The fold adds one listener per signal type; shutting a gate that is already shut changes
// nothing.
template <class... Signals>
void PlayerTurnGate::ShutOn(const SignalBus& signalBus) {
    (Listen(signalBus.On<Signals>(), [this] { open = false; }), ...);
}

void PlayerTurnGate::Construct(Container& container) {
    const SignalBus& signalBus = container.Resolve<SignalBus>();
    Listen(signalBus.On<PlayerRolledSignal>(), [this] { open = true; });
    ShutOn<ApplySpellSignal, RemoveSpellSignal, AttackStartedSignal, TurnStartedSignal, ExitGameSignal>(signalBus);
}

} // namespace UI::Core::Character
