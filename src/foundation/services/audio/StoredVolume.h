#pragma once

#include "engine/audio/MixerGroup.h"

// The player's volume for each channel of the mixer, from 0, which is silence, to 1.
namespace Audio::StoredVolume {

float Get(const MixerGroup& group);
// Saves it and applies it.
void Set(const MixerGroup& group, float volume);
void Apply(const MixerGroup& group);

} // namespace Audio::StoredVolume
