#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"

#include <vector>

namespace Audio {

// A sound as the game asks for it: the clips to choose from, and how they are played. Times are in seconds.
class AudioReference : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // Starting a music track stops the one before it.
    bool IsMusic() const { return isMusic; }
    bool Looping() const { return looping; }
    bool IsSceneSafe() const { return isSceneSafe; }
    bool RandomOffset() const { return randomOffset; }
    float StartDelay() const { return startDelay; }
    bool FadeIn() const { return fadeIn; }
    float FadeInTime() const { return fadeInTime; }
    bool FadeOut() const { return fadeOut; }

    // From a request to stop until the sound ends, whether or not it fades.
    float FadeOutTime() const { return fadeOutTime; }
    float EndDelay() const { return endDelay; }
    MixerGroup* Channel() const { return channel; }
    float VolumeAdjustment() const { return volumeAdjustment; }
    bool HasClips() const { return !clips.empty(); }

    // Never the same clip twice in a row, if there is a choice. Null if there are none.
    const AudioClip* GetClip() const;
    const AudioClip* Clip() const { return GetClip(); }

private:
    bool isMusic = false;
    bool looping = false;
    bool isSceneSafe = false;
    bool randomOffset = false;
    float startDelay = 0;
    bool fadeIn = false;
    float fadeInTime = 0;
    bool fadeOut = false;
    float fadeOutTime = 0;
    float endDelay = 0;
    MixerGroup* channel = nullptr;
    float volumeAdjustment = 1;
    std::vector<const AudioClip*> clips;
    mutable int lastClipIndex = 0;
};

} // namespace Audio
