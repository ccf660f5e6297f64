/*
 * Looks a signal up in this scope's map first and then, step by step, in the buses above, so a
 * scope that declares a signal again hides the outer one.
 */
#include "engine/di/SignalBus.h"

#include "engine/core/TypeName.h"
#include "engine/di/Container.h"

#include <stdexcept>

SignalBus::SignalBus(Container& container) {
    if (Container* above = container.Parent(); above != nullptr && above->Has<SignalBus>()) {
        parent = &above->Resolve<SignalBus>();
    }
}

void* SignalBus::Find(const std::type_info& type) const {
    if (const auto found = events.find(type); found != events.end()) {
        return found->second.get();
    }
    if (parent == nullptr) {
        throw std::logic_error(TypeName(type) + " is not declared in this scope");
    }
    return parent->Find(type);
}
