#pragma once

#include "foundation/signals/BattlePhase.h"

#include <concepts>
#include <type_traits>

namespace DI::Signals {

// Signals are flat records that are filled in by name, so their kinds are told by their fields and not by a base.

template <class T>
concept AbstractSignal = std::is_aggregate_v<T>;

template <class T>
concept EventSignal = AbstractSignal<T> && requires(T signal) { signal.EventData; };

template <class T>
concept CharacterSignal = AbstractSignal<T> && requires(T signal) { signal.Character; };

// Sets off the passive effects of its phase.
template <class T>
concept IBattlePhaseSignal = AbstractSignal<T> && std::same_as<decltype(T::BattlePhase), const EBattlePhase>;

} // namespace DI::Signals
