#pragma once

#include "engine/animation/AnimationClip.h"

#include <deque>
#include <map>

class Validation;

// Ties clips to the objects below one root, and writes their values there. A property's rest value is what it was
// when it was first bound. It goes back to that when a clip without it takes over, and is then left alone.
class Pose {
public:
    Pose() = default;
    // What it has bound points into its own slots, so it stays where it was made.
    Pose(const Pose&) = delete;
    Pose& operator=(const Pose&) = delete;
    Pose(Pose&&) = delete;
    Pose& operator=(Pose&&) = delete;
    ~Pose() = default;

    // Reports the tracks of a clip that find nothing to animate.
    static void Validate(const AnimationClip* clip, Transform& root, Validation& validation);

    // Looks up the objects of a clip, once.
    void Bind(const AnimationClip* clip, Transform& root);

    // Remembers what is shown, to fade from.
    void Freeze();

    // Shows a bound clip, or the rest pose for null; `weight` is how far it has faded in.
    void Show(const AnimationClip* clip, float time, float weight = 1);

private:
    // A value, and which of its parts an animation controls.
    struct Driven {
        PropertyValue value;
        glm::bvec4 parts{false};
    };

    struct Slot {
        Lifetime object;
        AnimatedProperty property;
        PropertyAccess access;
        PropertyValue rest;
        Driven frozen;
        Driven shown;
        Driven next;
    };

    // The clip that was shown last, and its slots, so that a playing clip is not looked up every frame.
    struct LastShown {
        const AnimationClip* clip = nullptr;
        const std::vector<Slot*>* bound = nullptr;
    };

    Slot* FindSlot(Transform* target, AnimatedProperty property);
    const std::vector<Slot*>& BoundSlots(const AnimationClip* clip);
    static void Sample(Slot& slot, const AnimationClip::Track& track, float time);
    static void Write(Slot& slot, float weight);

    std::deque<Slot> slots;
    // For each track, its slot or null.
    std::map<const AnimationClip*, std::vector<Slot*>> bindings;
    LastShown lastShown;
};
