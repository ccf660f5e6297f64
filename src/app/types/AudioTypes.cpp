/*
 * Registers the engine's audio listener, audio source and mixer group.
 */
#include "app/types/Types.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

void AddAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioSource, MixerGroup>();
}
