/*
 * Plays clips onto the objects below a root through slots, one for each animated property of an
 * object, which all bound clips share. Bind() must come before Show() for a clip. Show() starts
 * each slot from its rest value, samples the clip's tracks over it, fades from what Freeze()
 * stored and writes the result to the object.
 */
#include "engine/animation/Pose.h"

#include "engine/content/Validation.h"
#include "engine/scene/Transform.h"

namespace {

std::string NothingToAnimate(const AnimationClip& clip, const AnimationClip::Track& track) {
    return fmt::format("the clip {} finds no such object or property at '{}'", clip.AssetName(), track.path);
}

} // namespace

void Pose::Validate(const AnimationClip* clip, Transform& root, Validation& validation) {
    if (clip == nullptr || clip->skipMissing) {
        return;
    }
    for (const AnimationClip::Track& track : clip->tracks) {
        Transform* target = root.Find(track.path);
        const bool found = target != nullptr && PropertyAccess::Of(*target, track.property).subject.IsSet();
        if (!validation.Check(found, NothingToAnimate(*clip, track))) {
            return;
        }
    }
}

void Pose::Bind(const AnimationClip* clip, Transform& root) {
    if (clip == nullptr || clip == lastShown.clip || bindings.contains(clip)) {
        return;
    }
    std::vector<Slot*>& bound = bindings[clip];
    for (const AnimationClip::Track& track : clip->tracks) {
        // A null is kept for a track without a target, because the slots are matched to the clip's
        // tracks by index.
        bound.push_back(FindSlot(root.Find(track.path), track.property));
    }
    if (const auto missing = std::ranges::find(bound, nullptr); missing != bound.end() && !clip->skipMissing) {
        Log::Error("{}: {}", root.Object().Path(), NothingToAnimate(*clip, clip->tracks[missing - bound.begin()]));
    }
}

Pose::Slot* Pose::FindSlot(Transform* target, AnimatedProperty property) {
    if (target == nullptr) {
        return nullptr;
    }
    // Tracks for different parts of one property, and other clips that animate it, get the same
    // slot and so the same rest value.
    for (Slot& slot : slots) {
        if (slot.object == target->GetLifetime() && slot.property == property) {
            return &slot;
        }
    }
    const PropertyAccess access = PropertyAccess::Of(*target, property);
    if (!access.subject.IsSet()) {
        return nullptr;
    }
    const Driven rest{.value = access.Get()};
    // Bindings hold pointers to slots, which stay valid because a deque does not move its elements
    // when it grows at the end.
    return &slots.emplace_back(target->GetLifetime(), property, access, rest.value, rest, rest, rest);
}

void Pose::Freeze() {
    for (Slot& slot : slots) {
        slot.frozen = slot.shown;
    }
}

void Pose::Show(const AnimationClip* clip, float time, float weight) {
    for (Slot& slot : slots) {
        // A slot the clip has no track for keeps this, with no part marked as controlled, and so
        // returns to rest.
        slot.next = {.value = slot.rest};
    }
    if (clip != nullptr) {
        const std::vector<Slot*>& bound = BoundSlots(clip);
        for (std::size_t i = 0; i < bound.size(); ++i) {
            if (bound[i] != nullptr) {
                Sample(*bound[i], clip->tracks[i], time);
            }
        }
    }
    // Activating an object runs hooks, which may bind more clips.
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        // Going by index up to a count taken beforehand matters here: a slot added meanwhile would
        // invalidate iterators of the deque.
        Write(slots[i], weight);
    }
}

const std::vector<Pose::Slot*>& Pose::BoundSlots(const AnimationClip* clip) {
    if (clip != lastShown.clip) {
        // Throws if the clip was never bound. The pointer stays good, as a map keeps its entries
        // in place.
        lastShown.bound = &bindings.at(clip);
        lastShown.clip = clip;
    }
    return *lastShown.bound;
}

void Pose::Sample(Slot& slot, const AnimationClip::Track& track, float time) {
    const float value = track.curve.Evaluate(time);
    const float rest = slot.rest.parts[track.part];
    float& part = slot.next.value.parts[track.part];
    slot.next.parts[track.part] = true;
    if (!track.sprites.empty()) {
        // The curve's value is cut down to an index: 2.7 picks sprite 2.
        slot.next.value.sprite = track.sprites[static_cast<std::size_t>(value)];
    } else if (!track.offset) {
        part = value;
    } else {
        // With a rest of 2 and a value of 1.5, a scale becomes 3 and anything else 3.5.
        part = track.property == AnimatedProperty::Scale ? rest * value : rest + value;
    }
}

void Pose::Write(Slot& slot, float weight) {
    // Active and the properties after it in the enum are not blended but switch at once.
    if (weight < 1 && slot.property < AnimatedProperty::Active) {
        slot.next.value.parts = glm::mix(slot.frozen.value.parts, slot.next.value.parts, weight);
        // Parts that only the old clip controlled stay controlled during the fade, so they glide
        // to rest instead of jumping.
        slot.next.parts = slot.next.parts || slot.frozen.parts;
    }
    // Parts shown last time count once more, which writes the rest value a final time before the
    // property is left alone.
    const glm::bvec4 touched = slot.next.parts || slot.shown.parts;
    slot.shown = slot.next;
    if (!glm::any(touched) || !slot.access.subject.IsAlive()) {
        return;
    }

    PropertyValue value = slot.shown.value;
    // The angles of a rotation cannot be read back one by one.
    if (slot.property != AnimatedProperty::Rotation) {
        const PropertyValue present = slot.access.Get();
        // Parts no clip controls keep what the object has now, so other code can go on setting
        // them.
        value.parts = glm::mix(present.parts, value.parts, touched);
        if (value == present) {
            return;
        }
    }
    slot.access.Set(value);
}
