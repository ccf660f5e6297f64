#pragma once

#include "engine/animation/AnimatorController.h"

#include <map>

// Swaps clips of a shared controller, by name, for the animators that it is given to. It may be changed while in use.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(const AnimatorController* base = nullptr) : base(base) {}

    const AnimatorController* Base() const { return base; }

    // Null brings the controller's own clip back.
    void Override(std::string clipName, const AnimationClip* clip) { clips[std::move(clipName)] = clip; }

    const AnimationClip* Resolve(const AnimationClip* clip) const {
        const auto found = clip != nullptr ? clips.find(clip->AssetName()) : clips.end();
        return found != clips.end() && found->second != nullptr ? found->second : clip;
    }

private:
    const AnimatorController* base;
    std::map<std::string, const AnimationClip*> clips;
};
