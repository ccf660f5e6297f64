#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/di/Container.h"

#include <algorithm>
#include <utility>

// Reuses instances of a template, keeping the idle ones under an object of the pool's name.
// T has OnSpawned(arguments..., MemoryPool<T>&) and OnDespawned(). Bind it eagerly to have it filled in advance:
//
//     container.Bind<MemoryPool<Spark>>("Spark Pool", sparkTemplate, 5).Eager();
template <class T>
class MemoryPool : public Tracked {
public:
    MemoryPool(Container& container, std::string name, Template<T> source, int initialSize)
        : source(source), group(&SceneObject::Create(std::move(name), container.Root()).GetTransform()) {
        for (int i = 0; i < initialSize; ++i) {
            idle.emplace_back(&source.InstantiateInactive(*group));
        }
    }

    template <class... Args>
    T& Create(Args&&... args) {
        // A spawned object may have been moved into a scene, and have died with it. The dead are passed over when
        // their turn comes.
        while (!idle.empty() && !idle.back()) {
            idle.pop_back();
        }
        T& item = idle.empty() ? source.InstantiateInactive(*group) : *idle.back();
        if (!idle.empty()) {
            idle.pop_back();
        }
        item.Object().SetActive(true);
        item.OnSpawned(std::forward<Args>(args)..., *this);
        return item;
    }

    // Does nothing for an object that is idle already, or is being destroyed.
    void Despawn(T& item) {
        if (item.Object().IsDying() || !group || std::ranges::count(idle, Ref<T>(&item)) > 0) {
            return;
        }
        idle.emplace_back(&item);
        item.OnDespawned();
        item.Object().SetActive(false);
        if (!restingPlace || item.GetTransform().Parent() != restingPlace.Get()) {
            item.GetTransform().SetParent(*group);
        }
    }

    // Lets idle objects stay under `place`, which outlives them, instead of going back under the pool's own object:
    // for objects that are mostly spawned there, so that they are not moved out and back each time.
    void RestAlsoUnder(Transform& place) {
        if (restingPlace.Get() != &place) {
            restingPlace = &place;
        }
    }

    // Puts an object that rests under that other place back under the pool's own object, where an idle one would
    // otherwise be; for one that is placed in the world instead.
    void Unrest(T& item) {
        if (restingPlace && group && item.GetTransform().Parent() == restingPlace.Get()) {
            item.GetTransform().SetParent(*group);
        }
    }

    // Switches the objects made in advance on and off once, out of sight, so that what their parts do when they first
    // start is done before the first spawn rather than in its frame. Any made later start as they are spawned.
    void WakeIdle() {
        if (std::exchange(awake, true)) {
            return;
        }
        for (const Ref<T>& item : idle) {
            if (item) {
                item->Object().SetActive(true);
                item->Object().SetActive(false);
            }
        }
    }

    int IdleCount() const {
        return static_cast<int>(std::ranges::count_if(idle, [](const Ref<T>& item) { return !!item; }));
    }

private:
    Template<T> source;
    Ref<Transform> group;
    Ref<Transform> restingPlace;
    std::vector<Ref<T>> idle;
    bool awake = false;
};
