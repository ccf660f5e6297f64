/*
 * Starts two sounds on creation and, on destruction, has the audio manager clear its playing
 * sounds with a call that names neither of the two.
 */
#include "world/helpers/MetaMusicHandler.h"

#include "engine/content/Fields.h"
#include "foundation/services/audio/AudioManager.h"

void MetaMusicHandler::Describe(Fields& fields) {
    fields.Required("metaMusic", metaMusic);
    fields.Required("metaAmbience", metaAmbience);
}

void MetaMusicHandler::Construct(Container& container) {
    container.Inject(audioManager);
}

void MetaMusicHandler::OnCreate() {
    audioManager->PlaySound(metaMusic);
    audioManager->PlaySound(metaAmbience);
}

void MetaMusicHandler::OnDestroy() {
    audioManager->ClearPlayingSounds();
}
