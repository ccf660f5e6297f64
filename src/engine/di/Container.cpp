/*
 * Finds a service by type in this scope, then up through the parents, and makes it on first use.
 * The instances list records the order in which services were finished, which the destructor walks
 * backwards.
 */
#include "engine/di/Container.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

Container::Container(Transform& root, Container* parent) : root(root), parent(parent) {
    if (parent == nullptr) {
        return;
    }
    // Copies the recipe but not the instance. Bindings that the parent gains later are not copied.
    for (const Binding& inherited : parent->bindings) {
        if (inherited.perScope) {
            Add(*inherited.type, inherited.make).PerScope().eager = inherited.eager;
        }
    }
}

Container::~Container() {
    Retire();
    // A service is made after those it needs, so it must end before them.
    while (!instances.empty()) {
        instances.pop_back();
    }
}

void Container::Build() {
    for (const Binding& binding : bindings) {
        if (binding.eager) {
            Resolve(*binding.type);
        }
    }
}

Container::Binding& Container::Add(const std::type_info& type, std::function<std::shared_ptr<void>(Container&)> make) {
    // Checks this scope alone, so a child may rebind a parent's type unless it was copied in as
    // per-scope.
    if (byType.contains(type)) {
        throw std::logic_error(TypeName(type) + " is bound twice");
    }
    Binding& binding = bindings.emplace_back(Binding(type));
    binding.make = std::move(make);
    byType.emplace(type, &binding);
    return binding;
}

bool Container::Has(const std::type_info& type) const {
    return byType.contains(type) || (parent != nullptr && parent->Has(type));
}

void* Container::Resolve(const std::type_info& type) {
    const auto found = byType.find(type);
    if (found == byType.end()) {
        if (parent == nullptr) {
            throw std::logic_error("Nothing is bound for " + TypeName(type));
        }
        // The parent makes and keeps the service, with its own bindings.
        return parent->Resolve(type);
    }
    Binding& binding = *found->second;
    if (binding.instance == nullptr) {
        // The flag is never cleared: if A needs B and B needs A, the second request for A throws
        // instead of recursing endlessly.
        if (std::exchange(binding.making, true)) {
            throw std::logic_error(TypeName(type) + " needs itself, or failed to be made before");
        }
        binding.instance = instances.emplace_back(binding.make(*this)).get();
    }
    return binding.instance;
}
