#include "engine/scene/Updater.h"

void Updater::List::Add(Component& component) {
    Component::Listing& place = component.*listing;
    if (place.wanted && place.index == Component::Listing::None) {
        place.index = static_cast<std::uint32_t>(components.size());
        components.push_back(&component);
    }
}

void Updater::List::Remove(Component& component) {
    const std::uint32_t index = std::exchange((component.*listing).index, Component::Listing::None);
    if (index != Component::Listing::None) {
        components[index] = nullptr;
    }
}

template <class Hook>
void Updater::List::Run(Hook hook) {
    const std::size_t count = components.size();
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = std::exchange(components[i], nullptr);
        if (component == nullptr) {
            continue;
        }
        (component->*listing).index = kept;
        components[kept++] = component;
        if (i < count) {
            Log::Guard([&] { hook(*component); });
            if (!(component->*listing).wanted) {
                Remove(*component);
            }
        }
    }
    components.resize(kept);
}

Updater::Updater() {
    Listen(Engine::Phase(FramePhase::FirstFrame), &Updater::RunFirstFrames);
    Listen(Engine::Phase(FramePhase::Update), [this] { updates.Run([](Component& c) { c.OnUpdate(); }); });
    Listen(Engine::Phase(FramePhase::LateUpdate), [this] {
        // What was made during this frame is about to be drawn, so it must not wait for the next.
        RunFirstFrames();
        lateUpdates.Run([](Component& c) { c.OnLateUpdate(); });
    });
}

void Updater::Add(Component& component) {
    if (component.hadFirstFrame) {
        updates.Add(component);
        lateUpdates.Add(component);
    } else {
        newcomers.emplace_back(&component);
    }
}

void Updater::Remove(Component& component) {
    updates.Remove(component);
    lateUpdates.Remove(component);
}

void Updater::RunFirstFrames() {
    // The list grows while it is walked.
    for (std::size_t i = 0; i < newcomers.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = newcomers[i].Get();
        if (component != nullptr && component->live && !component->hadFirstFrame) {
            component->hadFirstFrame = true;
            Add(*component);
            Log::Guard([component] { component->OnFirstFrame(); });
        }
    }
    newcomers.clear();
}
