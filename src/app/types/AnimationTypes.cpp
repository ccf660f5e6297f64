/*
 * Puts the engine's animation, particle and camera types into the registry, some of them from
 * headers that are named after another type.
 */
#include "app/types/Types.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleGraphic.h"
#include "engine/camera/CameraDriver.h"
#include "engine/camera/ImpulseSource.h"

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, Animator, ClipPlayer, ParticleEmitter, ParticleGraphic>();
    types.Add<CameraDriver, ImpulseSource, TargetGroup, VirtualCamera>();
}
