#include "app/types/Types.h"
#include "meta/animation/AnimationSystems.h"

void AddMetaTypes(TypeRegistry& types) {
    types.Add<BuildingAnimationSystem, UIAvatarAnimationSystem>();
}
