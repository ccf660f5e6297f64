#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

class Container;

// Carries signals, plain structs that are delivered at once to whoever listens for their exact type.
// Each scope has a bus; a signal exists in the scope that declared it and in those below.
//
//     Listen(signalBus->On<TurnStartedSignal>(), &UIBattleForm::OnTurnStarted);
class SignalBus {
public:
    explicit SignalBus(Container& container);

    template <class... Signals>
    void Declare() {
        (events.emplace(typeid(Signals), std::make_shared<Event<const Signals&>>()), ...);
    }

    // Throws if the signal is not declared, as does Fire().
    template <class Signal>
    Event<const Signal&>& On() const {
        return *static_cast<Event<const Signal&>*>(Find(typeid(Signal)));
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) const {
        On<Signal>().Raise(signal);
    }

private:
    void* Find(const std::type_info& type) const;

    const SignalBus* parent = nullptr;
    std::unordered_map<std::type_index, std::shared_ptr<void>> events;
};
