/*
 * Passes mixer levels on to the audio device, which holds them.
 */
#include "engine/audio/MixerGroup.h"

#include "engine/audio/AudioDevice.h"

void MixerGroup::SetParameter(std::string_view parameter, float decibels) {
    Engine::Service<AudioDevice>().SetDecibels(parameter, decibels);
}
