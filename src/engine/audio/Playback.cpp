/*
 * Works out a playback's state from the audio clock whenever it is asked.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

bool Playback::IsPlaying() const {
    return !HasEnded() && AudioDevice::Now() >= scheduledAt;
}

bool Playback::HasEnded() const {
    // An 8 second clip begun at 3 ends once more than 5 seconds have passed.
    return stopped || (!loop && beganAt && AudioDevice::Now() - *beganAt > std::max(clip->Length() - startTime, 0.0F));
}

float Playback::Position() const {
    const double length = clip->Length();
    const double position = startTime + (beganAt ? AudioDevice::Now() - *beganAt : 0);
    // The test for a length above 0 keeps fmod from returning NaN.
    return static_cast<float>(loop && length > 0 ? std::fmod(position, length) : std::min(position, length));
}
