#include "app/types/Types.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/camera/CameraDriver.h"
#include "engine/camera/ImpulseSource.h"

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, Animator, ClipPlayer, ParticleEmitter>();
    types.Add<CameraDriver, ImpulseSource, TargetGroup, VirtualCamera>();
}
