/*
 * Names the content fields of a body and its parts, and plays its moves. A move goes through one
 * private method, which sends the sound to the audio manager and then sets the animator's trigger.
 */
#include "battle/rules/bodies/BattleCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/content/Fields.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"

namespace Game::Core {

void CharacterBounds::Describe(Fields& fields) {
    fields.Required("top", top);
    fields.Required("bottom", bottom);
}

void CharacterBattleAnimation::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Optional("attackSound", attackSound);
    fields.Optional("hitSound", hitSound);
    fields.Optional("deathSound", deathSound);
}

void BattleCharacter::Describe(Fields& fields) {
    fields.Required("bounds", bounds);
    fields.Optional("model", model);
    fields.Optional("animation", animation);
    fields.Optional("impulseSource", impulseSource);
}

void CharacterBattleAnimation::Construct(Container& container) {
    container.Inject(audioManager);
}

void CharacterBattleAnimation::Play(std::string_view trigger, AudioReference* sound) const {
    // Sounds are optional in the content, and taunt and victory pass null, so a move may be
    // silent. The animator is a required field and is used without a check.
    if (sound != nullptr) {
        audioManager->PlaySound(sound);
    }
    animator->SetTrigger(trigger);
}

} // namespace Game::Core
