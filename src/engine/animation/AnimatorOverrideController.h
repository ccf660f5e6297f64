#pragma once

#include "engine/animation/AnimatorController.h"

#include <map>
#include <utility>
#include <vector>

// Swaps clips of a shared controller, by name, for the animators that it is given to. It may be changed while in use.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(const AnimatorController* base = nullptr) : base(base) {}

    const AnimatorController* Base() const { return base; }

    // Null brings the controller's own clip back.
    void Override(std::string clipName, const AnimationClip* clip) {
        clips[std::move(clipName)] = clip;
        resolved.clear();
    }

    // Animators ask for every frame, so the answers are kept until the next override.
    const AnimationClip* Resolve(const AnimationClip* clip) const {
        if (clip == nullptr) {
            return nullptr;
        }
        for (const auto& [asked, answer] : resolved) {
            if (asked == clip) {
                return answer;
            }
        }
        const auto found = clips.find(clip->AssetName());
        const AnimationClip* answer = found != clips.end() && found->second != nullptr ? found->second : clip;
        resolved.emplace_back(clip, answer);
        return answer;
    }

private:
    const AnimatorController* base;
    std::map<std::string, const AnimationClip*> clips;
    mutable std::vector<std::pair<const AnimationClip*, const AnimationClip*>> resolved;
};
