/*
 * Gives each Tracked object a slot holding a generation number. Ending a lifetime raises that
 * number, so the copies held by Refs stop matching, even after another object takes the slot.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <fmt/core.h>

#include <deque>
#include <stdexcept>
#include <vector>

namespace {

// Slots are reused but never freed, so a stale Lifetime can always look at its own.
struct SlotTable {
    // A deque keeps its elements in place as it grows at the end, so the slot pointers stay valid.
    std::deque<std::uint64_t> generations;
    std::vector<std::uint64_t*> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

} // namespace

Tracked::Tracked() {
    TakeSlot();
}

void Tracked::TakeSlot() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        lifetime.slot = &slots.generations.emplace_back();
    } else {
        lifetime.slot = slots.free.back();
        slots.free.pop_back();
    }
    lifetime.generation = *lifetime.slot;
}

Tracked::~Tracked() {
    EndLifetime();
}

void Tracked::EndLifetime() {
    // The destructor may follow an early end, and the slot must not be listed as free twice.
    if (lifetime.IsAlive()) {
        ++*lifetime.slot;
        Slots().free.push_back(lifetime.slot);
    }
}

void Tracked::BeginNewLifetime() {
    EndLifetime();
    TakeSlot();
}

void ThrowBadRef(const std::type_info& pointerType, bool wasSet) {
    throw std::logic_error(
        fmt::format("Used a reference to {} {}", wasSet ? "a destroyed" : "no", TypeName(pointerType)));
}
