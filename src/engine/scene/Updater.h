#pragma once

#include "engine/scene/Component.h"

#include <vector>

// Calls the per-frame hooks of the enabled components, in the order they were enabled.
class Updater : public Owner {
public:
    Updater();

    void Add(Component& component);
    void Remove(Component& component);

private:
    // Removal leaves a hole, so that it is safe during a pass; the next pass closes it.
    struct List {
        Component::Listing Component::* listing;
        std::vector<Component*> components;

        void Add(Component& component);
        void Remove(Component& component);

        template <class Hook>
        void Run(Hook hook);
    };

    void RunFirstFrames();

    std::vector<Ref<Component>> newcomers;
    List updates{&Component::updates, {}};
    List lateUpdates{&Component::lateUpdates, {}};
};
