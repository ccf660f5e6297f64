/*
 * Keeps the one running engine in a static pointer and owns its services twice over: byAge in
 * creation order, byIndex by type number. A frame moves the clock first, then raises the phases in
 * order.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <stdexcept>

Engine::Engine() {
    if (current != nullptr) {
        throw std::logic_error("An engine is already running");
    }
    current = this;
}

Engine::~Engine() {
    Log::Guard([this] { onShutdown.Raise(); });
    while (!byAge.empty()) {
        const std::shared_ptr<void> youngest = std::move(byAge.back());
        byAge.pop_back();
        // Find gives null for this service from here on, while older ones can still be found.
        std::ranges::replace(byIndex, youngest.get(), nullptr);
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (current == nullptr) {
        throw std::logic_error("No engine is running");
    }
    return *current;
}

void Engine::RunFrame(float seconds) {
    Time::Advance(seconds);
    for (const Event<>& phase : phases) {
        Log::Guard([&phase] { phase.Raise(); });
    }
}

void Engine::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("The engine was given no " + TypeName(type));
}

void Engine::Add(std::size_t index, std::shared_ptr<void> service) {
    // Type numbers outlast an engine, so a first service numbered 5 leaves five null entries
    // before it.
    byIndex.resize(std::max(byIndex.size(), index + 1));
    byIndex[index] = service.get();
    byAge.push_back(std::move(service));
}
