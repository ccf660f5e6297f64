/*
 * Reads a sound's settings, all of them optional, and picks a clip for each playing. The index of
 * the last pick is kept in the shared asset, so all players of this sound draw from one sequence.
 */
#include "foundation/services/audio/AudioReference.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace Audio {

void AudioReference::Describe(Fields& fields) {
    fields.Optional("isMusic", isMusic);
    fields.Optional("looping", looping);
    fields.Optional("isSceneSafe", isSceneSafe);
    fields.Optional("randomOffset", randomOffset);
    fields.Optional("startDelay", startDelay);
    fields.Optional("fadeIn", fadeIn);
    fields.Optional("fadeInTime", fadeInTime);
    fields.Optional("fadeOut", fadeOut);
    fields.Optional("fadeOutTime", fadeOutTime);
    fields.Optional("endDelay", endDelay);
    fields.Optional("channel", channel);
    fields.Optional("volumeAdjustment", volumeAdjustment);
    fields.Optional("clips", clips);
}

const AudioClip* AudioReference::GetClip() const {
    if (clips.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(clips.size());
    // Steps on by at least one place and less than a full round. With 3 clips and last index 1,
    // draws of 0 and 1 give 2 and 0. Each call moves the index, so a caller should keep the clip
    // it got.
    lastClipIndex = (lastClipIndex + Random::Cosmetic().Range(0, count - 1) + 1) % count;
    return clips[lastClipIndex];
}

} // namespace Audio
