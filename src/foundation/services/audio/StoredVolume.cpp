/*
 * Keeps each mixer group's volume in the preferences under the group's parameter name, and sends
 * it to the mixer in decibels.
 */
#include "foundation/services/audio/StoredVolume.h"

#include "engine/core/Engine.h"
#include "engine/preferences/Preferences.h"

#include <algorithm>
#include <cmath>

namespace Audio::StoredVolume {

namespace {

constexpr float DefaultVolume = 0.8F;

} // namespace

float Get(const MixerGroup& group) {
    const float volume = Engine::Service<Preferences>().GetFloat(group.VolumeParameter(), DefaultVolume);
    // Clamping would let a NaN through, so it is tested first.
    return std::isnan(volume) ? DefaultVolume : std::clamp(volume, 0.0F, 1.0F);
}

void Set(const MixerGroup& group, float volume) {
    auto& preferences = Engine::Service<Preferences>();
    preferences.SetFloat(group.VolumeParameter(), volume);
    preferences.Save();
    Apply(group);
}

void Apply(const MixerGroup& group) {
    // Reads through Get, so the mixer receives the clamped value. A volume of 1 gives 0 dB, and
    // 0.1 gives -20 dB.
    MixerGroup::SetParameter(group.VolumeParameter(), 20 * std::log10(Get(group)));
}

} // namespace Audio::StoredVolume
