#include "app/types/Types.h"
#include "battle/presentation/FollowTargetUI.h"
#include "meta/animation/AnimationSystems.h"
#include "world/helpers/MetaMusicHandler.h"

void AddMetaTypes(TypeRegistry& types) {
    types
        .Add<BuildingAnimationSystem, UIAvatarAnimationSystem, UI::Core::Character::FollowTargetUI, MetaMusicHandler>();
}
