#pragma once

#include "engine/animation/Animated.h"

// Plays one clip at a time on its object. Disabling it stops the clip.
class ClipPlayer : public Animated {
public:
    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;

    // The clip of the next Play().
    void SetClip(const AnimationClip* value) { clip = value; }

    // Starts from the beginning, and shows the first pose at once.
    void Play();

    // Leaves the objects as they stand.
    void Stop() { playing = false; }

    // Goes back to the first pose, whether playing or not.
    void Rewind();

    bool IsPlaying() const { return playing && IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds) override;

    const AnimationClip* clip = nullptr;
    bool playOnEnable = false;
    bool playing = false;
    Playhead playhead;
    Pose pose;
};
