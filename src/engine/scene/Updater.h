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
    // A component stays listed while it wants its hook.
    struct List : PassList<Component, Component::Listing> {
        explicit List(Component::Listing Component::* listing) : PassList(listing), listing(listing) {}

        void Add(Component& component);
        template <class Hook>
        void Run(Hook hook);

        Component::Listing Component::* listing;
    };

    void RunFirstFrames();

    std::vector<Ref<Component>> newcomers;
    List updates{&Component::updates};
    List lateUpdates{&Component::lateUpdates};
};
