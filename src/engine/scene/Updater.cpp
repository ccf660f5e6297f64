/*
 * Runs the first-frame, update and late-update hooks of components. An added component waits among
 * the newcomers until its first frame, then joins both pass lists, each of which keeps it only
 * while it wants that hook. Newcomers are worked off in the FirstFrame phase and again ahead of
 * the late updates.
 */
#include "engine/scene/Updater.h"

void Updater::List::Add(Component& component) {
    if ((component.*listing).wanted && !Has(component)) {
        PassList::Add(component);
    }
}

template <class Hook>
void Updater::List::Run(Hook hook) {
    PassList::Run([&](Component& component) {
        Log::Guard([&] { hook(component); });
        // Tested after the hook, so a wish dropped during the call takes effect at once.
        if (!(component.*listing).wanted) {
            Remove(component);
        }
    });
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
        // The same component may be queued twice; hadFirstFrame makes the second entry do nothing.
        newcomers.emplace_back(&component);
    }
}

// Newcomers stay queued; RunFirstFrames passes over those that are no longer live.
void Updater::Remove(Component& component) {
    updates.Remove(component);
    lateUpdates.Remove(component);
}

void Updater::RunFirstFrames() {
    // The list grows while it is walked.
    for (std::size_t i = 0; i < newcomers.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = newcomers[i].Get();
        if (component != nullptr && component->live && !component->hadFirstFrame) {
            // Set before Add, which reads it and would otherwise queue the component as a newcomer
            // again.
            component->hadFirstFrame = true;
            Add(*component);
            Log::Guard([component] { component->OnFirstFrame(); });
        }
    }
    newcomers.clear();
}
