/*
 * Small components around the hero: one hands itself to the player character during injection, one
 * points a virtual camera at the tagged object, and one checks a foot's height on each update to
 * time a sound.
 */
#include "world/helpers/PlayerHelpers.h"

#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "foundation/services/audio/AudioManager.h"

namespace Game::World {

void TopOfPlayer::Construct(Container& container) {
    container.Resolve<PlayerCharacter>().InitializeTopOfPlayer(*this);
}

void FollowPlayer::OnCreate() {
    const Ref<SceneObject> player = SceneManager::Get().FindWithTag("Player");
    Ref<VirtualCamera>(GetComponent<VirtualCamera>())->follow = &player->GetTransform();
}

void FootStepper::Describe(Fields& fields) {
    fields.Required("footStepSound", footStepSound);
    fields.Optional("treshold", treshold);
    fields.Required("target", target);
    fields.Required("localSpace", localSpace);
}

void FootStepper::Construct(Container& container) {
    container.Inject(audioManager);
}

bool FootStepper::ShouldPlaySound() {
    const bool down = localSpace->InverseTransformPoint(target->Position()).y < treshold;
    // The old state is swapped out on every call, so only a change from up to down counts. As
    // stepped starts true, a foot that begins on the ground stays silent.
    return !std::exchange(stepped, down) && down;
}

void FootStepper::OnUpdate() {
    if (ShouldPlaySound()) {
        audioManager->PlaySound(footStepSound);
    }
}

} // namespace Game::World
